#include "ShownObjects.h"

#include "ComCtrls.h"

#include <stdexcept>

bool TShownObjects::Add(const TObject* object, const TTreeNode* node, bool pinned)
{
    if (FRecords.size() >= MaxRecords) throw std::length_error("Too many nodes show objects");
    // The record first: a watch must never name a record that is not there.
    const std::uint64_t id = node->ItemId();
    FRecords.push_back({std::uint32_t(id), std::uint32_t(id >> 32), 0});
    const auto position = std::uint32_t(FRecords.size());
    std::uint64_t* value;
    try {
        value = &WatchValue(object);
    } catch (...) {
        FRecords.pop_back();
        throw;
    }
    TChain chain = Current(*value);
    // Records of nodes deleted since (a subtree deleted by hand, say) leave
    // the chain here: only a node that stands counts as showing the object.
    if (FNodesDeleted) {
        const TTreeNodes& nodes = *node->Owner();
        if (chain.Pinned != 0 && !NodeOf(nodes, FRecords[chain.Pinned - 1].NodeId())) chain.Pinned = 0;
        while (chain.Last != 0 && !NodeOf(nodes, FRecords[chain.Last - 1].NodeId()))
            chain.Last = FRecords[chain.Last - 1].Previous;
    }
    const bool shownBefore = !chain.Empty();
    if (pinned) {
        // A chain has one pinned node: one pinned before joins the others.
        if (chain.Pinned != 0) {
            FRecords[chain.Pinned - 1].Previous = chain.Last;
            chain.Last = chain.Pinned;
        }
        chain.Pinned = position;
    } else {
        FRecords.back().Previous = chain.Last;
        chain.Last = position;
    }
    *value = Value(chain);
    return shownBefore;
}

void TShownObjects::Clear()
{
    FRecords.clear();
    if (++FGeneration > Generations) {
        // Generation 0 is no tree's: no watch names a record of an earlier tree.
        SetEveryValue(0);
        FGeneration = 1;
    }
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
    if (value >> (2 * PositionBits) != FGeneration) return {};
    return {std::uint32_t(value >> PositionBits) & MaxRecords, std::uint32_t(value) & MaxRecords};
}

void TShownObjects::ObjectEnding(const TObject* object, std::uint64_t value) noexcept
{
    // Objects shown in an earlier tree are told of too (with no nodes): what
    // the browser holds beside the tree (the property list) may be one.
    if (FOnEnd) FOnEnd(object, Current(value));
}
