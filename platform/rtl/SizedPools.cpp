#include "SizedPools.h"

TSizedPools::TSizedPools() = default;

TSizedPools::~TSizedPools() { ReleaseAll(); }

std::size_t TSizedPools::Usable(std::size_t bytes)
{
    return bytes > LargestPooled ? bytes : ClassBytes(ClassOf(bytes));
}

void* TSizedPools::AllocateElsewhere(std::size_t bytes)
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
    FPools[ClassOf(bytes)]->Release(piece);
}

void TSizedPools::ReleaseAll() noexcept
{
    FLarge.ReleaseAll();
    for (const auto& pool : FPools)
        if (pool) pool->ReleaseAll();
}
