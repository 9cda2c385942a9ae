// The chunked table: what is pushed stays where it was put while the table
// grows across chunks, shrinks from the back and is cleared and filled again,
// against a plain vector doing the same.
#include "ChunkedVector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

struct TEntry {
    std::uint32_t A;
    std::uint64_t B;
};

TEST(ChunkedVector, KeepsWhatIsPutAcrossChunksThroughPopsAndClears)
{
    // Chunks of 16, so that every step below crosses many of them.
    TChunkedVector<TEntry, 4> table;
    std::vector<TEntry> expected;
    std::mt19937 random(11);
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 2'000; ++step) {
            if (!expected.empty() && random() % 4 == 0) {
                ASSERT_EQ(table.back().B, expected.back().B);
                table.pop_back();
                expected.pop_back();
            } else {
                const TEntry entry{std::uint32_t(random()), std::uint64_t(random()) << 32 | std::uint32_t(step)};
                table.push_back(entry);
                expected.push_back(entry);
            }
            if (!expected.empty() && step % 97 == 0) table[expected.size() / 2].A = expected[expected.size() / 2].A = 7;
        }
        ASSERT_EQ(table.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(table[i].A, expected[i].A) << "round " << round << ", entry " << i;
            ASSERT_EQ(table[i].B, expected[i].B) << "round " << round << ", entry " << i;
        }
        table.clear();
        expected.clear();
        EXPECT_TRUE(table.empty());
    }
}

TEST(ChunkedVector, AnEntryKeepsItsAddressWhileTheTableGrows)
{
    TChunkedVector<std::uint32_t, 4> table;
    table.push_back(1);
    const std::uint32_t* first = &table[0];
    for (std::uint32_t i = 2; i <= 1'000; ++i) table.push_back(i);
    EXPECT_EQ(first, &table[0]);
    EXPECT_EQ(*first, 1u);
    EXPECT_EQ(table[999], 1'000u);
}

} // namespace
