// A sequence of trivially copyable values in chunks of a fixed size, for
// tables that grow to hundreds of thousands of entries (a tree's slot table,
// the records of a watcher): growing adds a chunk where a vector would copy
// everything into a buffer twice the size and free the old one, so neither
// the copies nor the freed buffers, left resident in the heap, cost more
// than a chunk. Indexing costs one shift and one mask more than a vector's.
// clear keeps the chunks for what comes next.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

template <class T, std::size_t ChunkBits = 12> class TChunkedVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr std::size_t ChunkSize = std::size_t(1) << ChunkBits;

    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    T& operator[](std::size_t i) { return FChunks[i >> ChunkBits][i & (ChunkSize - 1)]; }
    const T& operator[](std::size_t i) const { return FChunks[i >> ChunkBits][i & (ChunkSize - 1)]; }
    T& back() { return (*this)[FSize - 1]; }
    const T& back() const { return (*this)[FSize - 1]; }

    // Raises std::bad_alloc, the sequence unchanged.
    void push_back(const T& value)
    {
        // The table of chunks grows as a vector does, by doubling: grown by
        // one, it would be copied whole, and a buffer freed, at every chunk.
        // A failure leaves the new chunk freed and the table as it was.
        if (FSize == FChunks.size() * ChunkSize) FChunks.push_back(std::make_unique_for_overwrite<T[]>(ChunkSize));
        (*this)[FSize++] = value;
    }
    void pop_back() noexcept { --FSize; }
    void clear() noexcept { FSize = 0; }

private:
    std::vector<std::unique_ptr<T[]>> FChunks;
    std::size_t FSize = 0;
};
