// Loads design packages into the IDE and unloads them again.
//
// Loading opens the module's file once and reads its manifest from it
// first, and refuses, with EPackageError naming the file and the reason and
// before any of the module's code runs, a file that is not a package
// module, has no or a corrupt manifest, is not a design package, requires a
// package the IDE does not have or is built for another machine. It then
// has the dynamic loader open the module from that same open file (through
// /proc/<pid>/fd, RTLD_NOW | RTLD_LOCAL), so that what was checked is what
// is loaded even if the name is given to another file meanwhile; the file
// stays open while the module is loaded. The module's SONAME still names it
// to the loader. It then calls its Initialize (a module without one is
// refused and closed again) and every contained unit's registration routine
// (VclRegister_<Unit>, see SysInit.h) that the module exports. A
// registration that raises is reported through the environment's
// ShowMessage and loading goes on. The wizards that RegisterPackageWizard
// registered meanwhile are remembered.
//
// Unloading (the destructor) removes those wizards from the wizard services
// that took them, last first, so the IDE's references to them are released,
// and any other wizard of the module's classes that the IDE's services hold;
// then it calls the module's Finalize, takes away what the module left in
// the platform (ModuleSweep.h: the components of its classes, the events
// and idle hooks that would call into it, its registered classes) and closes
// the module. A module refused after it was opened is swept the same way
// before it is closed. Failures there are reported, never raised.
//
// While the module is loaded, calls into it are counted (ModuleCalls.h):
// its Initialize, registration routines and Finalize here, its events, idle
// hooks, hint listeners and wizards' methods where the platform calls them.
//
// The IDE must hold no reference of its own to a package's objects when it
// unloads the package: their code goes away with the module.
#pragma once

#include "ModuleImage.h"
#include "PackageManifest.h"
#include "WizardRecording.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the IDE tells the loader.
struct TPackageEnvironment {
    // The packages the IDE has, besides VCL50, which it always has.
    std::vector<AnsiString> Packages;
    // Shows the user a failure that does not stop loading or unloading.
    // Without it such failures are written to the standard error stream.
    std::function<void(const AnsiString&)> ShowMessage;
};

class TPackageModule {
public:
    TPackageModule(const std::string& fileName, TPackageEnvironment environment);
    ~TPackageModule();
    TPackageModule(const TPackageModule&) = delete;
    TPackageModule& operator=(const TPackageModule&) = delete;

    const std::string& FileName() const { return FFileName; }
    const TPackageManifest& Manifest() const { return FManifest; }
    // The wizards registered while the module loaded, in order.
    const std::vector<TRegisteredWizard>& Wizards() const { return FWizards; }
    // Whether the module's code is running: a counted call into it is in
    // progress, or (for a call through a door that is not counted, such as
    // a virtual method of one of its classes) a caller anywhere up the
    // stack is the module's. It must not be unloaded then.
    bool CodeIsRunning() const;
    const TModuleImage& Image() const { return FImage; }
    // The address of something the module itself exports (a routine, a window
    // variable), or none. Exports of the libraries it uses do not count.
    void* Symbol(std::string_view name) const;

private:
    struct TCloser {
        void operator()(void* handle) const;
    };
    class TLoadedMark;

    void Report(const AnsiString& message) const;
    void RefuseAnotherMachine() const;
    void Open();
    void RegisterUnits();
    void Unload();
    void RemoveOwnWizards();
    void Sweep() noexcept;

    std::string FFileName;
    TPackageEnvironment FEnvironment;
    std::unique_ptr<TFileSource> FFile;  // open until the module is closed
    TPackageManifest FManifest;
    std::unique_ptr<TLoadedMark> FMark;
    std::unique_ptr<void, TCloser> FHandle;
    TModuleImage FImage;
    std::unique_ptr<TModuleCallCount> FCalls;
    std::vector<TRegisteredWizard> FWizards;
};
