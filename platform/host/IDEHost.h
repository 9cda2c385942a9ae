// The running IDE: its windows (owned by the application), the wizard
// services it publishes to packages, and its packages.
//
//   Application->Initialize();
//   {
//       TIDEHost ide;                  // services published, windows made
//       ide.ShowWindows();
//       ide.LoadPackages(commandLine); // wizards appear in the Help menu
//       Application->Run();
//       ide.Shutdown();                // wizards released, Finalize, modules closed
//   }
//   Application->Shutdown();           // the windows go
#pragma once

#include "CommandLine.h"
#include "IDEPackages.h"
#include "ScriptLookup.h"
#include "ScriptOutput.h"
#include "WizardServices.h"

#include <string_view>

class TAppBuilder;

class TIDEHost {
public:
    // Publishes the wizard services and creates the windows (EReadError
    // when a window description is faulty).
    TIDEHost();
    // Shutdown, if it has not run.
    ~TIDEHost();
    TIDEHost(const TIDEHost&) = delete;
    TIDEHost& operator=(const TIDEHost&) = delete;

    // The default packages (unless the command line says not to), then the
    // ones it names, in order. Refusals are shown, one message each.
    // A module named with --package whose file name is that of a package
    // loaded from the package folders is not loaded: the folders' copy
    // has registered its classes already and wins. One message says which
    // copy was loaded and how to load the other; the result is then false.
    bool LoadPackages(const TCommandLine& commandLine);
    // Shows the windows a session starts with; the main window last, so
    // that it is the active one.
    void ShowWindows();
    // Runs a scripted session in the IDE; returns its exit status.
    int RunScript(std::string_view script, TScriptOutput& out) const;
    // Unloads every package, last loaded first, and withdraws the wizard
    // services. The windows stay until the application goes.
    void Shutdown();

    TWizardServices& Wizards() const { return *FServices; }
    TIDEPackages& Packages() { return FPackages; }
    const TFormShowOrder& ShowOrder() const { return FShowOrder; }
    TAppBuilder* MainWindow() const;

private:
    void CreateWindows();

    TFormShowOrder FShowOrder;
    TInterfacePtr<TWizardServices> FServices;
    TIDEPackages FPackages;
    bool FShutDown = false;
};
