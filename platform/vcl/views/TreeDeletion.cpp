// Deleting a tree's nodes, one subtree or many at once. The tops of the
// subtrees and their parents are marked; each parent that loses children
// has them taken out in one pass over its children, Qt told in runs of the
// rows it has seen (or of a new structure when the runs are many); then
// each subtree, out of the tree by then, is freed in one walk that needs
// neither recursion nor memory of its own. OnDeletion, and the pending
// sorts, cost a walk before the change only when there are any.
#include "TreeViews.h"

#include "ObjectLife.h"
#include "TreeModel.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

struct TTreeNodes::TDeletion {
    std::vector<TTreeNode*> Tops;  // each marked once, in the order given
    std::vector<TTreeNode*> Seen;  // those whose parents Qt sees
};

namespace {

// Qt is told of so many runs of rows one by one; beyond, of a new structure.
constexpr std::size_t ToldOneByOne = 16;

} // namespace

TTreeNodes::TDeletion TTreeNodes::MarkTops(std::span<TTreeNode* const> nodes)
{
    TDeletion d;
    d.Tops.reserve(nodes.size());
    for (TTreeNode* node : nodes) {
        if (!node || node == FRoot.get()) continue;
        if (node->FOwner != this) {
            Unmark(d.Tops);
            CheckOwn(node);
        }
        if (node->FDoomedTop) continue;  // a repeat
        node->FDoomedTop = true;
        TTreeNode* parent = node->FParent;
        parent->FLosesMany = parent->FLosesChildren;
        parent->FLosesChildren = true;
        d.Tops.push_back(node);
        if (QtSees(parent)) d.Seen.push_back(node);
    }
    return d;
}

void TTreeNodes::Unmark(const std::vector<TTreeNode*>& tops) noexcept
{
    for (TTreeNode* top : tops) top->FDoomedTop = top->FParent->FLosesChildren = top->FParent->FLosesMany = false;
}

std::vector<TTreeNode*> TTreeNodes::MarkDoomed(TDeletion& d) const
{
    // Each subtree is marked as it is walked: a node found marked already is
    // below an earlier top and passed over; a top met in another's subtree,
    // earlier or later, stops being one.
    std::vector<TTreeNode*> marked;
    std::vector<TTreeNode*> doomed;
    std::vector<TTreeNode*> stack;
    try {
        for (TTreeNode* top : d.Tops) {
            stack.push_back(top);
            while (!stack.empty()) {
                TTreeNode* n = stack.back();
                stack.pop_back();
                if (n != top) n->FDoomedTop = false;
                if (n->FDoomed) continue;
                n->FDoomed = true;
                marked.push_back(n);
                for (auto c = n->FChildren.rbegin(); c != n->FChildren.rend(); ++c) stack.push_back(*c);
            }
        }
        doomed.reserve(marked.size());
        stack.reserve(marked.size());
    } catch (...) {
        for (TTreeNode* n : marked) n->FDoomed = false;
        throw;
    }
    const auto untopped = [](const TTreeNode* top) { return !top->FDoomedTop; };
    std::erase_if(d.Tops, untopped);
    std::erase_if(d.Seen, untopped);
    // The subtrees of the tops left are apart: walked again, they give each
    // node after those above it.
    for (TTreeNode* top : d.Tops) AppendSubtree(top, doomed, stack);
    return doomed;
}

