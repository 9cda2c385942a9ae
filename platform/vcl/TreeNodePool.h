// The storage of one tree's nodes. A tree is cleared and filled again by the
// hundred thousand nodes; taking them from blocks of the tree's own spares
// the heap that work and its overhead for each allocation. Freed slots are
// reused first; the blocks go with the pool.
//
// Under AddressSanitizer every node is an allocation of its own, so that a
// node used after its deletion is still caught.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TTreeNodePool {
public:
    // slotSize: the bytes of one node, a multiple of its alignment (at most
    // the heap's own alignment).
    explicit TTreeNodePool(std::size_t slotSize);
    ~TTreeNodePool();
    TTreeNodePool(const TTreeNodePool&) = delete;
    TTreeNodePool& operator=(const TTreeNodePool&) = delete;

    // Storage for one node; throws std::bad_alloc.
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
