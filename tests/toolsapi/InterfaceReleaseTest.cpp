// A Release that throws, met by the scoped interface pointer: passed on by
// Reset, reported by the destructor, never the end of the program.
#include "CountedWizard.h"
#include "InterfacePtr.h"
#include "Prompts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Its Release counts, then throws: Release is the object's own code.
class TThrowingRelease final : public TCountedWizard {
public:
    using TCountedWizard::TCountedWizard;
    ULONG Release() override
    {
        TCountedWizard::Release();
        throw std::runtime_error("Release refuses");
    }
};

TEST(InterfacePtr, AReleaseThatThrowsEndsNoScope)
{
    TPromptRecorder prompts;
    bool destroyed = false;
    {
        const TInterfacePtr<TThrowingRelease> left = MakeInterface<TThrowingRelease>(destroyed);
        TInterfacePtr<TThrowingRelease> reset = left;
        EXPECT_THROW(reset.Reset(), std::runtime_error);  // passed on, and let go of all the same
        EXPECT_FALSE(reset);
        EXPECT_EQ(left->Count, 1);
        EXPECT_TRUE(prompts.Requests.empty());
    }
    EXPECT_TRUE(destroyed);
    // Left by an exception of its own: the unwinding goes on.
    destroyed = false;
    EXPECT_THROW(
        {
            const TInterfacePtr<TThrowingRelease> unwound = MakeInterface<TThrowingRelease>(destroyed);
            throw Exception("leaving");
        },
        Exception);
    EXPECT_TRUE(destroyed);
    ASSERT_EQ(prompts.Requests.size(), 2u);
    for (const auto& request : prompts.Requests)
        EXPECT_EQ(request.Text, "Releasing a reference to an add-in object failed: Release refuses");
}

} // namespace
