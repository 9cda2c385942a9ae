// Storage for many objects of one size, made and freed by the hundred
// thousand (a tree's nodes, the records of watched objects): taken from
// blocks of the pool's own, they spare the heap that work and its overhead
// for each allocation, and leave no small long-lived chunks scattered
// among the heap's others. Freed slots are reused first; the blocks go with
// the pool. One thread.
//
// Under AddressSanitizer every slot is an allocation of its own, so that an
// object used after its deletion is still caught.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TSlotPool {
public:
    // slotSize: the bytes of one object, a multiple of its alignment (at most
    // the heap's own alignment).
    explicit TSlotPool(std::size_t slotSize);
    ~TSlotPool();
    TSlotPool(const TSlotPool&) = delete;
    TSlotPool& operator=(const TSlotPool&) = delete;

    // Storage for one object; throws std::bad_alloc.
    void* Allocate();
    // Gives back storage that Allocate gave.
    void Release(void* slot) noexcept;

private:
    std::size_t FSlotSize;
    std::vector<std::unique_ptr<std::byte[]>> FBlocks;
    std::byte* FNext = nullptr;  // the unused rest of the last block
    std::byte* FEnd = nullptr;
    std::vector<void*> FFree;
};
