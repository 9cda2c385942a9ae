/*
 * Adding an id only appends it to a list; the first test afterwards enters the new ids in a
 * linear-probed hash table and searches that.
 */
#include "InertNodes.h"

std::size_t TInertNodes::Home(std::uint64_t id, std::size_t mask)
{
    std::uint64_t h = id * 0x9e3779b97f4a7c15ull;
    return std::size_t(h ^ (h >> 29)) & mask;
}

bool TInertNodes::Contains(std::uint64_t id) const
{
    if (FOrder.empty()) return false;
    Index();
    const std::size_t mask = FTable.size() - 1;
    for (std::size_t at = Home(id, mask);; at = (at + 1) & mask) {
        // Probing ends here for an absent id: a table at most half full has a free slot.
        if (FTable[at] == 0) return false;
        if (FTable[at] == id + 1) return true;
    }
}

void TInertNodes::Add(std::uint64_t id) { FOrder.push_back(id); }

void TInertNodes::Clear()
{
    std::vector<std::uint64_t>().swap(FOrder);
    std::vector<std::uint64_t>().swap(FTable);
    FIndexed = 0;
}

void TInertNodes::Index() const
{
    if (FIndexed == FOrder.size()) return;
    std::size_t size = FTable.empty() ? 64 : FTable.size();
    while (FOrder.size() * 2 > size) size *= 2;
    // A home slot depends on the table's size, so growth enters every id again from the first: the
    // 33rd id takes 64 slots to 128.
    if (size != FTable.size()) {
        FTable.assign(size, 0);
        FIndexed = 0;
    }
    const std::size_t mask = FTable.size() - 1;
    for (; FIndexed < FOrder.size(); ++FIndexed) {
        const std::uint64_t id = FOrder[FIndexed];
        std::size_t at = Home(id, mask);
        while (FTable[at] != 0) at = (at + 1) & mask;
        FTable[at] = id + 1;
    }
}
