// Storage for many small pieces of varying size (a tree's texts and child
// lists), each size class a TSlotPool of its own: up to 64 bytes in steps
// of 8, then powers of two up to 4 KB; larger pieces are the heap's. Like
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
    static std::size_t Usable(std::size_t bytes);
    // At least bytes (more than none), aligned for pointers; throws std::bad_alloc.
    void* Allocate(std::size_t bytes)
    {
        if (bytes <= LargestPooled)
            if (TSlotPool* pool = FPools[ClassOf(bytes)].get()) return pool->Allocate();
        return AllocateElsewhere(bytes);
    }
    // Gives back what Allocate(bytes) gave, with the same bytes.
    void Release(void* piece, std::size_t bytes) noexcept;
    void ReleaseAll() noexcept;

private:
    static constexpr std::size_t LargestPooled = 4096;
    static constexpr std::size_t Classes = 8 + 6;  // 8 .. 64, 128 .. 4096
    static std::size_t ClassOf(std::size_t bytes)
    {
        if (bytes <= 64) return bytes == 0 ? 0 : (bytes - 1) / 8;
        // 65 .. 128 -> 8, 129 .. 256 -> 9, ...
        return 8 + std::size_t(std::bit_width(bytes - 1)) - 7;
    }
    static std::size_t ClassBytes(std::size_t cls) { return cls < 8 ? (cls + 1) * 8 : std::size_t(128) << (cls - 8); }
    // A piece of the heap's, or of a size class whose pool is not made yet.
    void* AllocateElsewhere(std::size_t bytes);

    std::array<std::unique_ptr<TSlotPool>, Classes> FPools;
    THeapPieces FLarge;
};
