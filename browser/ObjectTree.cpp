// The object tree's records, look-up and ends; the builder is TreeBuilder.cpp.
#include "ObjectTree.h"

#include "ComCtrls.h"
#include "Controls.h"

#include <algorithm>
#include <vector>

TObjectTree::TObjectTree(TTreeView& view, TBrowserWork& work, TEnded onEnded)
    : FView(view), FWork(work), FOnEnded(std::move(onEnded)),
      FShown([this](const TObject* object, TShownObjects::TChain chain) { ObjectEnded(object, chain); })
{
}

TObjectTree::~TObjectTree() { Release(); }

void TObjectTree::Release() { FShown.Release(); }

bool TObjectTree::Watch(TTreeNode* node, const TObject* object, bool owned)
{
    return FShown.Add(object, node, owned);
}

bool TObjectTree::Inert(const TTreeNode* node) const
{
    return node && !FInert.Empty() && FInert.Contains(node->ItemId());
}

TObject* TObjectTree::ObjectOf(const TTreeNode* node) const { return node ? node->Data() : nullptr; }

TObject* TObjectTree::ObjectOrParentObject(const TTreeNode* node) const
{
    if (!node || Inert(node)) return nullptr;
    if (TObject* object = node->Data()) return object;
    return ObjectOf(node->GetParent());
}

TTreeNode* TObjectTree::OwnerNodeOf(const TTreeNode* node) const
{
    TTreeNode* parent = node->GetParent();
    if (!parent) return nullptr;
    if (ObjectOf(parent)) return parent;
    return parent->GetParent();
}

bool TObjectTree::IsReferenceNode(const TTreeNode* node) const
{
    if (!node->GetParent()) return false;
    const auto* component = ClassCast<TComponent>(ObjectOf(node));
    if (!component) return false;
    const TTreeNode* ownerNode = OwnerNodeOf(node);
    if (!ownerNode) return false;
    return ObjectOf(ownerNode) != component->Owner();
}

namespace {

// a comes before b in the tree's index order.
bool IndexBefore(const TTreeNode* a, const TTreeNode* b)
{
    int da = a->Level();
    int db = b->Level();
    const TTreeNode* x = a;
    const TTreeNode* y = b;
    for (; da > db; --da) x = x->GetParent();
    for (; db > da; --db) y = y->GetParent();
    // One above the other: the one above comes first.
    if (x == y) return y == a && a != b;
    while (x->GetParent() != y->GetParent()) {
        x = x->GetParent();
        y = y->GetParent();
    }
    return x->Index() < y->Index();
}

} // namespace

TTreeNode* TObjectTree::FindObjectNode(const TObject* object) const { return NodeOf(Lookup(object)); }

TObjectTree::TLookup TObjectTree::Lookup(const TObject* object) const
{
    if (!object) return {};
    return {FShown.ChainOf(object), ClassCast<TComponent>(object) != nullptr};
}

void TObjectTree::FindObjectNodes(std::span<const TLookup> lookups, std::span<TTreeNode*> found) const
{
    // Each round reads what the one before fetched and fetches the next
    // link of every look-up: the head record, its node, the node's parent
    // and the parent's parent (an owned component's group and owner, which
    // tell whether it is a reference). The look-ups then find all of it in
    // the caches.
    const TTreeNodes& nodes = *FView.Items();
    const auto fetch = [](const TTreeNode* node) {
        if (node) TTreeNodes::Prefetch(node);
    };
    for (const TLookup& lookup : lookups) FShown.PrefetchHead(lookup.Chain);
    std::vector<const TTreeNode*> reached(lookups.size());
    for (std::size_t i = 0; i < lookups.size(); ++i) {
        const std::uint64_t id = FShown.HeadId(lookups[i].Chain);
        reached[i] = id != 0 ? nodes.GetNode(id) : nullptr;
        fetch(reached[i]);
    }
    for (int up = 0; up < 2; ++up) {
        for (const TTreeNode*& node : reached) {
            if (node) node = node->GetParent();
            fetch(node);
        }
    }
    for (std::size_t i = 0; i < lookups.size(); ++i) found[i] = NodeOf(lookups[i]);
}

