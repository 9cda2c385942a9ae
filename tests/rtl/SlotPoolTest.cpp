// The slot pools and the sized pools over them: every piece handed out is
// its own, writable over all its bytes and aligned for pointers, across many
// blocks and after pieces were given back one by one or all at once; without
// AddressSanitizer, given-back storage is what comes out next.
#include "SizedPools.h"
#include "SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr bool Pooled = TSlotPool::Pooled;

#define SKIP_UNLESS_POOLED() \
    if (!Pooled) GTEST_SKIP() << "AddressSanitizer: every piece is the heap's, reused as the heap likes"

// Bytes that differ from piece to piece and along a piece.
std::uint8_t PatternByte(std::size_t piece, std::size_t at) { return std::uint8_t(piece * 131 + at * 7 + 1); }

void Fill(void* p, std::size_t bytes, std::size_t piece)
{
    auto* b = static_cast<std::uint8_t*>(p);
    for (std::size_t i = 0; i < bytes; ++i) b[i] = PatternByte(piece, i);
}

// The first byte that is not the pattern's, or bytes when all are.
std::size_t FirstWrong(const void* p, std::size_t bytes, std::size_t piece)
{
    const auto* b = static_cast<const std::uint8_t*>(p);
    for (std::size_t i = 0; i < bytes; ++i)
        if (b[i] != PatternByte(piece, i)) return i;
    return bytes;
}

bool AlignedForPointers(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % alignof(void*) == 0; }

struct TSlotCase {
    const char* Name;
    std::size_t SlotSize;
    std::size_t Slots;
};

class SlotPoolSizes : public testing::TestWithParam<TSlotCase> {};

// Enough slots for many blocks of every size up to the largest; slots larger
// than a block get a block each.
TEST_P(SlotPoolSizes, SlotsAreDistinctWritableAndAlignedAcrossManyBlocks)
{
    const auto [name, size, count] = GetParam();
    TSlotPool pool(size);
    std::vector<void*> slots;
    for (std::size_t i = 0; i < count; ++i) {
        void* slot = pool.Allocate();
        ASSERT_TRUE(AlignedForPointers(slot)) << "slot " << i;
        Fill(slot, size, i);
        slots.push_back(slot);
    }
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(FirstWrong(slots[i], size, i), size) << "slot " << i << " was overwritten";

    std::vector<void*> sorted = slots;
    std::sort(sorted.begin(), sorted.end(), std::less<>());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_GE(static_cast<std::byte*>(sorted[i]) - static_cast<std::byte*>(sorted[i - 1]), std::ptrdiff_t(size))
            << "two slots overlap";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlotPoolSizes,
                         testing::Values(TSlotCase{"Pointer", sizeof(void*), 30000},
                                         TSlotCase{"TwentyFour", 24, 20000},
                                         TSlotCase{"OddMultipleOfEight", 136, 3000},
                                         TSlotCase{"FirstBlock", 4096, 100},
                                         TSlotCase{"LargerThanAnyBlock", 70000, 12}),
                         [](const testing::TestParamInfo<TSlotCase>& info) { return std::string(info.param.Name); });

// Slots given back at random among live ones: no live slot is ever handed
// out again or written by the pool, whatever the mix of free list and
// fresh blocks, and after a ReleaseAll the same holds from the start.
TEST(SlotPool, LiveSlotsKeepTheirBytesThroughReleasesAndReleaseAll)
{
    constexpr std::size_t size = 40;
    TSlotPool pool(size);
    std::mt19937 random(11);
    struct TLive {
        void* Slot;
        std::size_t Piece;
    };
    std::size_t pieces = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<TLive> live;
        for (int step = 0; step < 20000; ++step) {
            if (!live.empty() && random() % 3 == 0) {
                const std::size_t at = random() % live.size();
                ASSERT_EQ(FirstWrong(live[at].Slot, size, live[at].Piece), size) << "round " << round << " step " << step;
                pool.Release(live[at].Slot);
                live[at] = live.back();
                live.pop_back();
            } else {
                void* slot = pool.Allocate();
                Fill(slot, size, pieces);
                live.push_back({slot, pieces++});
            }
        }
        std::set<void*> distinct;
        for (const TLive& l : live) {
            ASSERT_EQ(FirstWrong(l.Slot, size, l.Piece), size) << "round " << round;
            distinct.insert(l.Slot);
        }
        ASSERT_EQ(distinct.size(), live.size()) << "round " << round << ": a live slot was handed out twice";
        // A free list of thousands at the ReleaseAll, none of it to come out again.
        for (std::size_t i = 0; i < live.size(); i += 2) pool.Release(live[i].Slot);
        pool.ReleaseAll();
    }
}

