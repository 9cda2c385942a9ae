/*
 * Brings up the IDE's windows, connects them to the packages and the wizard services, and takes
 * the connections down again. The constructor publishes the services and creates the windows;
 * LoadPackages, ShowWindows and RunScript then work on those. Shutdown undoes the wiring in a
 * fixed order and runs at the latest from the destructor.
 */
#include "IDEHost.h"

#include "AboutBox.h"
#include "AppBuilder.h"
#include "DefaultPackages.h"
#include "EditWindow.h"
#include "Dialogs.h"
#include "InstallPackagesDlg.h"
#include "OutsideText.h"
#include "ProjectManager.h"
#include "PropertyInspector.h"
#include "ScriptSession.h"
#include "Unit1.h"
#include "Unit2.h"

#include <algorithm>
#include <filesystem>

TIDEHost::TIDEHost() : FServices(MakeInterface<TWizardServices>())
{
    // Set before any window exists, so that code run while the windows are created already finds
    // the services.
    SetIDEServices(FServices.Get());
    try {
        CreateWindows();
    } catch (...) {
        // A constructor that throws gets no destructor call, so Shutdown would not run and the
        // global pointer would outlive FServices.
        SetIDEServices(nullptr);
        throw;
    }
}

void TIDEHost::CreateWindows()
{
    // Each window after the ones its description refers to.
    TAppBuilder* appBuilder = nullptr;
    TPropertyInspector* inspector = nullptr;
    TEditWindow* editor = nullptr;
    TProjectManager* projectManager = nullptr;
    TForm2* form2 = nullptr;
    TForm1* form1 = nullptr;
    TInstallPackagesDlg* installPackages = nullptr;
    TAboutBox* about = nullptr;
    Application->CreateForm(appBuilder);
    Application->CreateForm(inspector);
    Application->CreateForm(editor);
    Application->CreateForm(projectManager);
    Application->CreateForm(form2);
    Application->CreateForm(form1);
    Application->CreateForm(installPackages);
    Application->CreateForm(about);

    // Comes after all the forms are created, since it joins windows to one another: inspector and
    // editor both start on form1, the form being designed.
    inspector->Inspect(form1);
    editor->ExploreForm(form1);
    // The IDE's tool windows; the designed project's forms are the user's.
    for (TCustomForm* window : {static_cast<TCustomForm*>(inspector), static_cast<TCustomForm*>(editor),
                                static_cast<TCustomForm*>(projectManager)})
        appBuilder->BindNotOffered(*window);
    appBuilder->SetPackages(&FPackages);
    appBuilder->WizardMenu1->SetServices(FServices.Get());
}

TIDEHost::~TIDEHost() { Shutdown(); }

// Looks the window up by name at each call instead of keeping a pointer; callers test for null.
TAppBuilder* TIDEHost::MainWindow() const { return IDEForm<TAppBuilder>("AppBuilder"); }

bool TIDEHost::LoadPackages(const TCommandLine& commandLine)
{
    std::vector<std::filesystem::path> loaded;
    if (commandLine.DefaultPackages)
        for (const auto& file : DefaultPackageFiles(DefaultPackageDirectory(), UserPackageDirectory()))
            if (FPackages.Load(file.string())) loaded.push_back(file);
    // Turns false when a named file is refused below; the remaining files are still tried.
    bool all = true;
    for (const auto& file : commandLine.Packages) {
        // The same file named again is only loaded already (TIDEPackages).
        const auto installed = std::find_if(loaded.begin(), loaded.end(), [&](const std::filesystem::path& copy) {
            // With an error_code, equivalent returns false instead of throwing when it cannot
            // compare, so such a path counts as a different file.
            std::error_code unknown;
            return copy.filename() == std::filesystem::path(file).filename() &&
                   !std::filesystem::equivalent(copy, file, unknown);
        });
        if (installed == loaded.end()) {
            FPackages.Load(file);
            continue;
        }
        ShowMessage("Cannot load package '" + PrintableText(file) + "': its copy in the package folders, '" +
                    PrintableText(installed->string()) +
                    "', is loaded and has registered its classes; to load this one instead, start ide5 with "
                    "--no-default-packages (or install this one)");
        all = false;
    }
    return all;
}

void TIDEHost::ShowWindows()
{
    for (const char* name : {"PropertyInspector", "EditWindow_0", "Form1"})
        if (auto* form = IDEForm<TCustomForm>(name)) form->Show();
    if (TAppBuilder* main = MainWindow()) main->Show();
}

int TIDEHost::RunScript(std::string_view script, TScriptOutput& out) const
{
    // The leading :: picks the free function; without it the name would mean this member.
    return ::RunScript(script, out, FShowOrder, FServices.Get());
}

void TIDEHost::Shutdown()
{
    if (FShutDown) return;
    // Set first, so that a second call, such as the destructor's after an explicit Shutdown, does
    // nothing.
    FShutDown = true;
    // Packages go first, while the services are still set for whatever their unloading runs. The
    // menu and the global pointer let go of the services only afterwards.
    FPackages.UnloadAll();
    if (TAppBuilder* main = MainWindow()) main->WizardMenu1->SetServices(nullptr);
    SetIDEServices(nullptr);
}
