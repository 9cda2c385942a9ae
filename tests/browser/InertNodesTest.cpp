// The inert nodes' ids: every id added is found and no other, whatever the
// order of adding and testing (the table is made by the tests, and grows
// between them), and they come back in the order they were added.
#include "InertNodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(InertNodes, FindsWhatWasAddedInAnyOrderOfAddingAndTesting)
{
    TInertNodes inert;
    EXPECT_FALSE(inert.Contains(0));
    std::vector<std::uint64_t> added;
    // Ids as a tree makes them: slots low, generations high, slot 0 among them.
    for (std::uint64_t i = 0; i < 1000; ++i) {
        const std::uint64_t id = (i % 7) << 32 | (i * 3);
        inert.Add(id);
        added.push_back(id);
        // Tested now and then, so that later additions land in a table made before.
        if (i % 97 == 0 || i == 31 || i == 32) {
            EXPECT_TRUE(inert.Contains(id)) << i;
            EXPECT_FALSE(inert.Contains(id + 1)) << i;
        }
    }
    for (const std::uint64_t id : added) EXPECT_TRUE(inert.Contains(id)) << id;
    for (std::uint64_t i = 0; i < 1000; ++i) EXPECT_FALSE(inert.Contains((i % 7) << 32 | (i * 3 + 1))) << i;
    EXPECT_EQ(inert.Ids(), added);
    inert.Clear();
    EXPECT_TRUE(inert.Empty());
    EXPECT_FALSE(inert.Contains(added.front()));
    inert.Add(added.back());
    EXPECT_TRUE(inert.Contains(added.back()));
    EXPECT_FALSE(inert.Contains(added.front()));
}

} // namespace
