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
        if (text.size() > std::numeric_limits<std::uint32_t>::max() - sizeof(std::uint32_t))
            throw std::length_error("A tree node's text is too long");
        const auto size = std::uint32_t(text.size());
        data = static_cast<char*>(pools.Allocate(sizeof size + size));
        std::memcpy(data, &size, sizeof size);
        std::memcpy(data + sizeof size, text.data(), size);
    }
    Release(pools);
    FData = data;
}

void TNodeText::Release(TSizedPools& pools) noexcept
{
    if (!FData) return;
    pools.Release(FData, sizeof(std::uint32_t) + View().size());
    FData = nullptr;
}

void TNodeChildren::MakeRoom(TSizedPools& pools)
{
    if (FCount < FCapacity) return;
    if (FCapacity > std::numeric_limits<std::uint32_t>::max() / 4) throw std::bad_alloc();
    // Two at first, then half as many again: most parents have a few
    // children, and the pieces up to eight of them come in steps of one.
    const std::size_t wanted = FCapacity == 0 ? 2 : FCapacity + std::max<std::size_t>(1, FCapacity / 2);
    const std::size_t bytes = TSizedPools::Usable(wanted * sizeof(TTreeNode*));
    auto** items = static_cast<TTreeNode**>(pools.Allocate(bytes));
    std::copy(begin(), end(), items);
    if (FItems) pools.Release(FItems, FCapacity * sizeof(TTreeNode*));
    FItems = items;
    FCapacity = std::uint32_t(bytes / sizeof(TTreeNode*));
}

void TNodeChildren::InsertInRoom(std::size_t at, TTreeNode* node) noexcept
{
    std::copy_backward(FItems + at, end(), end() + 1);
    FItems[at] = node;
    ++FCount;
}

void TNodeChildren::Erase(std::size_t at, std::size_t count) noexcept
{
    std::copy(FItems + at + count, end(), FItems + at);
    FCount -= std::uint32_t(count);
}

void TNodeChildren::Release(TSizedPools& pools) noexcept
{
    if (FItems) pools.Release(FItems, FCapacity * sizeof(TTreeNode*));
    Forget();
}
