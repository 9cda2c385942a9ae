#include "SlotPool.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

// Slots of one block: large enough that its allocation is rare, small
// enough that a small pool wastes little.
constexpr std::size_t BlockSlots = 512;

} // namespace

TSlotPool::TSlotPool(std::size_t slotSize) : FSlotSize(slotSize) {}

TSlotPool::~TSlotPool() = default;

void* TSlotPool::Allocate()
{
    if (!Pooled) return ::operator new(FSlotSize);
    if (!FFree.empty()) {
        void* slot = FFree.back();
        FFree.pop_back();
        return slot;
    }
    if (FNext == FEnd) {
        // The free list may grow to every slot: make room for this block's
        // now, so that Release never allocates.
        FFree.reserve((FBlocks.size() + 1) * BlockSlots);
        FBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(BlockSlots * FSlotSize));
        FNext = FBlocks.back().get();
        FEnd = FNext + BlockSlots * FSlotSize;
    }
    void* slot = FNext;
    FNext += FSlotSize;
    return slot;
}

void TSlotPool::Release(void* slot) noexcept
{
    if (!Pooled) {
        ::operator delete(slot);
        return;
    }
    FFree.push_back(slot);
}
