/*
 * Keeps a node's text and child list in pieces taken from the tree's pools. A piece goes back with
 * its byte count, which the text works out from its own header and the list from its capacity.
 * Replacing either fills a new piece before the old one is released, so a failed allocation
 * changes nothing.
 */
#include "TreeStorage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

void TNodeText::Assign(TSizedPools& pools, std::string_view text)
{
    char* data = nullptr;
    if (!text.empty()) {
        if (text.size() > std::numeric_limits<std::uint32_t>::max() - HeaderBytes(text.size()))
            throw std::length_error("A tree node's text is too long");
        const auto size = std::uint32_t(text.size());
        const std::size_t header = HeaderBytes(size);
        // 127 characters take 128 bytes; 128 take 133, the marker and four length bytes in front.
        data = static_cast<char*>(pools.Allocate(header + size));
        if (header == 1) {
            data[0] = char(size);
        } else {
            data[0] = char(ShortLength);
            std::memcpy(data + 1, &size, sizeof size);
        }
        std::memcpy(data + header, text.data(), size);
    }
    // Only after the copy, as text may be a view of this node's own old text.
    Release(pools);
    FData = data;
}

void TNodeText::Release(TSizedPools& pools) noexcept
{
    if (!FData) return;
    const std::size_t size = View().size();
    pools.Release(FData, HeaderBytes(size) + size);
    FData = nullptr;
}

void TNodeChildren::Grow(TSizedPools& pools)
{
    // Two at first, then half as many again: most parents have a few
    // children, and the pieces up to eight of them come in steps of one.
    SetCapacity(pools, FCapacity == 0 ? 2 : FCapacity + std::max<std::size_t>(1, FCapacity / 2));
}

void TNodeChildren::SetCapacity(TSizedPools& pools, std::size_t count)
{
    count = std::max<std::size_t>(count, FCount);
    if (count > std::numeric_limits<std::uint32_t>::max() / 4) throw std::bad_alloc();
    // The capacity takes in whatever Usable adds, so Release later gets the same byte count as
    // Allocate.
    const std::size_t bytes = count == 0 ? 0 : TSizedPools::Usable(count * sizeof(TTreeNode*));
    if (bytes == FCapacity * sizeof(TTreeNode*)) return;
    auto** items = bytes == 0 ? nullptr : static_cast<TTreeNode**>(pools.Allocate(bytes));
    std::copy(begin(), end(), items);
    if (FItems) pools.Release(FItems, FCapacity * sizeof(TTreeNode*));
    FItems = items;
    FCapacity = std::uint32_t(bytes / sizeof(TTreeNode*));
}

void TNodeChildren::Erase(std::size_t at, std::size_t count) noexcept
{
    // Erasing 2 at 1 from five children moves the last two down to 1 and 2; the capacity stays.
    std::copy(FItems + at + count, end(), FItems + at);
    FCount -= std::uint32_t(count);
}

void TNodeChildren::Release(TSizedPools& pools) noexcept
{
    if (FItems) pools.Release(FItems, FCapacity * sizeof(TTreeNode*));
    Forget();
}
