// The command line of ide5:
//
//   ide5 [--package FILE]... [--no-default-packages] [--script FILE|-]
//        [--package-info FILE] [--version] [--help] [QT-OPTION]... [-- QT-ARGUMENT...]
//
// Options also take their value after an equals sign (--script=FILE). Qt's
// own options of every application (-platform NAME, -style NAME, -reverse,
// ...) are passed on to Qt as they are given, and so is everything after
// "--", which ends ide5's own options.
#pragma once

#include "SysUtils.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

DECLARE_EXCEPTION(ECommandLineError, Exception)

struct TCommandLine {
    // Modules to load after the default ones, in the order given.
    std::vector<std::string> Packages;
    // Load the packages built or installed beside ide5.
    bool DefaultPackages = true;
    // A script to run instead of an interactive session; "-" reads standard input.
    std::optional<std::string> Script;
    // Print this module's manifest and stop, running none of its code.
    std::optional<std::string> PackageInfo;
    bool Help = false;
    bool Version = false;
    // For Qt, after the program's name: its options, in the order given.
    std::vector<std::string> QtArguments;
};

// args are the arguments after the program's name. Raises ECommandLineError
// for an unknown option, a missing value, a value given twice or a stray
// argument; its message holds the argument made printable (OutsideText.h).
TCommandLine ParseCommandLine(std::span<const std::string> args);

// What --help prints.
AnsiString CommandLineUsage();

// What --version prints: the IDE's version and the SDK its packages are
// built against.
AnsiString VersionText();

// Whether Qt is told which platform to draw on, by the environment
// (QT_QPA_PLATFORM) or by -platform.
bool NamesQtPlatform(const TCommandLine& commandLine);
