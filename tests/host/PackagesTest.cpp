// Packages in the running IDE: loading, the wizards' commands, unloading,
// refusals and failing registrations.
#include "ActnList.h"
#include "ClassRegistry.h"
#include "DefaultPackages.h"
#include "IDEFixture.h"
#include "IdentMap.h"
#include "Reader.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <dlfcn.h>

namespace {

// Unloads the package at the end of the test if it is still loaded.
class TLoadedPackage {
public:
    // Loads nothing itself. A test makes the guard before it loads, so that the package also goes
    // when an ASSERT leaves the test early.
    explicit TLoadedPackage(std::string file) : FFile(std::move(file)) {}
    ~TLoadedPackage()
    {
        // An entry can be there without a module, as after an unloading or a refused loading, so
        // both are checked. Tests that unload the package themselves thus get no second unloading
        // here. CapturePrompts takes the messages of the unloading, which would otherwise turn up
        // outside the test.
        if (const auto* p = IDETest::IDE().Packages().Find(FFile); p && p->Module)
            CapturePrompts([this] { IDETest::IDE().Packages().Unload(FFile); });
    }
    // A copy would unload the package as soon as it went out of scope, while the test still used
    // it.
    TLoadedPackage(const TLoadedPackage&) = delete;
    TLoadedPackage& operator=(const TLoadedPackage&) = delete;

private:
    std::string FFile;
};

bool ModuleOpen(const char* file)
{
    // With RTLD_NOLOAD dlopen gives a handle only if the module is in the process already, and
    // does not bring it in.
    void* handle = ::dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD. Without this dlclose the
    // question itself would keep the module open, and later checks that it is gone would fail.
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

using Packages = IDETest;

TEST_F(Packages, AMenuWizardIsOfferedInTheHelpMenuAndGoesWithItsPackage)
{
    const TLoadedPackage guard(HOSTWIZARDS_BPL);
    // Checks two things at once: Load succeeds, and it does so without a message.
    EXPECT_TRUE(Prompts([] { EXPECT_TRUE(IDE().Packages().Load(HOSTWIZARDS_BPL)); }).empty());
    EXPECT_TRUE(ModuleOpen(HOSTWIZARDS_BPL));

    // The command is chosen twice to show that one wizard object serves both: its count goes from
    // "Execute 1" to "Execute 2".
    const TScriptResult loaded = Run("dump-wizards\n"
                                     "dump-menu AppBuilder\n"
                                     "menu Help/Test Command\n"
                                     "menu Help/Test Command\n");
    ASSERT_EQ(loaded.Status, 0) << loaded;
    EXPECT_TRUE(loaded.Has("id=\"Test.Command\" name=\"Test.Command wizard\" menu=\"Test Command\" state=0x01"));
    // The state shows again in the menu below: this wizard has 0x03 and its item an [x], while the
    // one with 0x00 is {disabled}. Test.Plain has an empty menu text, and no item is expected for
    // it.
    EXPECT_TRUE(loaded.Has("id=\"Test.Checked\" name=\"Test.Checked wizard\" menu=\"Checked Command\" state=0x03"));
    EXPECT_TRUE(loaded.Has("id=\"Test.Disabled\" name=\"Test.Disabled wizard\" menu=\"Disabled Command\" state=0x00"));
    EXPECT_TRUE(loaded.Has("id=\"Test.Plain\" name=\"Test.Plain wizard\" menu=\"\" state=0x01"));
    EXPECT_TRUE(loaded.Has("  Test Command"));
    EXPECT_TRUE(loaded.Has("  Checked Command [x]"));
    EXPECT_TRUE(loaded.Has("  Disabled Command {disabled}"));
    EXPECT_TRUE(loaded.Has("message: Test Command: Execute 1"));
    EXPECT_TRUE(loaded.Has("message: Test Command: Execute 2"));

    // Kept in a script of its own, because a command that fails ends the script with status 1. The
    // 1 in the message is the line within this script.
    const TScriptResult disabled = Run("menu Help/Disabled Command\n");
    EXPECT_EQ(disabled.Status, 1);
    EXPECT_EQ(disabled.Lines, (std::vector<std::string>{"error: 1: menu item 'Help/Disabled Command' is disabled"}));

    // Unloading releases the wizards (the last registered first), then
    // finalizes the package, then closes the module.
    const auto unloading = Prompts([] { EXPECT_TRUE(IDE().Packages().Unload(HOSTWIZARDS_BPL)); });
    EXPECT_EQ(unloading, (std::vector<std::string>{"message: Test.Plain released", "message: Test.Disabled released",
                                                   "message: Test.Checked released", "message: Test.Command released",
                                                   "message: HostWizards finalized"}));
    // Holds only when the last reference to the module has been given back, so a handle kept
    // anywhere in the process would show here.
    EXPECT_FALSE(ModuleOpen(HOSTWIZARDS_BPL));

    const TScriptResult unloaded = Run("dump-wizards\ndump-menu AppBuilder\n");
    EXPECT_EQ(unloaded.CountStarting("id="), 0) << unloaded;
    EXPECT_FALSE(unloaded.Has("  Test Command")) << unloaded;
    // The item is gone together with the wizard, so choosing it is an error now.
    EXPECT_EQ(Run("menu Help/Test Command\n").Status, 1);
}

// The name of a table's case, for its test's name.
template <class T> std::string CaseName(const ::testing::TestParamInfo<T>& info) { return info.param.Name; }

struct TRefusal {
    const char* Name;
    const char* File;
    // Without the "message: " in front, which the test adds.
    std::string Message;
};

// IDETest is a test class already, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second test base.
class RefusedPackage : public IDETest, public ::testing::WithParamInterface<TRefusal> {};

// Nothing of the module stays in the process or among the wizards, and the
// next command of the IDE works.
TEST_P(RefusedPackage, GivesOneMessageAndTheIDEGoesOn)
{
    const auto prompts = Prompts([] { EXPECT_FALSE(IDE().Packages().Load(GetParam().File)); });
    EXPECT_EQ(prompts, (std::vector<std::string>{"message: " + GetParam().Message}));
    // The entry outlives the refusal, even for a file that does not exist, and has no module. Find
    // must therefore not give null here.
    EXPECT_FALSE(IDE().Packages().Find(GetParam().File)->Module);
    EXPECT_FALSE(ModuleOpen(GetParam().File));
    // A dialog is opened, dumped and closed again with Esc, so that the IDE proves to be working
    // and no dialog stays open for the next test.
    const TScriptResult after = Run("dump-wizards\nmenu Help/About...\ndump @\nkey Esc\n");
    EXPECT_EQ(after.Status, 0) << after;
    EXPECT_EQ(after.CountStarting("id="), 0) << after;
    EXPECT_TRUE(after.Has("caption: About IDE5")) << after;
}

// Works by joining literals: the file must be a macro for a string literal, and the detail follows
// as a further literal where this is used.
#define CORRUPT(file) "The manifest of package '" file "' is corrupt: "

// The cases go from a file that is no module, through damaged manifests, to modules with a
// readable manifest that the IDE turns down, and end with a file that is not there. In the damaged
// ones the message names the place where reading stopped: a resource count that is too high, for
// example, shows as a section that ends inside a resource name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedPackage,
    ::testing::Values(
        TRefusal{"NotAModule", HOSTNOTAMODULE_BPL, "'" HOSTNOTAMODULE_BPL "' is not a package module: not an ELF file"},
        TRefusal{"NoManifest", HOSTPLAIN_BPL, "'" HOSTPLAIN_BPL "' is not a package module: it carries no manifest"},
        TRefusal{"ManifestCutShort", HOSTCORRUPTTRUNCATED_BPL,
                 CORRUPT(HOSTCORRUPTTRUNCATED_BPL) "manifest section ends inside resource PACKAGEINFO"},
        TRefusal{"ManifestOfAnotherVersion", HOSTCORRUPTVERSION_BPL,
                 CORRUPT(HOSTCORRUPTVERSION_BPL) "manifest section has an unknown version 2 (the IDE reads version 1)"},
        TRefusal{"ManifestCountingMoreResources", HOSTCORRUPTRESOURCECOUNT_BPL,
                 CORRUPT(HOSTCORRUPTRESOURCECOUNT_BPL) "manifest section ends inside a resource name"},
        TRefusal{"ManifestCountingMorePackages", HOSTCORRUPTPACKAGECOUNT_BPL,
                 CORRUPT(HOSTCORRUPTPACKAGECOUNT_BPL) "PACKAGEINFO claims more required packages than it holds"},
        TRefusal{"RunTimePackage", HOSTRUNTIMEONLY_BPL,
                 "Cannot load package '" HOSTRUNTIMEONLY_BPL "': it is not a design package"},
        TRefusal{"UnknownRequirement", HOSTUNKNOWNREQUIREMENT_BPL,
                 "Cannot load package '" HOSTUNKNOWNREQUIREMENT_BPL
                 "': it requires package 'NoSuchPackage99', which the IDE does not have"},
        TRefusal{"NoInitialize", HOSTNOINITIALIZE_BPL,
                 "Cannot load package '" HOSTNOINITIALIZE_BPL "': it exports no Initialize routine"},
        TRefusal{"MissingFile", "/no/such/folder/Missing.bpl",
                 "Cannot open package '/no/such/folder/Missing.bpl': No such file or directory"}),
    CaseName<TRefusal>);

#undef CORRUPT

// What lies in the package folder under a package's name is handed to the
// loader whatever it is, and refused with one message each; opening a FIFO
// there would wait for a writer at every start.
TEST_F(Packages, AnEntryOfThePackageFolderThatIsNoFileIsRefusedWithoutWaiting)
{
    const QTemporaryDir folder;
    const std::string fifo = folder.filePath("Fifo.bpl").toStdString();
    const std::string directory = folder.filePath("Folder.bpl").toStdString();
    // No writer ever opens this FIFO, so an ordinary open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(directory)));
    const auto files = PackageFilesIn(folder.path().toStdString());
    // The order is compared as well, since the files are loaded in it and the messages below are
    // expected in it.
    ASSERT_EQ(files, (std::vector<std::filesystem::path>{fifo, directory}));
    const auto prompts = Prompts([&] {
        for (const auto& file : files) EXPECT_FALSE(IDE().Packages().Load(file.string()));
    });
    EXPECT_EQ(prompts, (std::vector<std::string>{
                           "message: Cannot open package '" + fifo + "': it is a FIFO (named pipe), not a file",
                           "message: Cannot open package '" + directory + "': it is a directory, not a file"}));
}

struct TFailingRegistration {
    const char* Name;
    const char* File;
    // The part after "failed: ". An exception with a text gives that text; one of another type has
    // none to ask for, so a fixed phrase takes its place.
    const char* Reason;  // what the failure says
};

class FailingRegistration : public IDETest, public ::testing::WithParamInterface<TFailingRegistration> {};

TEST_P(FailingRegistration, IsShownOnceAndThePackageStaysWithItsOtherWizards)
{
    const std::string file = GetParam().File;
    const TLoadedPackage guard(file);
    // Load succeeds although a unit failed: a failing registration is reported but is no refusal,
    // unlike the cases of RefusedPackage.
    const auto prompts = Prompts([&] { EXPECT_TRUE(IDE().Packages().Load(file)); });
    EXPECT_EQ(prompts, (std::vector<std::string>{"message: Package '" + file +
                                                 "': the registration of unit 'Brokenunit' failed: " +
                                                 GetParam().Reason}));
    const TScriptResult r = Run("dump-wizards\nmenu Help/Registered After Failure\n");
    // The whole output is compared, so it also shows that the failed unit left no wizard behind
    // and that the one registered after it works from the menu.
    EXPECT_EQ(r.Lines, (std::vector<std::string>{
                           "id=\"Test.AfterFailure\" name=\"Test.AfterFailure wizard\" menu=\"Registered After "
                           "Failure\" state=0x01",
                           "message: Registered After Failure: Execute 1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Throws, FailingRegistration,
    ::testing::Values(
        TFailingRegistration{"Exception", HOSTFAILINGREGISTER_BPL, "Deliberate registration failure"},
        TFailingRegistration{"StdException", HOSTREGISTERTHROWSSTDEXCEPTION_BPL,
                             "Deliberate registration failure of the standard library's kind"},
        TFailingRegistration{"OtherType", HOSTREGISTERTHROWSOTHERTYPE_BPL, "an exception of an unknown type"}),
    CaseName<TFailingRegistration>);

// A wizard that throws from one of its methods: what cannot be had when it
// is registered leaves nothing registered; what cannot be had for its menu
// command withdraws the command. One message either way, not one per idle
// pass; the package's other wizard works, and everything is freed when
// the package goes.
struct TThrowingWizardCase {
    const char* Name;
    const char* File;
    std::vector<std::string> Loading;  // the messages while it loads
    bool Registered;                   // Test.Bad stays registered
    std::vector<std::string> Idle = {};  // the messages of the first idle passes
    std::string Dump = {};               // Test.Bad's line of dump-wizards, once registered
};

class ThrowingWizard : public IDETest, public ::testing::WithParamInterface<TThrowingWizardCase> {};

int Registered(std::string_view id)
{
    // Counts instead of stopping at the first match, so that a wizard registered twice would be
    // noticed.
    int count = 0;
    // An index below Count() may have no entry, hence the test for null before the id is read.
    for (int i = 0; i < IDETest::IDE().Wizards().Count(); ++i)
        if (const auto* entry = IDETest::IDE().Wizards().Entry(i); entry && entry->Id == id) ++count;
    return count;
}

TEST_P(ThrowingWizard, IsReportedOnceAndNothingOfItIsLeftBehind)
{
    const std::string file = GetParam().File;
    const TLoadedPackage guard(file);
    EXPECT_EQ(Prompts([&] { EXPECT_TRUE(IDE().Packages().Load(file)); }), GetParam().Loading);
    EXPECT_EQ(Registered("Test.Bad"), GetParam().Registered ? 1 : 0);
    EXPECT_EQ(Registered("Test.Good"), 1);

    const TScriptResult r = Run("idle\nidle\nidle\nmenu Help/Good Command\nidle\ndump-menu AppBuilder\ndump-wizards\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_EQ(r.CountStarting("message: "), 1 + int(GetParam().Idle.size())) << r;
    const std::size_t idle = std::min(GetParam().Idle.size(), r.Lines.size());
    EXPECT_EQ(std::vector<std::string>(r.Lines.begin(), r.Lines.begin() + std::ptrdiff_t(idle)), GetParam().Idle) << r;
    EXPECT_TRUE(r.Has("message: Good Command: Execute 1")) << r;
    EXPECT_TRUE(r.Has("  Good Command")) << r;
    for (const auto& line : r.Lines) EXPECT_EQ(line.find("Bad Command"), std::string::npos) << line;
    // The dump asks each wizard in the same guard.
    EXPECT_TRUE(r.Has("id=\"Test.Good\" name=\"Test.Good wizard\" menu=\"Good Command\" state=0x01")) << r;
    EXPECT_EQ(r.CountStarting("id=\"Test.Bad\""), GetParam().Registered ? 1 : 0) << r;
    if (GetParam().Registered) {
        EXPECT_TRUE(r.Has(GetParam().Dump)) << r;
    }

    std::vector<std::string> unloading;
    if (GetParam().Registered) unloading.push_back("message: Test.Bad released");
    if (std::string_view(GetParam().Name) == "LaterRelease")
        unloading.push_back("message: Package '" + file + "': removing its wizard " +
                            std::to_string(IDE().Packages().Find(file)->Module->Wizards().back().Index) +
                            " failed: Release after counting");
    unloading.push_back("message: Test.Good released");
    EXPECT_EQ(Prompts([&] { EXPECT_TRUE(IDE().Packages().Unload(file)); }), unloading);
    EXPECT_EQ(Registered("Test.Bad") + Registered("Test.Good"), 0);
    EXPECT_FALSE(ModuleOpen(file.c_str()));
}

#define REGISTRATION_FAILED(file, failure)                                                              \
    std::vector<std::string>                                                                            \
    {                                                                                                   \
        "message: Test.Bad released",                                                                   \
            "message: Package '" file "': the registration of unit 'Throwingwizard' failed: " failure \
    }
#define WITHDRAWN(step, failure) "message: The command of wizard 'Test.Bad' is withdrawn: its " step " failed: " failure
#define DUMPED(step, failure) "id=\"Test.Bad\" failed: its " step " failed: " failure

INSTANTIATE_TEST_SUITE_P(
    Methods, ThrowingWizard,
    ::testing::Values(
        TThrowingWizardCase{"GetIDString", HOSTTHROWSINGETIDSTRING_BPL,
                            REGISTRATION_FAILED(HOSTTHROWSINGETIDSTRING_BPL, "No identity"), false},
        TThrowingWizardCase{"QueryInterface", HOSTTHROWSINQUERYINTERFACE_BPL,
                            REGISTRATION_FAILED(HOSTTHROWSINQUERYINTERFACE_BPL, "QueryInterface refuses"), false},
        TThrowingWizardCase{"AddRef", HOSTTHROWSINADDREF_BPL,
                            REGISTRATION_FAILED(HOSTTHROWSINADDREF_BPL, "an exception of an unknown type"), false},
        TThrowingWizardCase{"GetState", HOSTTHROWSINGETSTATE_BPL,
                            {WITHDRAWN("GetState", "an exception of an unknown type")}, true, {},
                            DUMPED("GetState", "an exception of an unknown type")},
        TThrowingWizardCase{"GetMenuText", HOSTTHROWSINGETMENUTEXT_BPL, {WITHDRAWN("GetMenuText", "No caption")}, true,
                            {}, DUMPED("GetMenuText", "No caption")},
        // The register lets go of the reference that its question for the
        // menu wizard's interface gave it, and that fails.
        TThrowingWizardCase{"Release", HOSTTHROWSINRELEASE_BPL,
                            {"message: Test.Bad released",
                             "message: Releasing a reference to an add-in object failed: Release after counting",
                             "message: Package '" HOSTTHROWSINRELEASE_BPL
                             "': the registration of unit 'Throwingwizard' failed: Release after counting"},
                            false},
        // Once registered: the menu's hold on it for the asking, then the
        // register's when the package goes.
        TThrowingWizardCase{"LaterRelease", HOSTTHROWSINLATERRELEASE_BPL,
                            {}, true, {WITHDRAWN("Release", "Release after counting")},
                            DUMPED("Release", "Release after counting")}),
    CaseName<TThrowingWizardCase>);

#undef REGISTRATION_FAILED
#undef WITHDRAWN
#undef DUMPED

struct TFailingCommand {
    const char* Name;
    // Also the beginning of the message that the wizard gives when it works, which the test uses
    // to recognise its second run.
    const char* Command;  // the menu text
    const char* Message;  // the one message its failure gives
};

class FailingWizardCommand : public IDETest, public ::testing::WithParamInterface<TFailingCommand> {};

// Each wizard of the package fails the first time it is chosen, and works
// from then on.
TEST_P(FailingWizardCommand, GivesOneMessageAndWorksTheNextTime)
{
    const TLoadedPackage guard(HOSTFAILINGWIZARDS_BPL);
    // Loading must give no message, so that what is captured later comes from the command alone.
    ASSERT_TRUE(Prompts([] { EXPECT_TRUE(IDE().Packages().Load(HOSTFAILINGWIZARDS_BPL)); }).empty());
    const std::string choose = std::string("menu Help/") + GetParam().Command + "\n";

    const TScriptResult failed = Run(choose);
    // A wizard that throws does not end the script: the IDE handles the exception, and for the
    // script the command was carried out.
    EXPECT_EQ(failed.Status, 0) << failed;
    EXPECT_EQ(failed.Lines, (std::vector<std::string>{std::string("message: ") + GetParam().Message}));

    const TScriptResult again = Run(choose + "dump-wizards\nmenu Help/About...\ndump @\nkey Esc\n");
    EXPECT_EQ(again.Status, 0) << again;
    // The count is already 2, so the failed first choice was counted by the wizard before it
    // threw.
    EXPECT_TRUE(again.Has(std::string("message: ") + GetParam().Command + ": Execute 2")) << again;
    EXPECT_EQ(again.CountStarting("message: "), 1) << again;
    // All three wizards of the package are still registered, including the one that failed.
    EXPECT_EQ(again.CountStarting("id=\"Test.Fails"), 3) << again;
    EXPECT_TRUE(again.Has("caption: About IDE5")) << again;
}

// The first kind shows its text alone; for the other two the IDE adds which command failed, and
// for a type it does not know it has no text to pass on.
INSTANTIATE_TEST_SUITE_P(
    Throws, FailingWizardCommand,
    ::testing::Values(TFailingCommand{"Exception", "Fails With Exception", "Deliberate failure of the command"},
                      TFailingCommand{"StdException", "Fails With Std Exception",
                                      "The command 'Fails With Std Exception' failed: Deliberate failure of the "
                                      "standard library's kind"},
                      TFailingCommand{"OtherType", "Fails With Other Type",
                                      "The command 'Fails With Other Type' failed: an exception of an unknown type"}),
    CaseName<TFailingCommand>);

// Whatever of a package's the platform still holds when it goes is taken
// away before the module is closed: nothing calls into it afterwards, at
// the next idle pass, the next hint or the end of the program.
TEST_F(Packages, WhatAPackageLeftBehindGoesBeforeItsModule)
{
    const TLoadedPackage guard(HOSTLEFTOVERS_BPL);
    TComponent* form1 = Application->FindComponent("Form1");
    ASSERT_TRUE(form1);
    const int applicationOwns = Application->ComponentCount();
    const int form1Owns = form1->ComponentCount();
    ASSERT_TRUE(Prompts([] { EXPECT_TRUE(IDE().Packages().Load(HOSTLEFTOVERS_BPL)); }).empty());
    ASSERT_TRUE(Application->FindComponent("OwnedByApplication"));
    ASSERT_TRUE(form1->FindComponent("OwnedByForm1"));
    ASSERT_TRUE(GetClass("TLeftover"));
    ASSERT_EQ(Run("menu Help/Unnoted Command\n").Lines, std::vector<std::string>{"message: Unnoted Command: Execute 1"});
    auto* const action = dynamic_cast<TAction*>(Application->FindComponent("LeftoverAction"));
    ASSERT_TRUE(action);
    const auto* module = IDE().Packages().Find(HOSTLEFTOVERS_BPL)->Module.get();
    int& idlePasses = *static_cast<int*>(module->Symbol("LeftoverIdlePasses"));
    int& hints = *static_cast<int*>(module->Symbol("LeftoverHints"));
    const PTypeInfo levelType = *static_cast<PTypeInfo*>(module->Symbol("LeftoverLevelType"));
    const PTypeInfo codeType = *static_cast<PTypeInfo*>(module->Symbol("LeftoverCodeType"));
    int value = 0;
    AnsiString ident;
    ASSERT_TRUE(FindIdentToInt(levelType) && FindIdentToInt(levelType)("lvTwo", value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(FindIntToIdent(codeType) && FindIntToIdent(codeType)(7, ident));
    EXPECT_EQ(ident, "codeSeven");
    EXPECT_EQ(FindGlobalComponent("LeftoverGlobal"), Application->FindComponent("OwnedByApplication"));
    const int passesBefore = idlePasses;
    const int hintsBefore = hints;
    EXPECT_EQ(Prompts([&] {
                  Application->DoIdle();
                  Application->SetHint("one");
                  action->Execute();
              }),
              std::vector<std::string>{"message: Handler of OwnedByApplication"});
    EXPECT_EQ(idlePasses, passesBefore + 1);
    EXPECT_EQ(hints, hintsBefore + 1);

    EXPECT_EQ(Prompts([] { EXPECT_TRUE(IDE().Packages().Unload(HOSTLEFTOVERS_BPL)); }),
              (std::vector<std::string>{"message: Test.Unnoted released", "message: TLeftover OwnedByForm1 freed",
                                        "message: TLeftover OwnedByApplication freed"}));
    EXPECT_FALSE(ModuleOpen(HOSTLEFTOVERS_BPL));
    EXPECT_EQ(Run("menu Help/Unnoted Command\n").Status, 1);
    EXPECT_EQ(form1->ComponentCount(), form1Owns);
    EXPECT_EQ(Application->ComponentCount(), applicationOwns + 1);  // the action, which is the library's
    EXPECT_FALSE(GetClass("TLeftover"));
    // Its names of values and its finder went with it: a look-up would call
    // into the closed module.
    EXPECT_FALSE(FindIdentToInt(levelType) || FindIntToIdent(levelType));
    EXPECT_FALSE(FindIdentToInt(codeType) || FindIntToIdent(codeType));
    EXPECT_EQ(FindGlobalComponent("LeftoverGlobal"), nullptr);
    EXPECT_FALSE(action->OnExecute);
    EXPECT_EQ(Prompts([&] {
                  Application->DoIdle();
                  Application->SetHint("two");
                  action->Execute();
              }),
              std::vector<std::string>{});
    delete action;
}

std::string RefusedWhileRunning(const std::string& file)
{
    return "message: Package '" + file + "' cannot be unloaded while its own code runs";
}

// HostPropertyReader's command reads HostDeepCalls' property, whose getter
// opens Install Packages 6,000 frames further down: there each of the two
// packages is asked to be unloaded, as a person asks it, and both are
// refused, the reader's code lying below all those frames. Once the call
// has returned the reader is unloaded, and the IDE goes on.
TEST_F(Packages, AnUnloadAskedForDeepInsideACallIntoThePackageIsRefused)
{
    const TLoadedPackage deep(HOSTDEEPCALLS_BPL);
    const TLoadedPackage reader(HOSTPROPERTYREADER_BPL);
    ASSERT_TRUE(Prompts([] {
                    EXPECT_TRUE(IDE().Packages().Load(HOSTDEEPCALLS_BPL));
                    EXPECT_TRUE(IDE().Packages().Load(HOSTPROPERTYREADER_BPL));
                }).empty());
    const TScriptResult r = Run("menu Help/Read Depth\n"
                                "select InstallPackagesDlg.PackageList HostPropertyReader\n"
                                "click InstallPackagesDlg.UnloadButton\n"
                                "select InstallPackagesDlg.PackageList HostDeepCalls\n"
                                "click InstallPackagesDlg.UnloadButton\n"
                                "key Esc\n"
                                "menu Component/Install Packages...\n"
                                "select InstallPackagesDlg.PackageList HostPropertyReader\n"
                                "click InstallPackagesDlg.UnloadButton\n"
                                "key Esc\n"
                                "dump-wizards\n"
                                "menu Help/About...\n"
                                "dump @\n"
                                "key Esc\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_EQ(std::vector<std::string>(r.Lines.begin(), r.Lines.begin() + std::min<std::ptrdiff_t>(4, std::ssize(r.Lines))),
              (std::vector<std::string>{RefusedWhileRunning(HOSTPROPERTYREADER_BPL),
                                        RefusedWhileRunning(HOSTDEEPCALLS_BPL), "message: Depth = 6001",
                                        "message: Test.Reader released"}))
        << r;
    EXPECT_EQ(r.CountStarting("id="), 0) << r;
    EXPECT_TRUE(r.Has("caption: About IDE5")) << r;
    EXPECT_FALSE(IDE().Packages().Find(HOSTPROPERTYREADER_BPL)->Module);
    EXPECT_FALSE(ModuleOpen(HOSTPROPERTYREADER_BPL));
    EXPECT_TRUE(IDE().Packages().Find(HOSTDEEPCALLS_BPL)->Module);
}

#ifdef IDEQUILLEX5_BPL
// The browser's window is open (modally, inside its command) when an idle
// hook of another package, 6,000 frames deep in its own code, opens Install
// Packages, where the browser's package is asked to be unloaded: it is
// refused, and the browser works on.
TEST_F(Packages, AnUnloadOfTheBrowserFromAnotherPackagesIdleHookIsRefusedWhileItsWindowIsOpen)
{
    const TLoadedPackage browser(IDEQUILLEX5_BPL);
    const TLoadedPackage deep(HOSTDEEPCALLS_BPL);
    Prompts([] {
        EXPECT_TRUE(IDE().Packages().Load(IDEQUILLEX5_BPL));
        EXPECT_TRUE(IDE().Packages().Load(HOSTDEEPCALLS_BPL));
    });
    int& armed = *static_cast<int*>(IDE().Packages().Find(HOSTDEEPCALLS_BPL)->Module->Symbol("DeepIdleArmed"));
    armed = 1;
    const TScriptResult r = Run("menu Help/QTV IDE Quillex Expert\n"
                                "idle\n"
                                "select InstallPackagesDlg.PackageList IDEQuillex5\n"
                                "click InstallPackagesDlg.UnloadButton\n"
                                "key Esc\n"
                                "select PropsView.TreeView1 #0\n"
                                "dump PropsView.TreeView1\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_EQ(armed, 0);
    ASSERT_FALSE(r.Lines.empty()) << r;
    EXPECT_EQ(r.Lines.front(), RefusedWhileRunning(IDEQUILLEX5_BPL)) << r;
    EXPECT_EQ(r.CountStarting("message: "), 1) << r;
    EXPECT_GT(r.Lines.size(), 1u) << r;
    EXPECT_TRUE(IDE().Packages().Find(IDEQUILLEX5_BPL)->Module);
}
#endif

TEST_F(Packages, ARequiredPackageMustBeLoadedFirstAndStaysWhileItIsRequired)
{
    const TLoadedPackage wizards(HOSTWIZARDS_BPL);
    // Declared after the guard of the package it requires, so it is destroyed first. In the other
    // order the required package would be refused unloading while this one still needs it.
    const TLoadedPackage needs(HOSTNEEDSWIZARDS_BPL);
    // Too early, as the required package is not there yet; one message is expected, and its
    // wording is left open.
    EXPECT_EQ(Prompts([] { EXPECT_FALSE(IDE().Packages().Load(HOSTNEEDSWIZARDS_BPL)); }).size(), 1u);
    Prompts([] {
        EXPECT_TRUE(IDE().Packages().Load(HOSTWIZARDS_BPL));
        EXPECT_TRUE(IDE().Packages().Load(HOSTNEEDSWIZARDS_BPL));
    });
    // The refusal names the package that stands in the way and leaves both loaded, which the
    // unloading below relies on.
    EXPECT_EQ(Prompts([] { EXPECT_FALSE(IDE().Packages().Unload(HOSTWIZARDS_BPL)); }),
              (std::vector<std::string>{"message: Package '" HOSTWIZARDS_BPL "' cannot be unloaded: package '" HOSTNEEDSWIZARDS_BPL
                                        "' requires it"}));
    // Dependent first, then the required package: in this order both succeed.
    Prompts([] {
        EXPECT_TRUE(IDE().Packages().Unload(HOSTNEEDSWIZARDS_BPL));
        EXPECT_TRUE(IDE().Packages().Unload(HOSTWIZARDS_BPL));
    });
}

TEST_F(Packages, InstallPackagesListsUnloadsLoadsAndAddsModules)
{
    const TLoadedPackage wizards(HOSTWIZARDS_BPL);
    // This package is loaded through the dialog's Add button and not by the test itself, so the
    // guard is what removes it at the end.
    const TLoadedPackage failing(HOSTFAILINGREGISTER_BPL);
    Prompts([] { IDE().Packages().Load(HOSTWIZARDS_BPL); });
    // One script for the whole visit, since the dialog stays open from the menu command to Esc.
    // The list is dumped before the unloading, after it and after the adding; the wizards are
    // dumped after Unload and again after Load. The last dump looks at the dialog once it is
    // closed.
    const TScriptResult r = Run("menu Component/Install Packages...\n"
                                "dump InstallPackagesDlg.PackageList\n"
                                "select InstallPackagesDlg.PackageList HostWizards\n"
                                "click InstallPackagesDlg.UnloadButton\n"
                                "dump InstallPackagesDlg.PackageList\n"
                                "dump-wizards\n"
                                "click InstallPackagesDlg.LoadButton\n"
                                "dump-wizards\n"
                                "focus InstallPackagesDlg.FileEdit\n"
                                "type " HOSTFAILINGREGISTER_BPL "\n"
                                "click InstallPackagesDlg.AddButton\n"
                                "dump InstallPackagesDlg.PackageList\n"
                                "key Esc\n"
                                "dump InstallPackagesDlg\n");
    ASSERT_EQ(r.Status, 0) << r;
    const std::string loadedRow = "[-1] HostWizards | Host test wizards | Yes | " HOSTWIZARDS_BPL;
    const std::string unloadedRow = "[-1] HostWizards | Host test wizards | No | " HOSTWIZARDS_BPL;
    EXPECT_TRUE(r.Has("columns: Package | Description | Loaded | File")) << r;
    // Accepts the row with or without the mark, so it does not matter whether the dialog opens
    // with a row selected.
    EXPECT_TRUE(r.Has(loadedRow + " {selected}") || r.Has(loadedRow)) << r;
    // The row stays in the list after the unloading and keeps its selection, which the Load button
    // then works on.
    EXPECT_TRUE(r.Has(unloadedRow + " {selected}")) << r;
    EXPECT_TRUE(r.Has("message: HostWizards finalized")) << r;
    EXPECT_EQ(r.CountStarting("id=\"Test.Command\""), 1) << r;  // after Load, not after Unload
    // The added package shows as loaded although one of its units failed to register, and its row
    // becomes the selected one.
    EXPECT_TRUE(r.Has("[-1] HostFailingRegister | Registration fails in one unit | Yes | " HOSTFAILINGREGISTER_BPL
                      " {selected}"))
        << r;
    EXPECT_EQ(r.CountStarting("message: Package '" HOSTFAILINGREGISTER_BPL "': the registration"), 1) << r;
    // Comes from the last dump: Esc has hidden the dialog, so it does not stand in the way of
    // later tests.
    EXPECT_TRUE(r.Has("visible: 0")) << r;
}

} // namespace
