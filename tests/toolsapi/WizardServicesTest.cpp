// The IDE's register of wizards.
#include "CountedWizard.h"
#include "WizardRecording.h"
#include "WizardServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(WizardServices, KeepsIndicesAndReferencesAsWizardsComeAndGo)
{
    bool destroyedA = false, destroyedB = false, destroyedC = false;
    int changes = 0;
    const auto services = MakeInterface<TWizardServices>();
    services->OnChange = [&] { ++changes; };
    {
        const auto a = MakeInterface<TCountedWizard>(destroyedA, "Test.A");
        const auto b = MakeInterface<TCountedWizard>(destroyedB, "Test.B", false);
        const auto c = MakeInterface<TCountedWizard>(destroyedC, "Test.C");
        EXPECT_EQ(services->AddWizard(a.Get()), 0);
        EXPECT_EQ(services->AddWizard(b.Get()), 1);
        EXPECT_EQ(a->Count, 2);

        bool destroyedDuplicate = false;
        const auto duplicate = MakeInterface<TCountedWizard>(destroyedDuplicate, "Test.A");
        EXPECT_EQ(services->AddWizard(duplicate.Get()), -1);
        EXPECT_EQ(services->AddWizard(nullptr), -1);
        EXPECT_EQ(duplicate->Count, 1);

        services->RemoveWizard(0);
        EXPECT_EQ(a->Count, 1);
        EXPECT_EQ(services->AddWizard(c.Get()), 2);  // the emptied slot is not reused
        services->RemoveWizard(0);                   // nothing left there
        services->RemoveWizard(7);
        EXPECT_EQ(changes, 4);
    }
    EXPECT_TRUE(destroyedA);
    EXPECT_FALSE(destroyedB);

    const auto wizards = services->Wizards();
    ASSERT_EQ(wizards.size(), 2u);
    EXPECT_EQ(wizards[0]->GetIDString(), "Test.B");
    const auto menus = services->MenuWizards();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->GetMenuText(), "Counted Test.C");

    services->RemoveWizard(2);
    EXPECT_FALSE(destroyedC);  // menus still holds it
}

TEST(WizardServices, IsTheServicesObjectRegisterPackageWizardUses)
{
    bool destroyed = false;
    {
        const auto services = MakeInterface<TWizardServices>();
        const TIDEServicesScope ide(services.Get());
        RegisterPackageWizard(MakeInterface<TCountedWizard>(destroyed).Get());
        ASSERT_EQ(services->Wizards().size(), 1u);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);  // the register's last Release released its wizards
}

// A wizard whose arrival the IDE cannot take in (its menu cannot be
// rebuilt) is not kept: not in the register, not noted for its package,
// with no reference of the IDE's left on it.
TEST(WizardServices, RegistrationIsAllOrNothing)
{
    bool destroyed = false;
    const auto services = MakeInterface<TWizardServices>();
    const TIDEServicesScope ide(services.Get());
    bool failing = true;
    int changes = 0;
    services->OnChange = [&] {
        ++changes;
        if (failing) throw std::runtime_error("the menu cannot be rebuilt");
    };
    const auto wizard = MakeInterface<TCountedWizard>(destroyed, "Test.Refused");
    TWizardRecording recording;
    EXPECT_THROW(RegisterPackageWizard(wizard.Get()), std::runtime_error);
    EXPECT_TRUE(services->Wizards().empty());
    EXPECT_TRUE(recording.Take().empty());
    EXPECT_EQ(wizard->Count, 1);
    EXPECT_EQ(changes, 2);  // it came, and it went again

    failing = false;
    RegisterPackageWizard(wizard.Get());  // its ID is free: nothing of the first try is left
    EXPECT_EQ(services->Wizards().size(), 1u);
    EXPECT_EQ(recording.Take().size(), 1u);
    services->RemoveWizard(1);
    EXPECT_EQ(wizard->Count, 1);
}

} // namespace
