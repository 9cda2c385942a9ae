// Storage for many objects of one size, made and freed by the hundred
// thousand (a tree's nodes, the records of watched objects): taken from
// blocks of the pool's own, they spare the heap that work and its overhead
// for each allocation, and leave no small long-lived chunks scattered
// among the heap's others. Freed slots are reused first (each holds the
// next free one while it is free, so freeing costs nothing). ReleaseAll frees
// every slot at once, in time linear in the blocks, and keeps the blocks
// for what comes next; they go with the pool. One thread.
//
// Blocks start small and double up to 64 KB, so that a pool of a few
// objects costs a few kilobytes.
//
// Under AddressSanitizer every slot is an allocation of its own, so that an
// object used after its deletion is still caught.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

// Allocations of the heap's own, freed one by one or all at once.
class THeapPieces {
public:
    THeapPieces() = default;
    ~THeapPieces() { ReleaseAll(); }
    THeapPieces(const THeapPieces&) = delete;
    THeapPieces& operator=(const THeapPieces&) = delete;

    // Throws std::bad_alloc.
    void* Allocate(std::size_t bytes);
    void Release(void* piece) noexcept;
    void ReleaseAll() noexcept;

private:
    std::unordered_set<void*> FPieces;
};

class TSlotPool {
public:
    // Whether slots come from the pool's blocks; under AddressSanitizer each
    // is an allocation of its own, and the order of reuse is the heap's.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool Pooled = false;
#else
    static constexpr bool Pooled = true;
#endif
#else
    static constexpr bool Pooled = true;
#endif

    // slotSize: the bytes of one object, a multiple of its alignment (at most
    // the heap's own alignment); a slot takes at least a pointer's.
    explicit TSlotPool(std::size_t slotSize);
    ~TSlotPool();
    TSlotPool(const TSlotPool&) = delete;
    TSlotPool& operator=(const TSlotPool&) = delete;

    // Storage for one object; throws std::bad_alloc. A slot freed before,
    // or the next of the current block, is taken here, in the caller.
    void* Allocate()
    {
        if constexpr (Pooled) {
            if (FFree) {
                void* slot = FFree;
                std::memcpy(&FFree, slot, sizeof FFree);
                // Freed slots lie wherever their objects were: the next one
                // is fetched while this one is used, or each allocation
                // would wait for the slot before it to come in.
                __builtin_prefetch(FFree);
                return slot;
            }
            if (FNext != FEnd) {
                void* slot = FNext;
                FNext += FSlotSize;
                return slot;
            }
        }
        return AllocateElsewhere();
    }
    // Gives back storage that Allocate gave.
    void Release(void* slot) noexcept
    {
        if constexpr (Pooled) {
            std::memcpy(slot, &FFree, sizeof FFree);
            FFree = slot;
        } else {
            FLoose.Release(slot);
        }
    }
    // Gives back every slot: what was stored in them must be over already.
    void ReleaseAll() noexcept;

private:
    struct TBlock {
        std::unique_ptr<std::byte[]> Memory;
        std::size_t Slots;
    };
    void EnterBlock(std::size_t block) noexcept;
    // A slot from the next block, or one of its own under AddressSanitizer.
    void* AllocateElsewhere();

    std::size_t FSlotSize;
    std::vector<TBlock> FBlocks;
    std::size_t FCurrent = 0;  // the block FNext lies in; those after it are unused
    std::byte* FNext = nullptr;  // the unused rest of the current block
    std::byte* FEnd = nullptr;
    void* FFree = nullptr;  // the last slot freed, which holds the one freed before
    THeapPieces FLoose;  // the slots of their own, under AddressSanitizer
};
