// Storage for many small pieces of varying size (a tree's texts and child
// lists), each size class a TSlotPool of its own: up to 64 bytes in steps
// of 8, then four steps to each power of two up to 4 KB (80, 96, 112, 128,
// 160, ...), so that no piece takes more than a quarter again of what it
// asked for; larger pieces are the heap's. Like
// the slot pools, ReleaseAll frees everything at once and keeps the blocks.
// One thread.
#pragma once

#include "SlotPool.h"

#include <array>
#include <bit>
#include <cstddef>

class TSizedPools {
public:
    TSizedPools();
    ~TSizedPools();
    TSizedPools(const TSizedPools&) = delete;
    TSizedPools& operator=(const TSizedPools&) = delete;

    // The bytes a piece of at least bytes really gets, all of them usable.
    static std::size_t Usable(std::size_t bytes) { return bytes > LargestPooled ? bytes : ClassBytes(ClassOf(bytes)); }
    // At least bytes (more than none), aligned for pointers; throws std::bad_alloc.
    void* Allocate(std::size_t bytes)
    {
        if (bytes <= LargestPooled)
            if (TSlotPool* pool = FPools[ClassOf(bytes)].get()) return pool->Allocate();
        return AllocateElsewhere(bytes);
    }
    // Gives back what Allocate(bytes) gave, with the same bytes.
    void Release(void* piece, std::size_t bytes) noexcept
    {
        if (bytes > LargestPooled)
            FLarge.Release(piece);
        else
            FPools[ClassOf(bytes)]->Release(piece);
    }
    void ReleaseAll() noexcept;

private:
    static constexpr std::size_t LargestPooled = 4096;
    static constexpr std::size_t Classes = 8 + 6 * 4;  // 8 .. 64, 80 .. 4096
    static std::size_t ClassOf(std::size_t bytes)
    {
        if (bytes <= 64) return bytes == 0 ? 0 : (bytes - 1) / 8;
        // Above 2^k (k >= 6), in steps of 2^(k-2): 65 .. 80 -> 8, 81 .. 96 -> 9, ...
        const std::size_t k = std::size_t(std::bit_width(bytes - 1)) - 1;
        return 8 + (k - 6) * 4 + ((bytes - 1 - (std::size_t(1) << k)) >> (k - 2));
    }
    static std::size_t ClassBytes(std::size_t cls)
    {
        if (cls < 8) return (cls + 1) * 8;
        const std::size_t k = 6 + (cls - 8) / 4;
        return (std::size_t(1) << k) + ((cls - 8) % 4 + 1) * (std::size_t(1) << (k - 2));
    }
    // A piece of the heap's, or of a size class whose pool is not made yet.
    void* AllocateElsewhere(std::size_t bytes);

    std::array<std::unique_ptr<TSlotPool>, Classes> FPools;
    THeapPieces FLarge;
};
