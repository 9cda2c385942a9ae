// Running the programs an author and a packager run (cmake, cpack,
// dpkg-deb, readelf, ide5) from the tests, and reading what they print.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

struct TRun {
    int Exit = -1;  // -1: it did not start, crashed or ran out of time
    std::string Out;
    std::string Err;
};

// Runs program with args, input on its standard input, the environment of
// this process with environment added, for at most seconds.
TRun RunProgram(const QString& program, const QStringList& args, const std::string& input = {},
                const QProcessEnvironment& environment = {}, int seconds = 120);

// The lines of text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

// "a:b:" as {"a", "b"}.
QStringList SplitNames(const char* names);
