#include "ShownObjects.h"

#include "ComCtrls.h"

#include <stdexcept>

bool TShownObjects::Add(const TObject* object, const TTreeNode* node, bool pinned)
{
    if (FRecords.size() >= MaxRecords) throw std::length_error("Too many nodes show objects");
    // The record first: a watch must never name a record that is not there.
    // It is written where it stands, field by field; its link once it is known.
    const std::uint64_t id = node->ItemId();
    TRecord& fresh = FRecords.push_back({});
    fresh.IdLow = std::uint32_t(id);
    fresh.IdHigh = std::uint32_t(id >> 32);
    const auto at = std::uint32_t(FRecords.size());
    TChain before;
    try {
        before = Current(Watch(object, std::uint64_t(FGeneration) << 32 | at));
    } catch (...) {
        FRecords.pop_back();
        throw;
    }
    // Records of nodes deleted since (a subtree deleted by hand, say) leave
    // the chain here: only a node that stands counts as showing the object.
    std::uint32_t live = before.Last;
    if (FNodesDeleted) {
        const TTreeNodes& nodes = *node->Owner();
        while (live != 0 && !NodeOf(nodes, FRecords[live - 1].NodeId())) live = FRecords[live - 1].Previous();
    }
    if (!pinned && live != 0 && FRecords[live - 1].Pinned()) {
        // The pinned record moves to the new head, and the new node takes
        // its place behind it: the watch names the head already.
        TRecord& head = FRecords[live - 1];
        const TRecord pin = head;
        head = {fresh.IdLow, fresh.IdHigh, pin.Previous()};
        fresh = {pin.IdLow, pin.IdHigh, TRecord::LinkOf(live, true)};
    } else {
        fresh.Link = TRecord::LinkOf(live, pinned);
    }
    return live != 0;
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
    return {std::uint32_t(value)};
}

void TShownObjects::ObjectEnding(const TObject* object, std::uint64_t value) noexcept
{
    // Objects shown in an earlier tree are told of too (with no nodes): what
    // the browser holds beside the tree (the property list) may be one.
    if (FOnEnd) FOnEnd(object, Current(value));
}