TEST(SlotPool, AReleasedSlotIsHandedOutBeforeNewOnes)
{
    SKIP_UNLESS_POOLED();
    TSlotPool pool(24);
    std::vector<void*> slots;
    for (int i = 0; i < 10; ++i) slots.push_back(pool.Allocate());
    const std::set<void*> released{slots[2], slots[5], slots[9]};
    for (void* s : released) pool.Release(s);

    std::set<void*> again;
    for (std::size_t i = 0; i < released.size(); ++i) again.insert(pool.Allocate());
    EXPECT_EQ(again, released);
    void* fresh = pool.Allocate();
    EXPECT_EQ(std::count(slots.begin(), slots.end(), fresh), 0) << "the free list is empty: a new slot";
}

// After ReleaseAll the blocks serve again, from the first: the slots handed
// out are those of before, each once, even with slots on the free list at
// the time, and the pool grows past them as before.
TEST(SlotPool, AfterReleaseAllTheSameMemoryIsHandedOutAgain)
{
    SKIP_UNLESS_POOLED();
    constexpr std::size_t size = 24;
    constexpr std::size_t count = 5000;  // several blocks
    TSlotPool pool(size);
    std::vector<void*> before;
    for (std::size_t i = 0; i < count; ++i) before.push_back(pool.Allocate());
    for (std::size_t i = 0; i < count; i += 3) pool.Release(before[i]);

    pool.ReleaseAll();

    const std::set<void*> known(before.begin(), before.end());
    std::set<void*> seen;
    std::vector<void*> after;
    for (std::size_t i = 0; i < count + 1000; ++i) {
        void* slot = pool.Allocate();
        if (i == 0) {
            EXPECT_EQ(slot, before[0]) << "the first slot of the first block";
        }
        if (i < count) {
            ASSERT_TRUE(known.contains(slot)) << "slot " << i << " is new memory";
        }
        ASSERT_TRUE(seen.insert(slot).second) << "slot " << i << " was handed out twice";
        Fill(slot, size, i);
        after.push_back(slot);
    }
    for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ(FirstWrong(after[i], size, i), size) << "slot " << i << " was overwritten";
}

// ReleaseAll on a pool that never gave out a slot, twice, and then use.
TEST(SlotPool, ReleaseAllOfAnEmptyPoolLeavesItUsable)
{
    TSlotPool pool(16);
    pool.ReleaseAll();
    pool.ReleaseAll();
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    EXPECT_NE(a, b);
    Fill(a, 16, 1);
    Fill(b, 16, 2);
    EXPECT_EQ(FirstWrong(a, 16, 1), 16u);
    EXPECT_EQ(FirstWrong(b, 16, 2), 16u);
}

struct TUsableCase {
    std::size_t Bytes;
    std::size_t Usable;
};

TEST(SizedPools, UsableIsTheSizeOfTheClass)
{
    const TUsableCase cases[] = {{1, 8},       {8, 8},       {9, 16},      {16, 16},         {57, 64},
                                 {64, 64},     {65, 80},     {80, 80},     {81, 96},         {113, 128},
                                 {128, 128},   {129, 160},   {200, 224},   {2048, 2048},     {2049, 2560},
                                 {3585, 4096}, {4096, 4096}, {4097, 4097}, {100000, 100000}};
    for (const auto& [bytes, usable] : cases) EXPECT_EQ(TSizedPools::Usable(bytes), usable) << bytes << " bytes";
}

