// The objects the object tree shows, watched for their end: for each, the
// nodes that show it. When one ends, its owner is told which nodes showed
// it, without a look at the object, which may be half torn down by then.
//
// Each object's nodes form a chain through the records, headed by the value
// its watch keeps: adding a node, finding an object's nodes and telling of
// an end cost no table by object and no scan of the tree. A new tree starts
// a new generation of records; the objects stay watched, so that showing
// them again costs no new watch.
#pragma once

#include "ChunkedVector.h"
#include "ObjectLife.h"

#include <cstdint>
#include <functional>
#include <vector>

class TObject;
class TTreeNode;
class TTreeNodes;

class TShownObjects final : private TEndWatcher {
public:
    // Where an object's records end; empty for an object not shown.
    struct TChain {
        std::uint32_t Last = 0;  // the last record's position + 1
        bool Empty() const { return Last == 0; }
    };
    // Told when an object shown in this tree or an earlier one ends, with
    // the chain of its nodes in this tree (empty for an earlier one). Must
    // not throw.
    using TEndHandler = std::function<void(const TObject* object, TChain chain)>;

    explicit TShownObjects(TEndHandler onEnd) : FOnEnd(std::move(onEnd)) {}

    // node, just added, shows object (alive). Returns whether an earlier
    // node of this tree that still stands shows it too, in one look-up of
    // the object's watch. A pinned node (a component's node under its
    // owner) stays at the head of the object's chain while later nodes join
    // behind it, so that its look-up reads it first.
    bool Add(const TObject* object, const TTreeNode* node, bool pinned = false);
    // Starts fetching object's watch into the cache: a node for it follows soon.
    static void Prefetch(const TObject* object)
    {
        if (const ObjectLife::TRecord* record = ObjectLife::TRecord::Find(*object)) __builtin_prefetch(record);
    }
    // A new tree: no object is shown.
    void Clear();
    // Nodes of this tree may have been deleted since it was cleared: from
    // now on an earlier node counts only while it stands.
    void NodesDeleted() { FNodesDeleted = true; }
    // Stops watching: nothing is told any more.
    void Release();

    // The chain of a live object.
    TChain ChainOf(const TObject* object) const;
    // The pinned node at the head of chain, while it stands in nodes; else none.
    TTreeNode* PinnedNode(TChain chain, const TTreeNodes& nodes) const
    {
        return chain.Last != 0 && FRecords[chain.Last - 1].Pinned() ? NodeOf(nodes, FRecords[chain.Last - 1].NodeId())
                                                                   : nullptr;
    }
    // Calls f for each node of chain that is still in nodes, the latest
    // first but for a pinned one, which comes first.
    template <class F> void ForEachNode(TChain chain, const TTreeNodes& nodes, F&& f) const
    {
        for (std::uint32_t at = chain.Last; at != 0; at = FRecords[at - 1].Previous())
            if (TTreeNode* node = NodeOf(nodes, FRecords[at - 1].NodeId())) f(node);
    }

private:
    // The node's id in two halves: without the padding a 64-bit member
    // would bring, a record takes 12 bytes rather than 16.
    struct TRecord {
        std::uint32_t IdLow;
        std::uint32_t IdHigh;
        // The object's record before, + 1 (0: none), and in the top bit
        // whether the record is pinned: one word, written at once.
        std::uint32_t Link;
        std::uint64_t NodeId() const { return std::uint64_t(IdHigh) << 32 | IdLow; }
        std::uint32_t Previous() const { return Link & ~PinnedBit; }
        bool Pinned() const { return (Link & PinnedBit) != 0; }
        static constexpr std::uint32_t PinnedBit = std::uint32_t(1) << 31;
        static std::uint32_t LinkOf(std::uint32_t previous, bool pinned) { return previous | (pinned ? PinnedBit : 0); }
    };
    static_assert(sizeof(TRecord) == 12);
    static constexpr std::uint32_t MaxRecords = (std::uint32_t(1) << 31) - 1;
    static TTreeNode* NodeOf(const TTreeNodes& nodes, std::uint64_t id);
    // A watch keeps the generation in its high half and the chain in its low one.
    TChain Current(std::uint64_t value) const;
    void ObjectEnding(const TObject* object, std::uint64_t value) noexcept override;

    TEndHandler FOnEnd;
    TChunkedVector<TRecord> FRecords;
    std::uint32_t FGeneration = 1;
    bool FNodesDeleted = false;
};
