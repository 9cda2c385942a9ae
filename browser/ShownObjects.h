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
    // Where an object's records start: the pinned node's record, and the
    // latest of the others, which lead to those before; each a position + 1,
    // 0 for none. Empty for an object not shown.
    struct TChain {
        std::uint32_t Pinned = 0;
        std::uint32_t Last = 0;
        bool Empty() const { return Pinned == 0 && Last == 0; }
    };
    // A watch's value names its tree by a generation of this many; after
    // the last one every watch is set back to no tree.
    static constexpr std::uint32_t Generations = (std::uint32_t(1) << 12) - 1;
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
    // The pinned node of chain, while it stands in nodes; else none.
    TTreeNode* PinnedNode(TChain chain, const TTreeNodes& nodes) const
    {
        return chain.Pinned != 0 ? NodeOf(nodes, FRecords[chain.Pinned - 1].NodeId()) : nullptr;
    }
    // The id of the node at the head of chain (the pinned one, where there
    // is one), whether it stands or not; 0 for an empty chain.
    std::uint64_t HeadId(TChain chain) const { return Head(chain) != 0 ? FRecords[Head(chain) - 1].NodeId() : 0; }
    // Starts fetching the head of chain into the cache: HeadId follows soon.
    void PrefetchHead(TChain chain) const
    {
        if (Head(chain) != 0) __builtin_prefetch(&FRecords[Head(chain) - 1]);
    }
    // Calls f for each node of chain that is still in nodes: the pinned one
    // first, then the others, the latest first.
    template <class F> void ForEachNode(TChain chain, const TTreeNodes& nodes, F&& f) const
    {
        if (chain.Pinned != 0)
            if (TTreeNode* node = NodeOf(nodes, FRecords[chain.Pinned - 1].NodeId())) f(node);
        for (std::uint32_t at = chain.Last; at != 0; at = FRecords[at - 1].Previous)
            if (TTreeNode* node = NodeOf(nodes, FRecords[at - 1].NodeId())) f(node);
    }

private:
    // The node's id in two halves: without the padding a 64-bit member
    // would bring, a record takes 12 bytes rather than 16.
    struct TRecord {
        std::uint32_t IdLow;
        std::uint32_t IdHigh;
        std::uint32_t Previous;  // the object's record before among the unpinned, + 1 (0: none)
        std::uint64_t NodeId() const { return std::uint64_t(IdHigh) << 32 | IdLow; }
    };
    static_assert(sizeof(TRecord) == 12);
    // A record's position + 1 takes 26 bits of a watch, as a tree's node
    // slot does: a tree has fewer nodes.
    static constexpr unsigned PositionBits = 26;
    static constexpr std::uint32_t MaxRecords = (std::uint32_t(1) << PositionBits) - 1;
    static TTreeNode* NodeOf(const TTreeNodes& nodes, std::uint64_t id);
    static std::uint32_t Head(TChain chain) { return chain.Pinned != 0 ? chain.Pinned : chain.Last; }
    // A watch keeps the generation in its top 12 bits, then the chain's
    // pinned record and its latest other: a node joins its object's chain
    // without a read of the records already in it (seldom in the caches).
    std::uint64_t Value(TChain chain) const
    {
        return std::uint64_t(FGeneration) << (2 * PositionBits) | std::uint64_t(chain.Pinned) << PositionBits |
               chain.Last;
    }
    TChain Current(std::uint64_t value) const;
    void ObjectEnding(const TObject* object, std::uint64_t value) noexcept override;

    TEndHandler FOnEnd;
    TChunkedVector<TRecord> FRecords;
    std::uint32_t FGeneration = 1;
    bool FNodesDeleted = false;
};