// Sizes at both edges of every kind of class and beyond the largest.
const std::size_t PieceSizes[] = {1,    8,    9,    24,   63,   64,   65,    80,    81,    100,
                                  128,  129,  1000, 2049, 3584, 3585, 4095,  4096,  4097,  10000, 100000};

// Pieces of every size, made in turns so that the classes' blocks mix, each
// written over all its usable bytes.
TEST(SizedPools, PiecesOfEveryClassAreDistinctWritableAndAligned)
{
    TSizedPools pools;
    struct TPiece {
        void* Memory;
        std::size_t Bytes;
    };
    std::vector<TPiece> pieces;
    for (int turn = 0; turn < 60; ++turn)
        for (const std::size_t bytes : PieceSizes) {
            const std::size_t usable = TSizedPools::Usable(bytes);
            void* p = pools.Allocate(bytes);
            ASSERT_TRUE(AlignedForPointers(p)) << bytes << " bytes";
            Fill(p, usable, pieces.size());
            pieces.push_back({p, usable});
        }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        ASSERT_EQ(FirstWrong(pieces[i].Memory, pieces[i].Bytes, i), pieces[i].Bytes)
            << "piece " << i << " of " << pieces[i].Bytes << " bytes was overwritten";

    // Half given back, the rest keeps its bytes and new pieces take no live one.
    std::set<void*> live;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (i % 2 == 0)
            pools.Release(pieces[i].Memory, pieces[i].Bytes);
        else
            live.insert(pieces[i].Memory);
    for (const std::size_t bytes : PieceSizes) {
        void* p = pools.Allocate(bytes);
        EXPECT_FALSE(live.contains(p)) << bytes << " bytes: a live piece handed out";
        Fill(p, TSizedPools::Usable(bytes), 0);
    }
    for (std::size_t i = 1; i < pieces.size(); i += 2)
        ASSERT_EQ(FirstWrong(pieces[i].Memory, pieces[i].Bytes, i), pieces[i].Bytes) << "piece " << i;
}

// Another size of the same class gets the piece given back; a piece of
// another class does not.
TEST(SizedPools, AReleasedPieceServesTheNextAllocationOfItsClass)
{
    SKIP_UNLESS_POOLED();
    struct TCase {
        std::size_t Released, Next, OtherClass;
    };
    const TCase cases[] = {{20, 17, 25}, {8, 1, 9}, {100, 112, 96}, {129, 160, 128}, {3000, 2600, 2560},
                          {4096, 4000, 3584}};
    for (const auto& [released, next, other] : cases) {
        TSizedPools pools;
        void* p = pools.Allocate(released);
        pools.Release(p, released);
        void* o = pools.Allocate(other);
        EXPECT_NE(o, p) << other << " bytes took the piece of " << released;
        EXPECT_EQ(pools.Allocate(next), p) << next << " bytes after " << released << " were released";
    }
}

// A ReleaseAll gives back the large pieces too (the leak checker of the
// sanitized build sees any kept), and the pooled ones come out again.
TEST(SizedPools, ReleaseAllFreesLargePiecesAndReusesPooledOnes)
{
    TSizedPools pools;
    std::set<void*> pooledBefore;
    for (int round = 0; round < 3; ++round) {
        std::set<void*> pooled;
        for (int turn = 0; turn < 20; ++turn)
            for (const std::size_t bytes : PieceSizes) {
                void* p = pools.Allocate(bytes);
                Fill(p, TSizedPools::Usable(bytes), std::size_t(turn));
                if (bytes <= 4096) pooled.insert(p);
            }
        if (Pooled && round > 0) {
            EXPECT_TRUE(std::includes(pooledBefore.begin(), pooledBefore.end(), pooled.begin(), pooled.end()))
                << "round " << round << ": pooled pieces from new blocks after a ReleaseAll";
        }
        pooledBefore = pooled;
        pools.ReleaseAll();
    }
    // Large pieces left for the destructor.
    for (int i = 0; i < 5; ++i) Fill(pools.Allocate(50000), 50000, std::size_t(i));
}

} // namespace
