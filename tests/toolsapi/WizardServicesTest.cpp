// The IDE's register of wizards.
#include "TestWizard.h"
#include "WizardRecording.h"
#include "WizardServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(WizardServices, KeepsIndicesAndReferencesAsWizardsComeAndGo)
{
    TWizardTally tallyA, tallyB, tallyC;
    int changes = 0;
    const auto services = MakeInterface<TWizardServices>();
    services->OnChange = [&] { ++changes; };
    {
        const auto a = MakeInterface<TTestWizard>(TTestWizardSetup{.Id = "Test.A", .Tally = &tallyA});
        const auto b = MakeInterface<TTestWizard>(TTestWizardSetup{.Id = "Test.B", .Menu = false, .Tally = &tallyB});
        const auto c =
            MakeInterface<TTestWizard>(TTestWizardSetup{.Id = "Test.C", .MenuText = "Command C", .Tally = &tallyC});
        EXPECT_EQ(services->AddWizard(a.Get()), 0);
        EXPECT_EQ(services->AddWizard(b.Get()), 1);
        EXPECT_EQ(a->RefCount(), 2);

        const auto duplicate = MakeInterface<TTestWizard>(TTestWizardSetup{.Id = "Test.A"});
        EXPECT_EQ(services->AddWizard(duplicate.Get()), -1);
        EXPECT_EQ(services->AddWizard(nullptr), -1);
        EXPECT_EQ(duplicate->RefCount(), 1);

        services->RemoveWizard(0);
        EXPECT_EQ(a->RefCount(), 1);
        EXPECT_EQ(services->AddWizard(c.Get()), 2);  // the emptied slot is not reused
        services->RemoveWizard(0);                   // nothing left there
        services->RemoveWizard(7);
        EXPECT_EQ(changes, 4);
    }
    EXPECT_TRUE(tallyA.Destroyed);
    EXPECT_FALSE(tallyB.Destroyed);

    const auto wizards = services->Wizards();
    ASSERT_EQ(wizards.size(), 2u);
    EXPECT_EQ(wizards[0]->GetIDString(), "Test.B");
    const auto menus = services->MenuWizards();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->GetMenuText(), "Command C");

    services->RemoveWizard(2);
    EXPECT_FALSE(tallyC.Destroyed);  // menus still holds it
}

TEST(WizardServices, IsTheServicesObjectRegisterPackageWizardUses)
{
    TWizardTally tally;
    {
        const auto services = MakeInterface<TWizardServices>();
        const TIDEServicesScope ide(services.Get());
        RegisterPackageWizard(MakeInterface<TTestWizard>(TTestWizardSetup{.Tally = &tally}).Get());
        ASSERT_EQ(services->Wizards().size(), 1u);
        EXPECT_FALSE(tally.Destroyed);
    }
    EXPECT_TRUE(tally.Destroyed);  // the register's last Release released its wizards
}

// A wizard whose arrival the IDE cannot take in (its menu cannot be
// rebuilt) is not kept: not in the register, not noted for its package,
// with no reference of the IDE's left on it.
TEST(WizardServices, RegistrationIsAllOrNothing)
{
    const auto services = MakeInterface<TWizardServices>();
    const TIDEServicesScope ide(services.Get());
    bool failing = true;
    int changes = 0;
    services->OnChange = [&] {
        ++changes;
        if (failing) throw std::runtime_error("the menu cannot be rebuilt");
    };
    const auto wizard = MakeInterface<TTestWizard>(TTestWizardSetup{.Id = "Test.Refused"});
    TWizardRecording recording;
    EXPECT_THROW(RegisterPackageWizard(wizard.Get()), std::runtime_error);
    EXPECT_TRUE(services->Wizards().empty());
    EXPECT_TRUE(recording.Take().empty());
    EXPECT_EQ(wizard->RefCount(), 1);
    EXPECT_EQ(changes, 2);  // it came, and it went again

    failing = false;
    RegisterPackageWizard(wizard.Get());  // its ID is free: nothing of the first try is left
    EXPECT_EQ(services->Wizards().size(), 1u);
    EXPECT_EQ(recording.Take().size(), 1u);
    services->RemoveWizard(1);
    EXPECT_EQ(wizard->RefCount(), 1);
}

} // namespace
