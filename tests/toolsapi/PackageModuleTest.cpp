// Loading design packages: what runs, what is registered, what is taken back,
// and which modules are refused before any of their code runs.
#include "ElfSections.h"
#include "FakeWizardServices.h"
#include "PackageModule.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using TStrings = std::vector<std::string>;

// Kept global because the module's exported hooks are plain function pointers, which cannot carry
// the fixture. The order of the entries is the order in which the unload did its steps.
TStrings Events;
void WizardDestroyed() { Events.push_back("wizard destroyed"); }
void Finalized() { Events.push_back("finalized"); }

// Whether the dynamic loader has the module in the process.
bool IsInProcess(const std::string& file)
{
    // With RTLD_NOLOAD, dlopen gives a handle for a module that is already resident and does not
    // load one that isn't. A handle still adds a reference, so it is closed at once; otherwise the
    // probe itself would keep the module in the process. The path is made absolute because dlopen
    // looks up a name without a slash on its library search path.
    void* handle = ::dlopen(fs::absolute(file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

// T is the caller's word for the type of an exported variable; nothing checks it. For a hook, T is
// itself a function pointer type, so the result can be assigned to. The reference dangles once the
// module is unloaded.
template <class T> T& Export(const TPackageModule& module, const char* name)
{
    void* address = module.Symbol(name);
    if (!address) throw std::runtime_error(std::string("the module does not export ") + name);
    return *static_cast<T*>(address);
}

class PackageModuleTest : public ::testing::Test {
protected:
    void SetUp() override { Events.clear(); }

    // The callback captures the fixture, so a module using this environment must not outlive the
    // test. Reports are appended in the order they arrive, which the tests rely on when they index
    // Messages.
    TPackageEnvironment Environment(std::vector<AnsiString> packages = {})
    {
        return {std::move(packages), [this](const AnsiString& message) { Messages.push_back(message); }};
    }

    TFakeWizardServices Services;
    // Declared after Services so that it is destroyed first, while the object it refers to still
    // exists. It accounts for the one reference that remains in RefCount when no wizard or module
    // is left.
    TIDEServicesScope Ide{&Services};
    std::vector<AnsiString> Messages;
};

TEST_F(PackageModuleTest, LoadsRegistersAndUnloads)
{
    const std::string file = TESTWIZARDS_BPL;
    // Held by pointer so that reset can unload it in mid-test and the effects can be checked
    // afterwards.
    auto module = std::make_unique<TPackageModule>(file, Environment());
    EXPECT_EQ(Export<int>(*module, "TestUnitsInitialized"), 1);  // Initialize ran the unit table

    // The two units whose registration raises are reported; the one between
    // them still registered its wizard.
    EXPECT_EQ(Messages, (std::vector<AnsiString>{
                            "Package '" + file + "': the registration of unit 'Failingunit' failed: Deliberate registration failure",
                            "Package '" + file + "': the registration of unit 'Strangeunit' failed: Not a library exception"}));
    ASSERT_EQ(Services.Registered(), 1);
    EXPECT_EQ(Services.Wizards[0]->GetIDString(), "Test.Wizard");
    EXPECT_EQ(InterfaceCast<IOTAMenuWizard>(Services.Wizards[0].Get())->GetMenuText(), "Test Wizard Command");
    ASSERT_EQ(module->Wizards().size(), 1u);
    // The module notes the services object and the index for each wizard it registered; the unload
    // below takes back exactly index 0.
    EXPECT_EQ(module->Wizards()[0].Services.Get(), &Services);
    EXPECT_EQ(module->Wizards()[0].Index, 0);

    // Only the module's own exports are its symbols.
    EXPECT_NE(module->Symbol("VclRegister_Wizardunit"), nullptr);
    EXPECT_EQ(module->Symbol("VclRegister_Sysinit"), nullptr);
    // A plain dlsym on a module's handle also searches the libraries it depends on, so malloc
    // would be found there. Symbol has to leave out such finds.
    EXPECT_EQ(module->Symbol("malloc"), nullptr);
    EXPECT_EQ(module->Symbol("RegisterPackageWizard"), nullptr);

    // The hooks are variables inside the module, so they can be set once it is loaded and must be
    // set before the reset. The wizard reads its hook when it is destroyed, not when it is
    // registered.
    Export<void (*)()>(*module, "TestWizardDestroyedHook") = &WizardDestroyed;
    Export<void (*)()>(*module, "TestFinalizationHook") = &Finalized;
    module.reset();
    EXPECT_EQ(Services.Log, TStrings{"RemoveWizard 0"});
    EXPECT_EQ(Services.ReleaseResults, std::vector<ULONG>{0});  // the IDE held the last reference
    // The wizard's destructor is module code, so it has to run before the units are finalized and
    // the module is closed.
    EXPECT_EQ(Events, (TStrings{"wizard destroyed", "finalized"}));
    EXPECT_EQ(Services.RefCount, 1);  // only the IDE-services scope's reference is left
    EXPECT_EQ(Messages.size(), 2u);
    EXPECT_FALSE(IsInProcess(file));
}

// Asks whether the module's code runs from below frames more frames of
// the test's own.
const TPackageModule* AskedModule = nullptr;
bool AskBelow(int frames);
bool (*volatile Deeper)(int) = &AskBelow;  // an opaque call, so that each level keeps its frame

bool AskBelow(int frames)
{
    // Reading level after the call leaves work to do in this frame, so the call cannot become a
    // jump that drops it. The test on level holds for any count from 0 up and does not change the
    // answer. AskBelow(2) calls AskBelow(1), then AskBelow(0), which asks the module: three
    // frames.
    volatile int level = frames;
    const bool running = frames > 0 ? Deeper(frames - 1) : AskedModule->CodeIsRunning();
    return running && level >= 0;
}

TEST_F(PackageModuleTest, KnowsWhereItLiesAndWhenItsCodeRuns)
{
    // Static so that the lambda below can reach it without a capture; a lambda with captures does
    // not convert to the plain function pointer TestCallBack takes.
    static const TPackageModule* module = nullptr;
    const TPackageModule loaded(TESTWIZARDS_BPL, Environment());
    module = &loaded;
    EXPECT_TRUE(loaded.Image().Holds(loaded.Symbol("Initialize")));
    EXPECT_TRUE(loaded.Image().Holds(loaded.Symbol("TestUnitsInitialized")));  // its data too
    EXPECT_FALSE(loaded.Image().Holds(reinterpret_cast<const void*>(&ReadPackageManifestFile)));
    EXPECT_FALSE(loaded.Image().Holds(&module));
    EXPECT_FALSE(loaded.CodeIsRunning());
    static bool runningInside = false;
    // Symbol returns the address of the function itself here, so it is cast, not dereferenced as
    // Export does for variables.
    const auto callBack = reinterpret_cast<void (*)(void (*)())>(loaded.Symbol("TestCallBack"));
    ASSERT_TRUE(callBack);
    callBack([] { runningInside = module->CodeIsRunning(); });
    EXPECT_TRUE(runningInside);
    EXPECT_EQ(Export<int>(loaded, "TestCallBacks"), 1);

    // A call that is not counted: the whole stack is looked at, however
    // deep the module's caller lies.
    AskedModule = &loaded;
    // Reset so that the true left by the first callback cannot satisfy the next check.
    runningInside = false;
    callBack([] { runningInside = AskBelow(6000); });
    EXPECT_TRUE(runningInside);
    // The same depth without the module beneath it gives false, so depth alone does not decide the
    // answer.
    EXPECT_FALSE(AskBelow(6000));
    // A counted one runs in the module whatever the stack holds.
    {
        // No frame of the module is on the stack here, so the true answer must come from the
        // count, and it ends with this scope.
        const TModuleCall call(loaded.Symbol("TestCallBack"));
        EXPECT_TRUE(loaded.CodeIsRunning());
    }
    EXPECT_FALSE(loaded.CodeIsRunning());
}

TEST_F(PackageModuleTest, LoadsAModuleOnceAtATime)
{
    const std::string file = TESTWIZARDS_BPL;
    {
        const TPackageModule module(file, Environment());
        try {
            const TPackageModule again(file, Environment());
            ADD_FAILURE() << "the module was loaded twice";
        } catch (const EPackageError& e) {
            EXPECT_EQ(e.Message(), "Cannot load package '" + file + "': it is loaded already");
        }
        // The refused second load left the first one's registration in place and added none.
        EXPECT_EQ(Services.Registered(), 1);
    }
    const TPackageModule reloaded(file, Environment());
    // Had the first load's count survived without its finalization, this would be 2.
    EXPECT_EQ(Export<int>(reloaded, "TestUnitsInitialized"), 1);
    EXPECT_EQ(Services.Registered(), 1);
    // The first load's wizard leaves its emptied slot behind, so there are two slots but one
    // registered wizard.
    EXPECT_EQ(Services.Wizards.size(), 2u);
}

TEST_F(PackageModuleTest, OpensTheFileItReadRelativeToTheWorkingDirectory)
{
    const fs::path file = TESTWIZARDS_BPL;
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process, so it is put back below; catching the
    // refusal lets the test reach that line.
    fs::current_path(file.parent_path());
    try {
        // A bare file name: handed to dlopen as it is, it would be searched for on the library
        // path and not in the working directory.
        const TPackageModule module(file.filename().string(), Environment());
        EXPECT_EQ(Services.Registered(), 1);
    } catch (const EPackageError& e) {
        ADD_FAILURE() << e.Message();
    }
    fs::current_path(previous);
}

TEST_F(PackageModuleTest, ReportsRegistrationWithoutAnIDE)
{
    // Hides the fixture's scope for the length of this test. Wizardunit now fails as well, between
    // the other two, so its message is at index 1 of three.
    const TIDEServicesScope noIde(nullptr);
    const std::string file = TESTWIZARDS_BPL;
    const TPackageModule module(file, Environment());
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Messages[1], "Package '" + file + "': the registration of unit 'Wizardunit' failed: "
                           "Cannot register wizard 'Test.Wizard': no IDE is running");
    EXPECT_TRUE(module.Wizards().empty());
}

TEST_F(PackageModuleTest, LoadsAPackageWhoseRequirementsTheIDEHas)
{
    const std::string file = TESTNEEDSMORE_BPL;
    // The name is given in lower case and the manifest holds VCLX99, so the match ignores case.
    // VCL50 is also required, yet it need not be listed.
    const TPackageModule module(file, Environment({"vclx99"}));
    EXPECT_EQ(module.Manifest().Requires, (std::vector<AnsiString>{"VCL50", "VCLX99"}));
    EXPECT_TRUE(IsInProcess(file));
    EXPECT_TRUE(Messages.empty());
}

// Another module is renamed onto the name being loaded, again and again,
// while it loads: the module loaded is always the one whose manifest was
// read and checked, never the one the name came to mean meanwhile.
TEST_F(PackageModuleTest, LoadsTheFileItCheckedWhileItsNameChangesHands)
{
    const fs::path dir = fs::temp_directory_path() / ("swapped-package-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // All in one directory, because link and rename work within one file system. The rename
    // replaces the name in one step, so each load finds a file there.
    const fs::path wizards = dir / "Wizards.bpl", needsMore = dir / "NeedsMore.bpl", name = dir / "Swapped.bpl";
    fs::copy_file(TESTWIZARDS_BPL, wizards);
    fs::copy_file(TESTNEEDSMORE_BPL, needsMore);
    fs::copy_file(wizards, name);
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        const fs::path next = dir / "Next.bpl";
        for (bool flip = false; !stop; flip = !flip) {
            // A link that fails (the name taken) is tried again on the next turn.
            if (::link((flip ? wizards : needsMore).c_str(), next.c_str()) == 0) ::rename(next.c_str(), name.c_str());
        }
    });
    int mismatches = 0, loaded = 0;
    for (int i = 0; i < 300; ++i) {
        try {
            // The extra package is offered so that either file may load, whichever the name stands
            // for at that moment.
            const TPackageModule module(name.string(), Environment({"vclx99"}));
            // The manifest tells the files apart by requirements, one for the wizards package
            // against two for the other; the next line tells them apart by an export. If the two
            // answers differ, the manifest came from one file and the code from the other.
            const bool readWizards = module.Manifest().Requires.size() == 1;
            const bool loadedWizards = module.Symbol("TestUnitsInitialized") != nullptr;
            mismatches += readWizards != loadedWizards;
            ++loaded;
        } catch (const EPackageError& e) {
            ADD_FAILURE() << e.Message();
        }
    }
    stop = true;
    // Joined before the directory is removed, since the thread still creates links in it, and a
    // thread that is destroyed unjoined ends the process.
    swapper.join();
    fs::remove_all(dir);
    // Without this, zero mismatches could also mean that nothing was loaded.
    EXPECT_EQ(loaded, 300);
    EXPECT_EQ(mismatches, 0);
}

class RefusedPackages : public PackageModuleTest {
protected:
    void SetUp() override
    {
        // The override replaces the base's SetUp, so Events is cleared only if it is called here.
        PackageModuleTest::SetUp();
        Dir = fs::temp_directory_path() / ("refused-packages-" + std::to_string(::getpid()));
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    fs::path Dir;
};

TEST_F(RefusedPackages, NameTheFileAndTheReason)
{
    const std::string text = (Dir / "Notes.bpl").string();
    std::ofstream(text) << "Not a module at all\n";

    const std::string original = TESTWIZARDS_BPL;
    const std::string truncated = (Dir / "Truncated.bpl").string();
    const std::string corrupt = (Dir / "Corrupt.bpl").string();
    const auto size = fs::file_size(original);
    fs::copy_file(original, corrupt);
    fs::copy_file(original, truncated);
    // Half the file keeps the ELF header at the front, but the section header table it points to
    // now lies past the end.
    fs::resize_file(truncated, size / 2);
    {
        const auto section = FindElfSection(TFileSource(corrupt), PackageFormat::SectionName);
        ASSERT_TRUE(section);
        // Opened for reading and writing, because opening for output alone would empty the file.
        // The one byte put at the section's offset spoils the start of the signature and leaves
        // the rest as it was.
        std::fstream f(corrupt, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(section->Offset));
        f.put('X');
    }

    const struct {
        std::string File;
        std::string Message;
        bool Opened;  // the manifest could not decide: the module had to be opened
    } cases[] = {
        {TESTRUNTIME_BPL, "Cannot load package '" TESTRUNTIME_BPL "': it is not a design package", false},
        {TESTNEEDSMORE_BPL,
         "Cannot load package '" TESTNEEDSMORE_BPL "': it requires package 'VCLX99', which the IDE does not have",
         false},
        {TESTOTHERABI_BPL,
         "Cannot load package '" TESTOTHERABI_BPL "': it is built against SDK 2.0, and this IDE's SDK is " SDK_VERSION
         " (a module loads when built against SDK " SDK_MAJOR ".0 to " SDK_VERSION "; rebuild it against this IDE's SDK)",
         false},
        {TESTNEWERSDK_BPL,
         "Cannot load package '" TESTNEWERSDK_BPL "': it is built against SDK " SDK_NEWER ", and this IDE's SDK is "
         SDK_VERSION " (a module loads when built against SDK " SDK_MAJOR ".0 to " SDK_VERSION
         "; rebuild it against this IDE's SDK)",
         false},
        {TESTPLAIN_BPL, "'" TESTPLAIN_BPL "' is not a package module: it carries no manifest", false},
        {text, "'" + text + "' is not a package module: not an ELF file", false},
        {truncated, "'" + truncated + "' is not a package module: section headers outside the file", false},
        {corrupt, "The manifest of package '" + corrupt + "' is corrupt: manifest section has a wrong signature", false},
        {TESTNOINITIALIZE_BPL, "Cannot load package '" TESTNOINITIALIZE_BPL "': it exports no Initialize routine", true},
        {TESTFAILINGINIT_BPL,
         "Cannot load package '" TESTFAILINGINIT_BPL "': its initialization failed: Deliberate initialization failure",
         true},
        // The loader's own words name the file as it was named.
        {TESTUNDEFINEDSYMBOL_BPL,
         "Cannot load package '" TESTUNDEFINEDSYMBOL_BPL "': " TESTUNDEFINEDSYMBOL_BPL ": undefined symbol: VclMissingRoutine",
         false},
    };
    for (const auto& c : cases) {
        try {
            // No extra packages are offered, so the file that loads elsewhere with vclx99 is
            // refused here for lack of it.
            const TPackageModule module(c.File, Environment());
            ADD_FAILURE() << c.File << " was loaded";
        } catch (const EPackageError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        if (!c.Opened) {
            // A refusal made from the file alone must leave no trace in the process. The undefined
            // symbol case belongs here too, since dlopen itself fails and keeps nothing loaded.
            EXPECT_FALSE(IsInProcess(c.File)) << c.File << " was opened";
        }
    }
    EXPECT_TRUE(Services.Wizards.empty());
    EXPECT_TRUE(Messages.empty());
    // Back to the scope's own reference: none of the refused loads kept hold of the services.
    EXPECT_EQ(Services.RefCount, 1);
}

} // namespace
