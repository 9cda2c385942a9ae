// The test executable's global allocation functions: malloc and free, with
// the current TLiveBlocks watch told of every block. They allocate nothing
// themselves.
#include "LiveBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
// Head of this thread's chain of watches, linked through FPrevious. A new watch becomes the head
// and its destructor puts the former one back, so nested watches must end in reverse order of
// their making.
thread_local TLiveBlocks* Current = nullptr;

void* Allocate(std::size_t size)
{
    // malloc(0) may return null, which the next line would take for exhausted memory; one byte is
    // asked for instead, while the watch is still told 0.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    TLiveBlocks::Allocated(block, size);
    return block;
}

void Free(void* block) noexcept
{
    if (!block) return;
    // Forgotten before free, while the pointer's value may still be used.
    TLiveBlocks::Freed(block);
    std::free(block);
}
} // namespace

TLiveBlocks::TLiveBlocks(std::size_t size) : FSize(size), FPrevious(Current) { Current = this; }

TLiveBlocks::~TLiveBlocks() { Current = FPrevious; }

int TLiveBlocks::Count() const
{
    return int(std::count_if(FBlocks.begin(), FBlocks.end(), [](const void* b) { return b != nullptr; }));
}

bool TLiveBlocks::Holds(const void* block) const
{
    return block && std::find(FBlocks.begin(), FBlocks.end(), block) != FBlocks.end();
}

void TLiveBlocks::Allocated(void* block, std::size_t size) noexcept
{
    TLiveBlocks* watch = Current;
    // Only the innermost watch notes a block, and only on an exact match: a watch for 64 bytes
    // ignores a request for 65.
    if (!watch || size != watch->FSize) return;
    // The first null slot is taken, so slots emptied by Freed are used again. With all 256 filled
    // the block goes unnoted, and Count is then only a lower bound.
    const auto free = std::find(watch->FBlocks.begin(), watch->FBlocks.end(), nullptr);
    if (free == watch->FBlocks.end())
        watch->FOverflowed = true;
    else
        *free = block;
}

void TLiveBlocks::Freed(void* block) noexcept
{
    // Goes through the whole chain, since an outer watch may have noted the block before an inner
    // one began.
    for (TLiveBlocks* watch = Current; watch; watch = watch->FPrevious) {
        const auto at = std::find(watch->FBlocks.begin(), watch->FBlocks.end(), block);
        if (at != watch->FBlocks.end()) *at = nullptr;
    }
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow form reports failure as null, so bad_alloc must not leave this noexcept
    // function.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
