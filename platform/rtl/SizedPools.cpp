/*
 * Makes a size class's pool at the first request for it, so an unused class costs one empty
 * pointer; a first 70-byte request, for example, makes the pool of 80-byte slots.
 */
#include "SizedPools.h"

TSizedPools::TSizedPools() = default;

TSizedPools::~TSizedPools() { ReleaseAll(); }

void* TSizedPools::AllocateElsewhere(std::size_t bytes)
{
    if (bytes > LargestPooled) return FLarge.Allocate(bytes);
    const std::size_t cls = ClassOf(bytes);
    std::unique_ptr<TSlotPool>& pool = FPools[cls];
    if (!pool) pool = std::make_unique<TSlotPool>(ClassBytes(cls));
    return pool->Allocate();
}

void TSizedPools::ReleaseAll() noexcept
{
    FLarge.ReleaseAll();
    for (const auto& pool : FPools)
        if (pool) pool->ReleaseAll();
}