bool TTreeNodes::AnnounceDeletion(const std::vector<TTreeNode*>& nodes, std::exception_ptr& failure)
{
    // A handler may run an event loop, and the tree view may go meanwhile.
    const TWeakRef<TCustomTreeView> alive(FOwner);
    for (auto n = nodes.rbegin(); n != nodes.rend() && alive; ++n) {
        try {
            FOwner->Deleting(*n);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    return bool(alive);
}

// Qt must hear of a change among parent's children: it is told of changes
// at all (no update is open) and has seen them. Below a node Qt knows
// nothing of (a collapsed branch it never laid out) a removal costs it
// nothing.
bool TTreeNodes::QtSees(const TTreeNode* parent) const
{
    return !Updating() && (parent->FSeenByView || parent == FRoot.get());
}

std::size_t TTreeNodes::Runs(const std::vector<TTreeNode*>& tops, std::size_t limit)
{
    // A top whose sibling before it stays starts a run.
    std::size_t runs = 0;
    for (const TTreeNode* top : tops) {
        const TTreeNode* parent = top->FParent;
        if (top->FIndex == 0 || !parent->FChildren[std::size_t(top->FIndex - 1)]->FDoomedTop)
            if (++runs > limit) break;
    }
    return runs;
}

void TTreeNodes::TakeOut(TTreeNode* parent, TTreeNode* top, bool told) const
{
    // A parent that loses one child is looked at from that child on.
    const bool one = !parent->FLosesMany;
    const std::size_t from = one ? std::size_t(top->FIndex) : 0;
    parent->FLosesChildren = parent->FLosesMany = false;
    if (told) {
        TakeOutTold(parent, from);
    } else if (one) {
        parent->FChildren.Erase(from, 1);
        ChildrenRenumbered(parent, int(from));
        top->FTakenOut = true;
    } else {
        Compact(parent, from);
    }
}

void TTreeNodes::Compact(TTreeNode* parent, std::size_t from) const
{
    auto& c = parent->FChildren;
    auto kept = c.begin() + from;
    for (auto child = kept; child != c.end(); ++child) {
        if ((*child)->FDoomedTop)
            (*child)->FTakenOut = true;
        else
            *kept++ = *child;
    }
    c.Truncate(std::size_t(kept - c.begin()));
    ChildrenRenumbered(parent, int(from));
}

// From the last run back, so that the rows of the runs before stay as Qt knows them.
void TTreeNodes::TakeOutTold(TTreeNode* parent, std::size_t from) const
{
    auto& c = parent->FChildren;
    for (std::size_t end = c.size(); end > from;) {
        if (!c[end - 1]->FDoomedTop) {
            --end;
            continue;
        }
        std::size_t first = end - 1;
        while (first > from && c[first - 1]->FDoomedTop) --first;
        FOwner->FModel->BeginRemove(parent, int(first), int(end - 1));
        for (std::size_t i = first; i < end; ++i) c[i]->FTakenOut = true;
        c.Erase(first, end - first);
        ChildrenRenumbered(parent, int(first));
        FOwner->FModel->EndRemove();
        end = first;
    }
}

// Children first, each level from its first node: the way down follows the
// first children, the way on a node's parent and place among its siblings.
// The selected node leaves the tree view without a selection. A top met
// below top stops being one and waits, alive, so that its turn finds it
// walked already: later chains the waiting nodes through their parent
// fields, which nothing reads any more.
int TTreeNodes::FreeSubtree(TTreeNode* top, TTreeNode*& later) noexcept
{
    const auto firstLeaf = [](TTreeNode* n) {
        while (n->HasChildren()) n = n->FChildren.front();
        return n;
    };
    int freed = 0;
    TTreeNode* n = firstLeaf(top);
    for (;;) {
        TTreeNode* const parent = n->FParent;
        const auto next = std::size_t(n->FIndex) + 1;
        const bool done = n == top;
        if (n == FOwner->FSelected) FOwner->FSelected = nullptr;
        if (!done && n->FDoomedTop) {
            n->FDoomedTop = false;
            n->FParent = std::exchange(later, n);
        } else {
            UnregisterNode(n);
            FreeNode(n);
            ++freed;
        }
        if (done) return freed;
        n = next < parent->FChildren.size() ? firstLeaf(parent->FChildren[next]) : parent;
    }
}

void TTreeNodes::Delete(TTreeNode* node)
{
    if (node) Delete(std::span(&node, 1));
}

void TTreeNodes::Delete(std::span<TTreeNode* const> nodes)
{
    TDeletion d = MarkTops(nodes);
    std::vector<TTreeNode*>& tops = d.Tops;
    if (tops.empty()) return;
    std::exception_ptr failure;
    std::vector<TTreeNode*> doomed;
    try {
        if (FOwner->OnDeletion || !FUnsorted.empty()) doomed = MarkDoomed(d);
        if (FOwner->OnDeletion) d.Seen.reserve(tops.size());
    } catch (const std::bad_alloc&) {
        Unmark(tops);
        throw;
    }
    if (FOwner->OnDeletion) {
        if (!AnnounceDeletion(doomed, failure)) {
            // The nodes went with their tree view.
            if (failure) std::rethrow_exception(failure);
            return;
        }
        // The handlers may have let Qt lay out more.
        d.Seen.clear();
        for (TTreeNode* top : tops)
            if (QtSees(top->FParent)) d.Seen.push_back(top);
    }
    // The levels waiting for their sort that go leave the list in one pass over it.
    if (std::any_of(doomed.begin(), doomed.end(), [](const TTreeNode* n) { return n->FSortListed; }))
        std::erase_if(FUnsorted, [](const TTreeNode* p) { return p->FDoomed; });

    // Qt hears of the rows it has seen first, while every node stands.
    std::optional<TUpdate> update;
    if (Runs(d.Seen, ToldOneByOne) > ToldOneByOne) {
        update.emplace(*this);
    } else {
        for (TTreeNode* top : d.Seen)
            if (!top->FTakenOut) TakeOut(top->FParent, top, true);
    }
    // Each top's parent loses its doomed children at the top's turn, the
    // first of them; then the top's subtree, out of the tree, is freed.
    const TTreeNode* const selected = FOwner->FSelected;
    int freed = 0;
    TTreeNode* later = nullptr;
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (i + Ahead < tops.size()) Prefetch(tops[i + Ahead]);
        if (i + Ahead / 2 < tops.size()) {
            const TTreeNode* next = tops[i + Ahead / 2];
            Prefetch(next->FParent);
            if (next->HasChildren()) Prefetch(next->FChildren.front());
        }
        TTreeNode* top = tops[i];
        if (!top->FDoomedTop) continue;  // walked below an earlier top
        // Out of the tree with an earlier top's siblings, its parent may
        // have gone since, in an earlier top's subtree.
        if (!top->FTakenOut) TakeOut(top->FParent, top, false);
        freed += FreeSubtree(top, later);
    }
    while (TTreeNode* n = later) {
        later = n->FParent;
        UnregisterNode(n);
        FreeNode(n);
        ++freed;
    }
    FCount -= freed;
    const bool selectionGone = selected && !FOwner->FSelected;
    StructureChanged();
    update.reset();

    if (selectionGone) FOwner->SelectionDeleted();
    if (failure) std::rethrow_exception(failure);
}

void TTreeNodes::Clear()
{
    if (!FRoot->HasChildren()) return;
    std::exception_ptr failure;
    if (FOwner->OnDeletion) {
        std::vector<TTreeNode*> all = Subtree(FRoot.get());
        all.erase(all.begin());  // the hidden root
        if (!AnnounceDeletion(all, failure)) {
            if (failure) std::rethrow_exception(failure);
            return;
        }
    }
    const bool selectionGone = FOwner->FSelected != nullptr;
    FOwner->FSelected = nullptr;
    if (!Updating()) FOwner->FModel->BeginReset();
    DisposeAll();
    FCount = 0;
    FUnsorted.clear();
    if (!Updating()) FOwner->FModel->EndReset();
    StructureChanged();

    if (selectionGone) FOwner->SelectionDeleted();
    if (failure) std::rethrow_exception(failure);
}

// Every node is in the slot table: walking it ends them in the order of
// their memory (see RegisterNode), where a walk of the tree would jump from
// each node to its children. Their texts and lists of children need no
// freeing one by one: the storage gives all of them back at once.
void TTreeNodes::DisposeAll() noexcept
{
    const TTreeNode* root = FRoot.get();
    FRoot->FChildren.Forget();
    for (std::size_t slot = FSlots.size(); slot-- > 0;) {
        TTreeNode* node = FSlots[slot];
        if (!node || node == root) continue;
        node->~TTreeNode();
        FSlots[slot] = nullptr;
        ++FGenerations[slot];
    }
    FPool.ReleaseAll();
    FPieces.ReleaseAll();
    FFreeSlots.clear();
    FFirstUnused = 0;
}
