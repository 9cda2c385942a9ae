#include "SlotPool.h"

#include <algorithm>
#include <cstring>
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

constexpr std::size_t FirstBlockBytes = 4 * 1024;
constexpr std::size_t LargestBlockBytes = 64 * 1024;

} // namespace

TSlotPool::TSlotPool(std::size_t slotSize) : FSlotSize(std::max(slotSize, sizeof(void*))) {}

TSlotPool::~TSlotPool() { ReleaseAll(); }

void TSlotPool::EnterBlock(std::size_t block) noexcept
{
    FCurrent = block;
    FNext = FBlocks[block].Memory.get();
    FEnd = FNext + FBlocks[block].Slots * FSlotSize;
}

void* TSlotPool::Allocate()
{
    if (!Pooled) {
        void* slot = ::operator new(FSlotSize);
        try {
            FLoose.insert(slot);
        } catch (...) {
            ::operator delete(slot);
            throw;
        }
        return slot;
    }
    if (FFree) {
        void* slot = FFree;
        std::memcpy(&FFree, slot, sizeof FFree);
        return slot;
    }
    if (FNext == FEnd) {
        if (!FBlocks.empty() && FCurrent + 1 < FBlocks.size()) {
            EnterBlock(FCurrent + 1);
        } else {
            const std::size_t bytes = std::min(LargestBlockBytes, FirstBlockBytes << std::min<std::size_t>(FBlocks.size(), 8));
            const std::size_t slots = std::max<std::size_t>(1, bytes / FSlotSize);
            FBlocks.push_back({std::make_unique_for_overwrite<std::byte[]>(slots * FSlotSize), slots});
            EnterBlock(FBlocks.size() - 1);
        }
    }
    void* slot = FNext;
    FNext += FSlotSize;
    return slot;
}

void TSlotPool::Release(void* slot) noexcept
{
    if (!Pooled) {
        FLoose.erase(slot);
        ::operator delete(slot);
        return;
    }
    std::memcpy(slot, &FFree, sizeof FFree);
    FFree = slot;
}

void TSlotPool::ReleaseAll() noexcept
{
    for (void* slot : FLoose) ::operator delete(slot);
    FLoose.clear();
    FFree = nullptr;
    if (!FBlocks.empty()) EnterBlock(0);
}
