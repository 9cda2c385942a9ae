// Node ids: each node's slot in its tree's table, and the slot's generation,
// so that an id finds its node while it lives and nothing once it is deleted,
// even when its memory serves another node. Slots are reused last freed
// first, and after a Clear from the start, so nodes made one after another
// lie in the order of their slots.
#include "TreeViews.h"

#include <new>

void TTreeNodes::RegisterNode(TTreeNode* node)
{
    std::uint32_t slot;
    if (!FFreeSlots.empty()) {
        slot = FFreeSlots.back();
        FFreeSlots.pop_back();
        FSlots[slot] = node;
    } else if (FFirstUnused < FSlots.size()) {
        slot = FFirstUnused++;
        FSlots[slot] = node;
    } else {
        if (FSlots.size() >= TTreeNode::NoSlot) throw std::bad_alloc();
        slot = std::uint32_t(FSlots.size());
        FGenerations.push_back(0);
        try {
            FSlots.push_back(node);
        } catch (...) {
            FGenerations.pop_back();
            throw;
        }
        FFirstUnused = std::uint32_t(FSlots.size());
    }
    node->FSlot = slot;
}

void TTreeNodes::UnregisterNode(const TTreeNode* node) noexcept
{
    const std::uint32_t slot = node->FSlot;
    FSlots[slot] = nullptr;
    ++FGenerations[slot];
    // Without memory for the list the slot is not used again: it names
    // nothing all the same.
    try {
        FFreeSlots.push_back(slot);
    } catch (const std::bad_alloc&) {
    }
}

TTreeNode* TTreeNodes::NodeFromId(std::uint64_t id) const
{
    const auto slot = std::uint32_t(id);
    if (slot >= FSlots.size() || FGenerations[slot] != std::uint32_t(id >> 32)) return nullptr;
    return FSlots[slot];
}
