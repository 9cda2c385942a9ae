// A Release that throws, met by the scoped interface pointer: passed on by
// Reset, reported by the destructor, never the end of the program.
#include "InterfacePtr.h"
#include "Prompts.h"
#include "TestWizard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Its Release counts, then throws: Release is the object's own code.
class TThrowingRelease final : public TTestWizard {
public:
    using TTestWizard::TTestWizard;
    ULONG Release() override
    {
        TTestWizard::Release();
        throw std::runtime_error("Release refuses");
    }
};

TEST(InterfacePtr, AReleaseThatThrowsEndsNoScope)
{
    TPromptRecorder prompts;
    TWizardTally tally;
    {
        const TInterfacePtr<TThrowingRelease> left = MakeInterface<TThrowingRelease>(TTestWizardSetup{.Tally = &tally});
        TInterfacePtr<TThrowingRelease> reset = left;
        EXPECT_THROW(reset.Reset(), std::runtime_error);  // passed on, and let go of all the same
        EXPECT_FALSE(reset);
        EXPECT_EQ(left->RefCount(), 1);
        EXPECT_TRUE(prompts.Requests.empty());
    }
    EXPECT_TRUE(tally.Destroyed);
    // Left by an exception of its own: the unwinding goes on.
    TWizardTally unwoundTally;
    EXPECT_THROW(
        {
            const TInterfacePtr<TThrowingRelease> unwound =
                MakeInterface<TThrowingRelease>(TTestWizardSetup{.Tally = &unwoundTally});
            throw Exception("leaving");
        },
        Exception);
    EXPECT_TRUE(unwoundTally.Destroyed);
    ASSERT_EQ(prompts.Requests.size(), 2u);
    for (const auto& request : prompts.Requests)
        EXPECT_EQ(request.Text, "Releasing a reference to an add-in object failed: Release refuses");
}

} // namespace
