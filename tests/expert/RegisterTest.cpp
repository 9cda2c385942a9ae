// Register hands one expert to the running IDE; when the IDE cannot take
// it, the user is told and no expert is left behind.
#include "IDEQuillexExpert.h"

#include "LiveBlocks.h"
#include "Prompts.h"
#include "TestWizard.h"
#include "WizardServices.h"

#include <gtest/gtest.h>

namespace {

// An IDE whose services object offers no wizard services.
class TBareServices final : public IUnknown {
public:
    // Answers for IUnknown alone, so a request for the wizard services fails with E_NOINTERFACE
    // and leaves the caller a null pointer.
    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (iid != IUnknown::IID) return E_NOINTERFACE;
        *out = this;
        // The pointer handed out carries a reference that the caller must release.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++FCount); }
    ULONG Release() override
    {
        // The new count is kept in a local because FCount may not be read once the object has
        // deleted itself.
        const int count = --FCount;
        if (count == 0) delete this;
        return ULONG(count);
    }

private:
    // Starts at 0: the first AddRef makes it 1, and the Release that brings it back to 0 deletes
    // the object.
    int FCount = 0;
};

// What the running IDE is in each case: nothing published, a bare services object, full services
// with the ID already in use, or full services with the ID free.
enum class TIde { None, WithoutWizardServices, RefusingTheId, Taking };

struct TRegisterCase {
    const char* Name;
    TIde Ide;
};

class Register : public testing::TestWithParam<TRegisterCase> {};

TEST_P(Register, LeavesOneExpertWithTheIDEOrNoneAndAMessage)
{
    const TIde ide = GetParam().Ide;
    TPromptRecorder prompts;
    // Made in every case, even when it is not published, so that its wizard list can be compared
    // before and after.
    const auto services = MakeInterface<TWizardServices>();
    if (ide == TIde::RefusingTheId) {
        // A wizard that has the expert's ID already.
        const auto sameId = MakeInterface<TTestWizard>(TTestWizardSetup{.Id = "QTV_IDEQuillexExpert_1", .Menu = false});
        ASSERT_GE(services->AddWizard(sameId.Get()), 0);
    }
    // Stays null for TIde::None, which leaves no services to be found.
    TInterfacePtr<IUnknown> published;
    if (ide == TIde::WithoutWizardServices) published = MakeInterface<TBareServices>();
    if (ide == TIde::RefusingTheId || ide == TIde::Taking) published = services;
    const TIDEServicesScope scope(published.Get());
    // 1 when the ID is taken beforehand, otherwise 0.
    const std::size_t before = services->Wizards().size();

    // Begun only after the setup, so that none of the blocks allocated for it can be counted as an
    // expert.
    TLiveBlocks experts(sizeof(TCIDEQuillexExpert));
    Idequillexexpert::Register();

    if (ide == TIde::Taking) {
        EXPECT_TRUE(prompts.Requests.empty());
        const auto wizards = services->Wizards();
        ASSERT_EQ(wizards.size(), 1u);
        // The cast shows that the listed wizard is the expert itself. Its address is then looked
        // up in the watch, since a block of the right size could be something else.
        auto* expert = dynamic_cast<TCIDEQuillexExpert*>(wizards[0].Get());
        ASSERT_NE(expert, nullptr);
        EXPECT_EQ(experts.Count(), 1);
        EXPECT_TRUE(experts.Holds(expert)) << "the one expert made";
        EXPECT_EQ(expert->RefCount, 2) << "the IDE's reference and the one just taken to look";
        EXPECT_EQ(expert->View, nullptr);
    } else {
        ASSERT_EQ(prompts.Requests.size(), 1u);
        EXPECT_EQ(prompts.Requests[0].Kind, TPromptKind::Message);
        EXPECT_EQ(prompts.Requests[0].Text, "Expert register Error!");
        EXPECT_EQ(services->Wizards().size(), before);
        EXPECT_EQ(experts.Count(), 0) << "no expert is left alive";
    }
    // After an overflow some blocks would be unnoted, and the counts above would prove nothing.
    EXPECT_FALSE(experts.Overflowed());
}

// The last argument makes each case's Name the end of its test's name.
INSTANTIATE_TEST_SUITE_P(Ides, Register,
                         testing::Values(TRegisterCase{"NoIDERunning", TIde::None},
                                         TRegisterCase{"IDEWithoutWizardServices", TIde::WithoutWizardServices},
                                         TRegisterCase{"IDERefusingTheId", TIde::RefusingTheId},
                                         TRegisterCase{"IDETakingTheExpert", TIde::Taking}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The IDE's own reference is the only one once Register has returned: its
// release is the last.
TEST(RegisterThenRelease, TheIDEsReleaseDestroysTheExpert)
{
    TPromptRecorder prompts;
    const auto services = MakeInterface<TWizardServices>();
    const TIDEServicesScope scope(services.Get());
    TLiveBlocks experts(sizeof(TCIDEQuillexExpert));
    Idequillexexpert::Register();
    // The expert is followed through the watch alone. Taking it from Wizards() would add a
    // reference, and RemoveWizard would no longer release the last one.
    ASSERT_EQ(experts.Count(), 1);
    services->RemoveWizard(0);
    EXPECT_EQ(experts.Count(), 0);
    EXPECT_TRUE(services->Wizards().empty());
}

} // namespace
