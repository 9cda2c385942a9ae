// The tests' one wizard: what it answers for, and that its tally tells what
// was done to it, also after its end. Every other add-in test reads it.
#include "TestWizard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Menu chooses the kind of wizard to build, Iid the interface to ask it for, and Answers whether
// it must have it. Name becomes the end of the test's name, so it has to be unique among the rows
// and made of letters, digits or underscores.
struct TQueryCase {
    const char* Name;
    bool Menu;
    GUID Iid;
    bool Answers;
};

class TestWizardQuery : public testing::TestWithParam<TQueryCase> {};

TEST_P(TestWizardQuery, AnswersForItsInterfacesAndCountsOnlyWhatItHandsOut)
{
    const TQueryCase& c = GetParam();
    const auto wizard = MakeInterface<TTestWizard>(TTestWizardSetup{.Menu = c.Menu});
    // Starts as its own address, so that it is not null: the null expected after a refusal then
    // proves that QueryInterface cleared it.
    void* out = &out;
    EXPECT_EQ(wizard->QueryInterface(c.Iid, &out), c.Answers ? S_OK : E_NOINTERFACE);
    // Whichever interface was asked for, the address must be that of the IOTAMenuWizard base, for
    // a plain wizard's IOTAWizard too. The comparison is between untyped pointers, so the inner
    // cast picks the base whose address counts.
    EXPECT_EQ(out, c.Answers ? static_cast<void*>(static_cast<IOTAMenuWizard*>(wizard.Get())) : nullptr);
    // The wizard's own pointer holds one reference. A query that succeeds adds a second, one that
    // is refused must leave the count at 1.
    EXPECT_EQ(wizard->RefCount(), c.Answers ? 2 : 1);
    EXPECT_EQ(wizard->Tally().AddRefs, c.Answers ? 2 : 1);
    // No smart pointer took over the reference the query handed out, so it is given back by hand;
    // otherwise the wizard would never end.
    if (c.Answers) wizard->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Interfaces, TestWizardQuery,
    testing::Values(TQueryCase{"UnknownOfAMenuWizard", true, IUnknown::IID, true},
                    TQueryCase{"NotifierOfAMenuWizard", true, IOTANotifier::IID, true},
                    TQueryCase{"WizardOfAMenuWizard", true, IOTAWizard::IID, true},
                    TQueryCase{"MenuOfAMenuWizard", true, IOTAMenuWizard::IID, true},
                    TQueryCase{"ServicesOfAMenuWizard", true, IOTAWizardServices::IID, false},
                    TQueryCase{"WizardOfAPlainWizard", false, IOTAWizard::IID, true},
                    TQueryCase{"MenuOfAPlainWizard", false, IOTAMenuWizard::IID, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TestWizard, TellsWhatItIsGivenAndTalliesPastItsEnd)
{
    // Both are declared outside the block because the wizard still writes to them while it is
    // destroyed, and they are read after that.
    TWizardTally tally;
    std::vector<std::string> events;
    {
        // The hooks pin down the order inside the wizard: an execution is tallied before OnExecute
        // runs, so the first call logs "execute 1", and Destroyed is set before OnDestroy runs.
        const auto wizard = MakeInterface<TTestWizard>(TTestWizardSetup{
            .Id = "Test.Told",
            .Name = "Told wizard",
            .MenuText = "Told Command",
            .State = TWizardState{wsChecked},
            .OnExecute = [&](TTestWizard& self) { events.push_back("execute " + std::to_string(self.Tally().Executes)); },
            .OnDestroy = [&] { events.push_back(tally.Destroyed ? "destroyed" : "destroyed early"); },
            .Tally = &tally});
        EXPECT_EQ(wizard->GetIDString(), "Test.Told");
        EXPECT_EQ(wizard->GetName(), "Told wizard");
        EXPECT_EQ(wizard->GetMenuText(), "Told Command");
        EXPECT_EQ(wizard->GetState().Bits(), TWizardState{wsChecked}.Bits());
        wizard->Execute();
        wizard->Execute();
        // Takes a second reference beside the one from MakeInterface: two AddRefs, and no Release
        // until the block ends.
        const TInterfacePtr<IOTAWizard> second(wizard.Get());
        EXPECT_EQ(tally.AddRefs, 2);
        EXPECT_EQ(tally.Releases, 0);
        EXPECT_EQ(&wizard->Tally(), &tally);
    }
    EXPECT_EQ(tally.AddRefs, 2);
    EXPECT_EQ(tally.Releases, 2);
    EXPECT_EQ(tally.Executes, 2);
    EXPECT_TRUE(tally.Destroyed);
    EXPECT_EQ(events, (std::vector<std::string>{"execute 1", "execute 2", "destroyed"}));
}

} // namespace
