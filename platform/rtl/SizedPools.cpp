/*
 * Routes each request by its byte count alone: up to 4096 bytes to one of 14 slot pools, made on
 * first use, and anything larger to separately tracked heap pieces.
 */
#include "SizedPools.h"

#include <bit>

TSizedPools::TSizedPools() = default;

TSizedPools::~TSizedPools() { ReleaseAll(); }

// Both 57 and 64 bytes give class 7. For 100, bit_width(99) is 7, so 8 + 7 - 7 is class 8, with
// slots of 128.
std::size_t TSizedPools::ClassOf(std::size_t bytes)
{
    if (bytes <= 64) return bytes == 0 ? 0 : (bytes - 1) / 8;
    // 65 .. 128 -> 8, 129 .. 256 -> 9, ...
    return 8 + std::size_t(std::bit_width(bytes - 1)) - 7;
}

std::size_t TSizedPools::ClassBytes(std::size_t cls) { return cls < 8 ? (cls + 1) * 8 : std::size_t(128) << (cls - 8); }

std::size_t TSizedPools::Usable(std::size_t bytes)
{
    return bytes > LargestPooled ? bytes : ClassBytes(ClassOf(bytes));
}

void* TSizedPools::Allocate(std::size_t bytes)
{
    if (bytes > LargestPooled) return FLarge.Allocate(bytes);
    const std::size_t cls = ClassOf(bytes);
    std::unique_ptr<TSlotPool>& pool = FPools[cls];
    if (!pool) pool = std::make_unique<TSlotPool>(ClassBytes(cls));
    return pool->Allocate();
}

void TSizedPools::Release(void* piece, std::size_t bytes) noexcept
{
    if (bytes > LargestPooled) {
        FLarge.Release(piece);
        return;
    }
    // No size is kept with a piece, so another count could pick the wrong pool, or one never made.
    FPools[ClassOf(bytes)]->Release(piece);
}

void TSizedPools::ReleaseAll() noexcept
{
    FLarge.ReleaseAll();
    for (const auto& pool : FPools)
        if (pool) pool->ReleaseAll();
}
