#include "ShownObjects.h"

#include "ComCtrls.h"

#include <stdexcept>

bool TShownObjects::Add(const TObject* object, const TTreeNode* node, bool pinned)
{
    if (FRecords.size() >= MaxRecords) throw std::length_error("Too many nodes show objects");
    // The record first: a watch must never name a record that is not there.
    const std::uint64_t id = node->ItemId();
    const TRecord fresh{std::uint32_t(id), std::uint32_t(id >> 32), pinned ? PinnedBit : 0};
    FRecords.push_back(fresh);
    const TChain head{std::uint32_t(FRecords.size()), pinned};
    TChain before;
    try {
        before = Current(Watch(object, Value(head)));
    } catch (...) {
        FRecords.pop_back();
        throw;
    }
    // Records of nodes deleted since (a subtree deleted by hand, say) leave
    // the chain here: only a node that stands counts as showing the object.
    TChain live = before;
    if (FNodesDeleted) {
        const TTreeNodes& nodes = *node->Owner();
        while (live.Last != 0 && !NodeOf(nodes, FRecords[live.Last - 1].NodeId()))
            live.Last = FRecords[live.Last - 1].Previous();
        live.Pinned = live.Last != 0 && FRecords[live.Last - 1].Pinned();
    }
    if (!pinned && live.Pinned) {
        // The pinned record moves to the new head, and the new node takes
        // its place behind it; the watch, found again where it was just
        // found, now names a pinned head.
        TRecord pin = FRecords[live.Last - 1];
        FRecords[live.Last - 1] = fresh;
        FRecords[live.Last - 1].SetPrevious(pin.Previous());
        pin.SetPrevious(live.Last);
        FRecords.back() = pin;
        Watch(object, Value({head.Last, true}));
    } else {
        FRecords.back().SetPrevious(live.Last);
    }
    return live.Last != 0;
}

void TShownObjects::Clear()
{
    FRecords.clear();
    ++FGeneration;
    FNodesDeleted = false;
}

void TShownObjects::Release()
{
    StopWatchingAll();
    Clear();
}

TShownObjects::TChain TShownObjects::ChainOf(const TObject* object) const
{
    std::uint64_t value = 0;
    return object && Watches(object, &value) ? Current(value) : TChain{};
}

TTreeNode* TShownObjects::NodeOf(const TTreeNodes& nodes, std::uint64_t id) { return nodes.GetNode(id); }

TShownObjects::TChain TShownObjects::Current(std::uint64_t value) const
{
    if (std::uint32_t(value >> 32) != FGeneration) return {};
    const auto low = std::uint32_t(value);
    return {low & ~PinnedBit, (low & PinnedBit) != 0};
}

void TShownObjects::ObjectEnding(const TObject* object, std::uint64_t value) noexcept
{
    // Objects shown in an earlier tree are told of too (with no nodes): what
    // the browser holds beside the tree (the property list) may be one.
    if (FOnEnd) FOnEnd(object, Current(value));
}
