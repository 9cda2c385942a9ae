// Watches the heap for blocks of one size: while a TLiveBlocks lives, every
// block of that size that the global allocator hands out on its thread is
// noted, and forgotten again when it is freed. The expert is a plain object
// from the ordinary allocator, so a watch sized to it tells whether an expert
// made meanwhile is still alive, without anything in the expert to count.
//
//   TLiveBlocks experts(sizeof(TCIDEQuillexExpert));
//   Idequillexexpert::Register();
//   EXPECT_EQ(experts.Count(), 0);
//
// The test executable that uses it replaces the global allocation functions
// (LiveBlocks.cpp).
#pragma once

#include <array>
#include <cstddef>

class TLiveBlocks {
public:
    explicit TLiveBlocks(std::size_t size);
    ~TLiveBlocks();
    TLiveBlocks(const TLiveBlocks&) = delete;
    TLiveBlocks& operator=(const TLiveBlocks&) = delete;

    // Blocks of the size allocated since the watch began and not freed yet.
    int Count() const;
    bool Holds(const void* block) const;
    // More blocks were alive at once than the watch can note.
    bool Overflowed() const { return FOverflowed; }

    // Called by the allocation functions.
    static void Allocated(void* block, std::size_t size) noexcept;
    static void Freed(void* block) noexcept;

private:
    std::size_t FSize;
    std::array<void*, 256> FBlocks{};
    bool FOverflowed = false;
    TLiveBlocks* FPrevious;
};
