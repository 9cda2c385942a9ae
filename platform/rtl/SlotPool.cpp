/*
 * Supplies the slower half of slot allocation: with pooling on, the inline Allocate comes here
 * once no freed slot is left and the current block is used up. Blocks kept by ReleaseAll are
 * entered again in order before a new one is made.
 */
#include "SlotPool.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t FirstBlockBytes = 4 * 1024;
constexpr std::size_t LargestBlockBytes = 64 * 1024;

} // namespace

void* THeapPieces::Allocate(std::size_t bytes)
{
    void* piece = ::operator new(bytes);
    try {
        FPieces.insert(piece);
    } catch (...) {
        ::operator delete(piece);
        throw;
    }
    return piece;
}

void THeapPieces::Release(void* piece) noexcept
{
    FPieces.erase(piece);
    ::operator delete(piece);
}

void THeapPieces::ReleaseAll() noexcept
{
    for (void* piece : FPieces) ::operator delete(piece);
    FPieces.clear();
}

TSlotPool::TSlotPool(std::size_t slotSize) : FSlotSize(std::max(slotSize, sizeof(void*))) {}

TSlotPool::~TSlotPool() { ReleaseAll(); }

void TSlotPool::EnterBlock(std::size_t block) noexcept
{
    FCurrent = block;
    FNext = FBlocks[block].Memory.get();
    FEnd = FNext + FBlocks[block].Slots * FSlotSize;
}

void* TSlotPool::AllocateElsewhere()
{
    if (!Pooled) return FLoose.Allocate(FSlotSize);
    if (FCurrent + 1 < FBlocks.size()) {
        EnterBlock(FCurrent + 1);
    } else {
        // For small slots the blocks take about 4, 8, 16, 32 and then 64 KB each; capping the
        // shift at 8 keeps it from overflowing as blocks add up.
        const std::size_t bytes = std::min(LargestBlockBytes, FirstBlockBytes << std::min<std::size_t>(FBlocks.size(), 8));
        const std::size_t slots = std::max<std::size_t>(1, bytes / FSlotSize);
        FBlocks.push_back({std::make_unique_for_overwrite<std::byte[]>(slots * FSlotSize), slots});
        EnterBlock(FBlocks.size() - 1);
    }
    void* slot = FNext;
    FNext += FSlotSize;
    return slot;
}

void TSlotPool::ReleaseAll() noexcept
{
    FLoose.ReleaseAll();
    // The free list runs through slots that are about to be handed out anew, so keeping it would
    // give one slot out twice.
    FFree = nullptr;
    if (!FBlocks.empty()) EnterBlock(0);
}