// Found among the nodes that show the object rather than by a scan of the
// tree. The records run from the latest node to the first one built.
TTreeNode* TObjectTree::NodeOf(TLookup lookup) const
{
    const TTreeNodes& nodes = *FView.Items();
    const TShownObjects::TChain chain = lookup.Chain;
    TTreeNode* found = nullptr;
    if (!lookup.Component) {
        // The first node built for it is the one its "Objects" group hangs under.
        FShown.ForEachNode(chain, nodes, [&](TTreeNode* node) {
            if (!Inert(node)) found = node;
        });
        return found;
    }
    // Its node under its owner comes before any other node that is no
    // reference, in a sorted tree ("Components" and "Controls" before
    // "Objects"), and stands first in its records.
    if (TTreeNode* owned = FShown.PinnedNode(chain, nodes); owned && !Inert(owned) && !IsReferenceNode(owned))
        return owned;
    FShown.ForEachNode(chain, nodes, [&](TTreeNode* node) {
        if (Inert(node) || IsReferenceNode(node)) return;
        if (!found || IndexBefore(node, found)) found = node;
    });
    return found;
}

void TObjectTree::ObjectEnded(const TObject* object, TShownObjects::TChain chain) noexcept
{
    // Nothing may read the object from here on: its nodes carry none.
    bool setFull = false;
    FShown.ForEachNode(chain, *FView.Items(), [&](TTreeNode* node) {
        // Its nodes carry it, unless they went inert before.
        if (!node->Data() && Inert(node)) return;
        node->SetData(nullptr);
        if (setFull) return;
        try {
            FInert.Add(node->ItemId());
        } catch (...) {
            // Out of memory for the set: the nodes carry nothing all the
            // same; those left out of it stay until the next rebuild.
            setFull = true;
        }
    });
    if (FOnEnded) FOnEnded(object);
    // Removing the nodes is work of its own: what it sets off (a change of
    // selection) waits for it.
    if (!FWork.Busy()) {
        const TBrowserWork::THold dropping(FWork);
    }
}

TTreeNode* TObjectTree::Node(std::uint64_t id) const
{
    TTreeNode* node = FView.Items()->GetNode(id);
    return node && !Inert(node) ? node : nullptr;
}

bool TObjectTree::Settle()
{
    if (FInert.Empty()) return false;
    TTreeNodes& nodes = *FView.Items();
    // A group goes with the last of its children. The inert nodes come in
    // the order of their records, where the nodes one object has in one
    // group follow each other: a run of them that is all of the group's
    // children takes the group in their place, and only the groups left in
    // part are counted across runs (sorted). A parent without an object is
    // a group or inert itself, and then goes all the same.
    std::vector<TTreeNode*> doomed;
    doomed.reserve(FInert.Ids().size());
    std::vector<std::pair<TTreeNode*, int>> partial;
    TTreeNode* group = nullptr;
    std::size_t runStart = 0;
    const auto endRun = [&] {
        if (!group) return;
        const int run = int(doomed.size() - runStart);
        if (run == group->GetCount()) {
            doomed.resize(runStart);
            doomed.push_back(group);
        } else {
            partial.emplace_back(group, run);
        }
    };
    for (const std::uint64_t id : FInert.Ids()) {
        TTreeNode* node = nodes.GetNode(id);
        if (!node) continue;
        TTreeNode* parent = node->GetParent();
        TTreeNode* const nodeGroup = parent && !parent->Data() ? parent : nullptr;
        if (nodeGroup != group || !group) {
            endRun();
            group = nodeGroup;
            runStart = doomed.size();
        }
        doomed.push_back(node);
    }
    endRun();
    std::sort(partial.begin(), partial.end());
    for (auto run = partial.begin(); run != partial.end();) {
        int children = 0;
        auto end = run;
        for (; end != partial.end() && end->first == run->first; ++end) children += end->second;
        if (children == run->first->GetCount()) doomed.push_back(run->first);
        run = end;
    }
    FInert.Clear();
    FShown.NodesDeleted();
    nodes.Delete(doomed);
    return true;
}
