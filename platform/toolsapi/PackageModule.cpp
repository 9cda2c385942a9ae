/*
 * Loads a design package, runs its entry points and takes it down again. The constructor checks
 * the manifest before the module's code can run, marks the file as loaded, opens it, calls
 * Initialize and then the units' registration routines. Unload goes the other way: recorded
 * wizards, other wizards of the module's classes, Finalize, then the sweep. Open sets FHandle,
 * FImage and FCalls, on which symbol look-ups, sweeping and the running check depend. Entry points
 * are called under a TModuleCall inside a try block, so their exceptions become messages or a
 * refusal.
 */
#include "PackageModule.h"

#include "ElfMachine.h"
#include "FailureText.h"
#include "ModuleSweep.h"
#include "OutsideText.h"
#include "SysUtils.h"
#include "WizardServices.h"

#include <dlfcn.h>
#include <iostream>
#include <link.h>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

using TEntry = void (*)();

[[noreturn]] void Refuse(const std::string& fileName, std::string_view reason)
{
    throw EPackageError("Cannot load package '" + PrintableText(fileName) + "': " + AnsiString(reason));
}

bool HasPackage(const TPackageEnvironment& environment, std::string_view name)
{
    if (SameText(name, "VCL50")) return true;
    for (const auto& package : environment.Packages)
        if (SameText(package, name)) return true;
    return false;
}

} // namespace

// Marks a module file (by device and inode) as loaded for as long as it
// lives, so that the same module is not loaded twice at once.
class TPackageModule::TLoadedMark {
public:
    TLoadedMark(const std::string& fileName, const TFileSource& file) : FKey(file.Identity())
    {
        const std::lock_guard lock(Mutex());
        // A throw here leaves the object unconstructed, so the destructor does not run and the
        // entry of the module loaded first stays in the set.
        if (!Loaded().insert(FKey).second) Refuse(fileName, "it is loaded already");
    }
    ~TLoadedMark()
    {
        const std::lock_guard lock(Mutex());
        Loaded().erase(FKey);
    }
    TLoadedMark(const TLoadedMark&) = delete;
    TLoadedMark& operator=(const TLoadedMark&) = delete;

private:
    using TKey = std::pair<std::uint64_t, std::uint64_t>;
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::set<TKey>& Loaded()
    {
        static std::set<TKey> loaded;
        return loaded;
    }
    TKey FKey;
};

void TPackageModule::TCloser::operator()(void* handle) const { ::dlclose(handle); }

// Members are initialized in the order of their declaration, so FFile has to be declared before
// FManifest, which reads through it.
TPackageModule::TPackageModule(const std::string& fileName, TPackageEnvironment environment)
    : FFileName(fileName), FEnvironment(std::move(environment)), FFile(OpenPackageFile(fileName)),
      FManifest(ReadPackageManifest(*FFile, fileName))
{
    if (!FManifest.IsPackageModule()) Refuse(FFileName, "it is not a package");
    if (!FManifest.IsDesignPackage()) Refuse(FFileName, "it is not a design package");
    if (!FManifest.Sdk || !CanLoadSdk(*FManifest.Sdk)) Refuse(FFileName, SdkRefusal(FManifest.Sdk));
    for (const auto& name : FManifest.Requires)
        if (!HasPackage(FEnvironment, name))
            Refuse(FFileName, "it requires package '" + name + "', which the IDE does not have");

    FMark = std::make_unique<TLoadedMark>(FFileName, *FFile);
    RefuseAnotherMachine();
    Open();
    // Refused from here on, the module is closed again: what its code made
    // meanwhile (its static objects' constructors, a failed initialization)
    // goes first.
    const auto initialize = reinterpret_cast<TEntry>(Symbol("Initialize"));
    if (!initialize) {
        // A constructor that throws gets no destructor call, so the sweep is made here; the
        // members are still destroyed, and that closes the handle.
        Sweep();
        Refuse(FFileName, "it exports no Initialize routine");
    }
    try {
        const TModuleCall call(reinterpret_cast<const void*>(initialize));
        initialize();
    } catch (...) {
        // Taken before the sweep: the exception may be of a type that lives in the module.
        const AnsiString failure = PrintableText(FailureText(std::current_exception()));
        Sweep();
        Refuse(FFileName, "its initialization failed: " + failure);
    }
    try {
        RegisterUnits();
    } catch (...) {
        // Initialize has succeeded by now, so the full way down is due, Finalize included.
        Unload();
        throw;
    }
}

// Opens the module from the file that was read, by its descriptor: a name
// may be given to another file at any time.
void TPackageModule::Open()
{
    const std::string path = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(FFile->Handle());
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
    // the module's symbols out of the look-ups of modules loaded later. Static constructors run
    // inside this call.
    FHandle.reset(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!FHandle) {
        const char* error = ::dlerror();
        // The loader's words name the file by the path it was given.
        std::string words = error ? error : "";
        // The search goes on behind the inserted name; otherwise a file name that contains the
        // path would be found again without end.
        for (std::size_t at = words.find(path); at != std::string::npos; at = words.find(path, at + FFileName.size()))
            words.replace(at, path.size(), FFileName);
        Refuse(FFileName, error ? PrintableText(words) : AnsiString("the dynamic loader cannot open it"));
    }
    FImage = TModuleImage(FHandle.get());
    FCalls = std::make_unique<TModuleCallCount>(FImage.Ranges());
}

