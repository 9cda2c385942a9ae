/*
 * Turns the program's arguments into a TCommandLine and supplies the texts for help and version.
 * ParseCommandLine makes one pass from left to right, splitting each argument at its first equals
 * sign and dispatching on the name; two small lambdas enforce whether an option takes a value.
 * Qt's options are collected in QtArguments, which NamesQtPlatform later searches. Nothing is
 * carried out here: the result only records what was asked, and faults are raised as
 * ECommandLineError.
 */
#include "CommandLine.h"

#include "ClassBuilder.h"
#include "OutsideText.h"
#include "SdkVersion.h"

#include <array>
#include <cstdlib>
#include <string_view>

IMPLEMENT_CLASS(ECommandLineError, CommandLine) {}

namespace {

struct TOptionValue {
    std::string Name;
    std::optional<std::string> Value;  // given as --name=value
};

// "--script=a=b" gives the name "--script" and the value "a=b". "--script=" gives an empty value,
// not a missing one, so the next argument is not taken in its place.
TOptionValue SplitOption(const std::string& arg)
{
    const auto equals = arg.find('=');
    if (equals == std::string::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// Qt's options of every widget application, which QApplication reads
// itself: those that take a value (also after '=', which Qt takes apart
// only for some), then those that do not.
constexpr std::array<std::string_view, 12> QtValueOptions{
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry"};
constexpr std::array<std::string_view, 5> QtFlagOptions{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

template <std::size_t N> bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (const auto candidate : names)
        if (candidate == name) return true;
    return false;
}

} // namespace

TCommandLine ParseCommandLine(std::span<const std::string> args)
{
    TCommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [name, inlineValue] = SplitOption(args[i]);
        // Fetches the value of the current option. i is captured by reference: taking the next
        // argument advances the loop past it, so value must be called only once per option. That
        // argument is taken whatever it looks like, even with a leading dash.
        const auto value = [&, name = name, inlineValue = inlineValue]() -> std::string {
            if (!inlineValue && i + 1 >= args.size()) throw ECommandLineError("Option " + name + " needs a value");
            const std::string given = inlineValue ? *inlineValue : args[++i];
            // Every value names a file, and an empty one names none.
            if (given.empty()) throw ECommandLineError("Option " + name + " needs a value");
            return given;
        };
        // Refuses forms such as "--help=yes" for options that stand alone.
        const auto flag = [&, name = name, inlineValue = inlineValue] {
            if (inlineValue) throw ECommandLineError("Option " + name + " takes no value");
        };
        if (name == "--package") {
            result.Packages.push_back(value());
        } else if (name == "--no-default-packages") {
            flag();
            result.DefaultPackages = false;
        } else if (name == "--script") {
            // Tested before value, so a repeated option is reported as such even when its value is
            // missing too. --package has no such test because its values add up.
            if (result.Script) throw ECommandLineError("Option --script is given twice");
            result.Script = value();
        } else if (name == "--package-info") {
            if (result.PackageInfo) throw ECommandLineError("Option --package-info is given twice");
            result.PackageInfo = value();
        } else if (name == "--help" || name == "-h") {
            // Parsing goes on after --help and --version, so a faulty argument further on still
            // raises.
            flag();
            result.Help = true;
        } else if (name == "--version") {
            flag();
            result.Version = true;
        } else if (name == "--") {
            // Copies everything after "--" unread, so arguments unknown here are accepted there.
            result.QtArguments.insert(result.QtArguments.end(), args.begin() + std::ptrdiff_t(i) + 1, args.end());
            break;
        } else if (IsOneOf(QtValueOptions, name)) {
            const std::string given = value();
            // Passed on as two arguments however it was written: "-style=fusion" becomes "-style"
            // and "fusion". args[i] would not do, since value may have moved i on to the value.
            result.QtArguments.push_back(name);
            result.QtArguments.push_back(given);
        } else if (IsOneOf(QtFlagOptions, name)) {
            flag();
            result.QtArguments.push_back(args[i]);
        } else if (name.starts_with("-") && name != "-") {
            throw ECommandLineError("Unknown option " + PrintableText(name));
        } else {
            throw ECommandLineError("Unexpected argument " + PrintableText(args[i]));
        }
    }
    return result;
}

// Nothing ties this text to ParseCommandLine, so an option added or changed there must be changed
// here by hand.
AnsiString CommandLineUsage()
{
    return "Usage: ide5 [--package FILE]... [--no-default-packages] [--script FILE|-]\n"
           "            [--package-info FILE] [--version] [--help] [QT-OPTION]... [-- QT-ARGUMENT...]\n"
           "\n"
           "  --package FILE         load the design package FILE (may be given several times)\n"
           "  --no-default-packages  do not load the packages of the package folders\n"
           "  --script FILE|-        run the commands of FILE (\"-\": standard input), then exit;\n"
           "                         exit status 1 when a command fails\n"
           "  --package-info FILE    print the manifest of package FILE without loading it\n"
           "  --version              print the IDE's version and its SDK's\n"
           "  --help                 print this text\n"
           "\n"
           "Qt's options (-platform NAME, -style NAME, -stylesheet FILE, -reverse, ...) go to\n"
           "Qt, and so does everything after \"--\". Without a display, run a session\n"
           "headless with --script (it draws offscreen), or name a platform: -platform offscreen.\n"
           "\n"
           "At start-up ide5 loads every *.bpl of its package folder (../lib/ide5/packages\n"
           "from its own folder), then of the user's package folder\n"
           "($XDG_DATA_HOME/ide5/packages, by default ~/.local/share/ide5/packages);\n"
           "a file name in both is loaded from the user's folder only.\n";
}

AnsiString VersionText()
{
    // IDE5_VERSION has to be a string literal, as the compiler joins it with its neighbours before
    // the SDK's version is appended.
    return "ide5 " IDE5_VERSION "\nSDK " + SdkVersionText(LibrarySdkVersion()) + "\n";
}

bool NamesQtPlatform(const TCommandLine& commandLine)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A variable that is set but empty counts as not set.
    if (platform && *platform) return true;
    for (const auto& argument : commandLine.QtArguments)
        if (argument == "-platform" || argument == "--platform") return true;
    return false;
}
