// The real package module loaded as the IDE loads it: it registers its one
// wizard, whose command opens the browser over the application, and
// unloading it destroys the expert with its window.
#include "FreeWatch.h"
#include "ScopedShot.h"
#include "VclTest.h"

#include "PackageModule.h"
#include "WizardServices.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// Looks through all forms by class name and gives the first match, or nullptr. The test asks
// before, during and after the command, so a null answer is an expected result and not a failure
// in itself.
TCustomForm* FindBrowser()
{
    for (TCustomForm* form : AllForms())
        if (form->ClassName() == "TPropsView") return form;
    return nullptr;
}

TEST(Package, RegistersOneWizardWhoseWindowGoesWithTheModule)
{
    TPromptRecorder prompts;
    const auto services = MakeInterface<TWizardServices>();
    // The services must be in place before the module is made, because its wizard registers with
    // them while it loads. Being declared earlier, they also outlive the module.
    const TIDEServicesScope ide(services.Get());
    std::vector<AnsiString> messages;
    // The module reports through this lambda, which holds a reference to messages. The vector is
    // declared first so that it is still there when the module reports while unloading.
    auto module = std::make_unique<TPackageModule>(
        IDEQUILLEX5_BPL, TPackageEnvironment{{}, [&](const AnsiString& m) { messages.push_back(m); }});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(module->Manifest().Description, "QTV IDE Quillex Expert");
    ASSERT_EQ(module->Wizards().size(), 1u);
    EXPECT_EQ(module->Wizards()[0].Services.Get(), services.Get());

    // Declared outside the block because it is read after the unload. The block itself ends first,
    // so the wizard list and the scoped answer are gone by the time the module is.
    std::unique_ptr<TFreeWatch> watch;
    {
        const auto wizards = services->MenuWizards();
        ASSERT_EQ(wizards.size(), 1u);
        ASSERT_EQ(services->Wizards().size(), 1u);
        IOTAMenuWizard* wizard = wizards[0].Get();
        EXPECT_EQ(wizard->GetIDString(), "QTV_IDEQuillexExpert_1");
        EXPECT_EQ(wizard->GetName(), "QTV_IDEQuillexExpert");
        EXPECT_EQ(wizard->GetMenuText(), "QTV IDE Quillex Expert");
        EXPECT_EQ(wizard->GetState().Bits(), 0x01u);
        EXPECT_EQ(FindBrowser(), nullptr) << "no window before the command";

        // The user chooses the command; the window is answered from its loop.
        bool shown = false;
        // This has to be set up before Execute, which does not return until the modal window
        // closes. A failed ASSERT in here leaves only the lambda, so the outer test goes on.
        const TScopedShot answer([&] {
            TCustomForm* browser = FindBrowser();
            ASSERT_NE(browser, nullptr);
            // Stays false if the lambda never runs or finds no browser, which the check after
            // Execute then reports.
            shown = browser->Visible() && browser->Modal();
            EXPECT_EQ(browser->GetText(), "\"TApplication* \" : Published Properies");
            ASSERT_TRUE(QTest::qWaitForWindowActive(browser->Widget()));
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_Escape);
        });
        wizard->Execute();
        EXPECT_TRUE(shown);
        TCustomForm* browser = FindBrowser();
        ASSERT_NE(browser, nullptr) << "closing keeps the window";
        EXPECT_FALSE(browser->Visible());
        // The watch starts on the closed but still living window, so that its end can be put down
        // to the unload and not to the closing.
        watch = std::make_unique<TFreeWatch>(browser);
    }
    for (const char* name : {"Initialize", "Finalize", "VclRegister_Idequillexexpert", "Form1", "Form2"})
        EXPECT_NE(module->Symbol(name), nullptr) << name;
    // A symbol gives the address of the variable, not its value, hence the extra level of pointer:
    // propsView must not be null, while what it points to must be.
    auto* const* propsView = static_cast<TCustomForm* const*>(module->Symbol("PropsView"));
    ASSERT_NE(propsView, nullptr) << "the window variable is exported";
    EXPECT_EQ(*propsView, nullptr) << "and never assigned";

    module.reset();
    EXPECT_TRUE(watch->Freed()) << "the expert's destructor freed its window";
    EXPECT_EQ(FindBrowser(), nullptr);
    EXPECT_TRUE(services->Wizards().empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(prompts.Requests.empty());
}

TEST(Package, TheManifestDescribesADesignOnlyPackageThatRequiresVCL50)
{
    const TPackageManifest manifest = ReadPackageManifestFile(IDEQUILLEX5_BPL);
    std::vector<std::uint8_t> description;
    // Builds the text as two bytes a character, low byte first: 'Q' becomes 0x51, 0x00. The 22
    // characters make 44 bytes, and the four zero bytes after them bring the data to the 48
    // checked below.
    for (const char c : std::string_view("QTV IDE Quillex Expert")) description.insert(description.end(), {std::uint8_t(c), 0});
    description.insert(description.end(), {0, 0, 0, 0});
    EXPECT_EQ(manifest.DescriptionData, description);
    EXPECT_EQ(manifest.DescriptionData.size(), 48u);
    EXPECT_EQ(manifest.Description, "QTV IDE Quillex Expert");
    EXPECT_EQ(manifest.Flags, 0x48000003u);
    EXPECT_TRUE(manifest.IsPackageModule());
    EXPECT_TRUE(manifest.IsDesignPackage());
    EXPECT_EQ(manifest.Requires, std::vector<AnsiString>{"VCL50"});
    EXPECT_EQ(manifest.Options, (std::vector<std::uint8_t>{0x30, 0, 0, 0}));

    std::vector<std::string> units;
    for (const TPackageUnit& unit : manifest.Contains) {
        char flags[8];
        std::snprintf(flags, sizeof flags, "%02X", unsigned(unit.Flags));
        // Folds each unit into one string, such as "Windows 0C", so that a mismatch prints
        // readably. A unit with a non-zero hash would gain " hashed"; no expected entry has it, so
        // every hash must be zero.
        units.push_back(unit.Name + " " + flags + (unit.HashCode ? " hashed" : ""));
    }
    // Comparing whole vectors fixes the order of the units as well as their names and flags.
    EXPECT_EQ(units, (std::vector<std::string>{
                         "Sysinit 00", "Windows 0C", "Messages 0C", "Commctrl 0C", "Shellapi 0C", "Regstr 0C",
                         "Wininet 0C", "Urlmon 0C", "Shlobj 0C", "Commdlg 0C", "Dlgs 0C", "Imm 0C", "Richedit 0C",
                         "Winspool 0C", "Plist 00", "Viewtextform 00", "Classinharitanceform 00", "Propviewmain 00",
                         "Idequillexexpert 00", "Idequillex5 00"}));
}

} // namespace
