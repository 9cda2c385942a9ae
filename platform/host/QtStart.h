// The Qt application of ide5, made from the Qt arguments of its command
// line (TCommandLine::QtArguments), which it keeps for as long as Qt runs.
//
// Where Qt cannot start its platform (no display to connect to, a
// platform plugin that will not load), Qt would abort the program; ide5
// ends instead with one line on standard error that says how to run
// without a display, and exit status 2. Qt's notes while it starts are
// held back until it has started, so that such a failure stays one line.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

class TQtStart {
public:
    explicit TQtStart(const std::vector<std::string>& qtArguments);
    ~TQtStart();
    TQtStart(const TQtStart&) = delete;
    TQtStart& operator=(const TQtStart&) = delete;

private:
    std::vector<std::string> FArguments;
    std::vector<char*> FArgv;
    int FArgc = 0;
    std::unique_ptr<QApplication> FApplication;
};

// The line ide5 ends with when it has no display to show its windows on.
extern const char* const HeadlessHint;
