// ide5: the IDE. See CommandLine.h for its options.
#include "CommandLine.h"
#include "DefaultPackages.h"
#include "FailureText.h"
#include "IDEHost.h"
#include "OutsideText.h"
#include "PackageInfo.h"
#include "QtStart.h"
#include "ScriptFile.h"
#include "ScriptPrompts.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

// One line on the standard error stream. The messages of the library's
// exceptions show outside text (file names, arguments, a package's own
// words) printable already; what else was thrown is made so here.
void Complain(std::string_view message) { std::cerr << "ide5: " << message << '\n'; }
AnsiString CurrentFailure()
{
    try {
        throw;
    } catch (const Exception& e) {
        return e.Message();
    } catch (...) {
        return PrintableText(FailureText(std::current_exception()));
    }
}

int PrintPackageInfo(const std::string& fileName)
{
    try {
        std::cout << PackageInfoText(ReadPackageManifestFile(fileName));
        return 0;
    } catch (...) {
        Complain(CurrentFailure());
        return 1;
    }
}

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// A scripted session needs no display: without one it draws offscreen.
void PreferOffscreen(const TCommandLine& commandLine)
{
    if (!NamesQtPlatform(commandLine) && !HasDisplay()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int RunIDE(const TCommandLine& commandLine, const std::optional<std::string>& script)
{
    const TQtStart qt(commandLine.QtArguments);
    Application->Initialize();
    Application->SetTitle("IDE5");
    int status = 0;
    {
        TScriptOutput out([](const AnsiString& line) { std::cout << line << std::endl; });
        // Messages of a scripted session are written from the first one on,
        // those of loading the packages included.
        std::optional<TScriptPromptSink> prompts;
        if (script) prompts.emplace(out);
        TIDEHost ide;
        ide.ShowWindows();
        // A package of the command line that lost to an installed copy
        // fails the run, so that an author does not test the old code
        // without noticing.
        const bool packagesLoaded = ide.LoadPackages(commandLine);
        if (script)
            status = ide.RunScript(*script, out);
        else
            Application->Run();
        if (!packagesLoaded && status == 0) status = 1;
        ide.Shutdown();
    }
    Application->Shutdown();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    TCommandLine commandLine;
    try {
        commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ECommandLineError& e) {
        Complain(e.Message());
        std::cerr << '\n' << CommandLineUsage();
        return 2;
    }
    if (commandLine.Help) {
        std::cout << CommandLineUsage() << '\n' << PackageFoldersText();
        return 0;
    }
    if (commandLine.Version) {
        std::cout << VersionText();
        return 0;
    }
    if (commandLine.PackageInfo) return PrintPackageInfo(*commandLine.PackageInfo);

    std::optional<std::string> script;
    if (commandLine.Script) {
        try {
            script = ReadScriptFile(*commandLine.Script);
        } catch (...) {
            Complain("cannot read script " + PrintableText(*commandLine.Script) + ": " + CurrentFailure());
            return 2;
        }
        PreferOffscreen(commandLine);
    } else if (!HasDisplay() && !NamesQtPlatform(commandLine)) {
        Complain(AnsiString("no display (DISPLAY and WAYLAND_DISPLAY are not set); ") + HeadlessHint);
        return 2;
    }
    try {
        return RunIDE(commandLine, script);
    } catch (...) {
        Complain(CurrentFailure());
        return 1;
    }
}