bool TPackageModule::CodeIsRunning() const { return (FCalls && FCalls->InProgress() > 0) || FImage.IsRunning(); }

// The dynamic loader refuses a module of another machine as a file it
// "cannot open": say what it is instead.
void TPackageModule::RefuseAnotherMachine() const
{
    std::optional<std::uint16_t> machine;
    try {
        machine = ElfMachine(*FFile);
    } catch (const EPackageError& e) {
        Refuse(FFileName, e.Message());
    }
    // When no machine was found nothing is refused here, and the dynamic loader gives its own
    // verdict.
    if (machine && *machine != HostElfMachine())
        Refuse(FFileName, "it is built for " + ElfMachineName(*machine) + ", and this IDE runs on " +
                              ElfMachineName(HostElfMachine()));
}

void TPackageModule::RegisterUnits()
{
    // Set up before the first routine runs; what it gathers becomes FWizards, the list that Unload
    // empties.
    TWizardRecording recording;
    for (const auto& unit : FManifest.Contains) {
        // Unit "Propviewmain" is looked up as VclRegister_Propviewmain; a unit without such a
        // routine is skipped.
        const auto routine = reinterpret_cast<TEntry>(Symbol(RegisterRoutineName(unit.Name)));
        if (!routine) continue;
        try {
            const TModuleCall call(reinterpret_cast<const void*>(routine));
            routine();
        } catch (...) {
            Report("Package '" + PrintableText(FFileName) + "': the registration of unit '" + PrintableText(unit.Name) +
                   "' failed: " + PrintableText(FailureText(std::current_exception())));
        }
    }
    FWizards = recording.Take();
}

TPackageModule::~TPackageModule() { Unload(); }

void TPackageModule::Unload()
{
    // Works from the back of the list. Each entry is taken off before its removal is tried, so one
    // that throws is not tried again and the loop ends.
    while (!FWizards.empty()) {
        TRegisteredWizard wizard = std::move(FWizards.back());
        FWizards.pop_back();
        try {
            wizard.Services->RemoveWizard(wizard.Index);
        } catch (...) {
            Report("Package '" + PrintableText(FFileName) + "': removing its wizard " + IntToStr(wizard.Index) +
                   " failed: " + PrintableText(FailureText(std::current_exception())));
        }
    }
    RemoveOwnWizards();
    // Runs before the sweep, while the module's remaining components and registered classes are
    // still in place for Finalize to use.
    if (const auto finalize = reinterpret_cast<TEntry>(Symbol("Finalize"))) {
        try {
            const TModuleCall call(reinterpret_cast<const void*>(finalize));
            finalize();
        } catch (...) {
            Report("Package '" + PrintableText(FFileName) + "': its finalization failed: " +
                   PrintableText(FailureText(std::current_exception())));
        }
    }
    Sweep();
}

// Wizards of the module's classes (their virtual tables are the module's)
// that it registered without RegisterPackageWizard, so that none was noted.
void TPackageModule::RemoveOwnWizards()
{
    const auto services = dynamic_cast<TWizardServices*>(IDEServices().Get());
    // The loop steps on after a removal, so it counts on the other wizards keeping their indexes.
    for (int i = 0; services && i < services->Count(); ++i) {
        const TWizardServices::TEntry* entry = services->Entry(i);
        if (!entry) continue;
        if (!FImage.Holds(VirtualTableOf(entry->Wizard.Get()))) continue;
        try {
            services->RemoveWizard(i);
        } catch (...) {
            Report("Package '" + PrintableText(FFileName) + "': removing its wizard " + IntToStr(i) +
                   " failed: " + PrintableText(FailureText(std::current_exception())));
        }
    }
}

// Called from the destructor and from catch blocks, so a failed sweep is reported and not passed
// on.
void TPackageModule::Sweep() noexcept
{
    try {
        SweepModule(FImage, FHandle.get());
    } catch (...) {
        Report("Package '" + PrintableText(FFileName) + "': freeing what it left behind failed: " +
               PrintableText(FailureText(std::current_exception())));
    }
}

void* TPackageModule::Symbol(std::string_view name) const
{
    // With glibc a null handle means RTLD_DEFAULT, and dlsym would search the whole program.
    if (!FHandle) return nullptr;
    const std::string symbol(name);
    void* address = ::dlsym(FHandle.get(), symbol.c_str());
    if (!address) return nullptr;
    // dlsym also searches the module's dependencies; keep only the module's own.
    link_map* own = nullptr;
    link_map* owner = nullptr;
    Dl_info info{};
    if (::dlinfo(FHandle.get(), RTLD_DI_LINKMAP, &own) != 0) return nullptr;
    if (!::dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP)) return nullptr;
    // If the module lacks Finalize but a library it depends on exports one, the two link maps
    // differ and the answer is null.
    return owner == own ? address : nullptr;
}

void TPackageModule::Report(const AnsiString& message) const
{
    try {
        if (FEnvironment.ShowMessage) {
            FEnvironment.ShowMessage(message);
            return;
        }
    } catch (...) {
        // A message box that fails must not stop the load; fall back below.
    }
    std::cerr << message << '\n';
}
