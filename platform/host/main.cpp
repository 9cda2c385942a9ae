// ide5: the IDE. See CommandLine.h for its options.
#include "CommandLine.h"
#include "IDEHost.h"
#include "PackageInfo.h"
#include "ScriptPrompts.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

int PrintPackageInfo(const std::string& fileName)
{
    try {
        std::cout << PackageInfoText(ReadPackageManifestFile(fileName));
        return 0;
    } catch (const Exception& e) {
        std::cerr << "ide5: " << e.Message() << '\n';
        return 1;
    }
}

// The whole script, read before the session starts; "-" is standard input.
std::optional<std::string> ReadScript(const std::string& fileName)
{
    if (fileName == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A scripted session needs no display: without one it draws offscreen.
void PreferOffscreen()
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int RunIDE(const TCommandLine& commandLine, const std::optional<std::string>& script)
{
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
        ide.LoadPackages(commandLine);
        if (script)
            status = ide.RunScript(*script, out);
        else
            Application->Run();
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
        std::cerr << "ide5: " << e.Message() << "\n\n" << CommandLineUsage();
        return 2;
    }
    if (commandLine.Help) {
        std::cout << CommandLineUsage();
        return 0;
    }
    if (commandLine.PackageInfo) return PrintPackageInfo(*commandLine.PackageInfo);

    std::optional<std::string> script;
    if (commandLine.Script) {
        script = ReadScript(*commandLine.Script);
        if (!script) {
            std::cerr << "ide5: cannot read script " << *commandLine.Script << '\n';
            return 2;
        }
        PreferOffscreen();
    }
    try {
        return RunIDE(commandLine, script);
    } catch (const Exception& e) {
        std::cerr << "ide5: " << e.Message() << '\n';
        return 1;
    }
}
