// What a tree node keeps of its own in its tree's storage (TSizedPools): its
// text and its list of children. Neither frees itself: the tree gives each
// back when its node goes, or all at once when the tree is cleared.
#pragma once

#include "SizedPools.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

class TTreeNode;

// A text, its length in front of its characters: in one byte below
// ShortLength (most of a tree's texts), else a marker byte and four bytes.
class TNodeText {
public:
    static constexpr std::uint32_t ShortLength = 0x80;

    std::string_view View() const
    {
        if (!FData) return {};
        const auto first = static_cast<unsigned char>(FData[0]);
        if (first < ShortLength) return {FData + 1, first};
        std::uint32_t size;
        std::memcpy(&size, FData + 1, sizeof size);
        return {FData + 1 + sizeof size, size};
    }
    // Raises std::length_error for a text beyond 4 GB, std::bad_alloc when
    // memory runs out; the text is unchanged then.
    void Assign(TSizedPools& pools, std::string_view text);
    void Release(TSizedPools& pools) noexcept;
    // Lets go of the text, its storage given back with the whole tree's.
    void Forget() noexcept { FData = nullptr; }

private:
    // The bytes in front of a text of size characters.
    static std::size_t HeaderBytes(std::size_t size) { return size < ShortLength ? 1 : 1 + sizeof(std::uint32_t); }

    char* FData = nullptr;
};

// Pointers to the children, in their order.
class TNodeChildren {
public:
    TTreeNode** begin() const { return FItems; }
    TTreeNode** end() const { return FItems + FCount; }
    std::reverse_iterator<TTreeNode**> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<TTreeNode**> rend() const { return std::reverse_iterator(begin()); }
    std::size_t size() const { return FCount; }
    std::size_t capacity() const { return FCapacity; }
    bool empty() const { return FCount == 0; }
    TTreeNode* operator[](std::size_t i) const { return FItems[i]; }
    TTreeNode* front() const { return FItems[0]; }
    TTreeNode* back() const { return FItems[FCount - 1]; }

    // Room for one more; raises std::bad_alloc, the list unchanged.
    void MakeRoom(TSizedPools& pools)
    {
        if (FCount == FCapacity) Grow(pools);
    }
    // Room for count in all, never less than there are: more, or what was
    // made room for beyond them given back. Raises std::bad_alloc, the list
    // unchanged.
    void SetCapacity(TSizedPools& pools, std::size_t count);
    // With room made for it.
    void InsertInRoom(std::size_t at, TTreeNode* node) noexcept
    {
        std::copy_backward(FItems + at, end(), end() + 1);
        FItems[at] = node;
        ++FCount;
    }
    // Takes count children out from at on.
    void Erase(std::size_t at, std::size_t count) noexcept;
    // Keeps the first count.
    void Truncate(std::size_t count) noexcept { FCount = std::uint32_t(count); }
    void Release(TSizedPools& pools) noexcept;
    void Forget() noexcept { *this = {}; }

private:
    void Grow(TSizedPools& pools);

    TTreeNode** FItems = nullptr;
    std::uint32_t FCount = 0;
    std::uint32_t FCapacity = 0;
};
