// A scoped flag is put back however the scope ends, and a flag of an object
// freed inside the scope is left alone (the sanitizers see any write).
#include "FlagScope.h"
#include "System.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct THolder : TObject {
    bool Busy = false;
    int Level = 1;
};

TEST(FlagScope, PutsBackWhatTheFlagHeldWhenTheScopeEndsOrThrows)
{
    THolder holder;
    {
        const TFlagScope busy(holder.Busy);
        const TFlagScope level(holder, holder.Level, 7);
        EXPECT_TRUE(holder.Busy);
        EXPECT_EQ(holder.Level, 7);
    }
    EXPECT_FALSE(holder.Busy);
    EXPECT_EQ(holder.Level, 1);
    try {
        const TFlagScope busy(holder, holder.Busy);
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(holder.Busy);
}

TEST(FlagScope, LeavesTheFlagOfAHolderFreedInsideTheScopeAlone)
{
    auto* holder = new THolder;
    bool outside = false;
    {
        const TFlagScope busy(*holder, holder->Busy);
        const TFlagScope other(outside);
        delete holder;
    }
    EXPECT_FALSE(outside);
}

} // namespace
