// Deleting a tree's nodes: one subtree or many at once, in time linear in
// the nodes that go, OnDeletion for each, Qt told only of what it has seen,
// and freeing without recursion however deep the tree.
#include "TreeViews.h"

#include "TreeModel.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <vector>

void TTreeNodes::AnnounceDeletion(const std::vector<TTreeNode*>& nodes, std::exception_ptr& failure)
{
    if (!FOwner->OnDeletion) return;
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
        try {
            FOwner->Deleting(*n);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
}

// Qt must hear of a change among parent's children: it is told of changes
// at all (no update is open) and has seen them. Below a node Qt knows
// nothing of (a collapsed branch it never laid out) a removal costs it
// nothing.
bool TTreeNodes::QtSees(const TTreeNode* parent) const
{
    return !Updating() && (parent->FSeenByView || parent == FRoot.get());
}

// Takes node out of its parent's children, told to Qt when announce; the
// tree counts counted fewer nodes from then on.
TTreeNode* TTreeNodes::TakeOut(TTreeNode* node, bool announce, int counted)
{
    TTreeNode* parent = node->FParent;
    const int row = node->FIndex;
    auto& c = parent->FChildren;
    if (announce) FOwner->FModel->BeginRemove(node);
    TTreeNode* taken = c[std::size_t(row)];
    c.Erase(std::size_t(row));
    ChildrenRenumbered(parent, row);
    FCount -= counted;
    if (announce) FOwner->FModel->EndRemove();
    return taken;
}

// One subtree, the common case, without the bookkeeping of many.
void TTreeNodes::Delete(TTreeNode* node)
{
    if (!node || node == FRoot.get()) return;
    CheckOwn(node);
    std::exception_ptr failure;
    const std::vector<TTreeNode*> doomed = Subtree(node);
    AnnounceDeletion(doomed, failure);

    TTreeNode* const selected = FOwner->FSelected;
    const bool selectionGone = selected && std::find(doomed.begin(), doomed.end(), selected) != doomed.end();
    if (selectionGone) FOwner->FSelected = nullptr;

    std::vector<TTreeNode*> gone;
    gone.push_back(TakeOut(node, QtSees(node->FParent), int(doomed.size())));
    StructureChanged();
    ForgetPendingSorts(doomed);
    Dispose(std::move(gone));

    if (selectionGone) FOwner->SelectionDeleted();
    if (failure) std::rethrow_exception(failure);
}

std::vector<TTreeNode*> TTreeNodes::Doom(std::span<TTreeNode* const> nodes, std::vector<TTreeNode*>& tops) const
{
    // Each subtree is marked as it is walked: a node found marked already is
    // below an earlier one and passed over; an earlier top met in a later
    // node's subtree stops being a top, and its subtree is not walked again.
    for (const TTreeNode* node : nodes)
        if (node) CheckOwn(node);
    std::vector<TTreeNode*> doomed;
    std::vector<TTreeNode*> stack;
    for (TTreeNode* node : nodes) {
        if (!node || node == FRoot.get() || node->FDoomed) continue;
        node->FDoomedTop = true;
        tops.push_back(node);
        stack.push_back(node);
        while (!stack.empty()) {
            TTreeNode* n = stack.back();
            stack.pop_back();
            if (n->FDoomed) {
                n->FDoomedTop = false;
                continue;
            }
            n->FDoomed = true;
            doomed.push_back(n);
            for (auto c = n->FChildren.rbegin(); c != n->FChildren.rend(); ++c) stack.push_back(*c);
        }
    }
    std::erase_if(tops, [](const TTreeNode* top) { return !top->FDoomedTop; });
    return doomed;
}

void TTreeNodes::Delete(std::span<TTreeNode* const> nodes)
{
    std::vector<TTreeNode*> tops;
    const std::vector<TTreeNode*> doomed = Doom(nodes, tops);
    if (tops.empty()) return;
    if (tops.size() == 1) {
        for (TTreeNode* n : doomed) n->FDoomed = n->FDoomedTop = false;
        Delete(tops.front());
        return;
    }
    std::exception_ptr failure;
    AnnounceDeletion(doomed, failure);

    const bool selectionGone = FOwner->FSelected && FOwner->FSelected->FDoomed;
    if (selectionGone) FOwner->FSelected = nullptr;

    // Qt is told of the subtrees below nodes it has seen, one by one while
    // they are few, else of a new structure once the update ends; the rest
    // go from each parent's children in one pass over them.
    constexpr std::size_t ToldOneByOne = 16;
    std::vector<TTreeNode*> told;
    std::vector<TTreeNode*> quiet;
    for (TTreeNode* top : tops) (QtSees(top->FParent) ? told : quiet).push_back(top);
    std::optional<TUpdate> update;
    if (told.size() > ToldOneByOne) {
        update.emplace(*this);
        quiet.insert(quiet.end(), told.begin(), told.end());
        told.clear();
    }
    std::vector<TTreeNode*> gone;
    for (TTreeNode* top : told) gone.push_back(TakeOut(top, true, 0));
    std::vector<TTreeNode*> parents;
    for (const TTreeNode* top : quiet) parents.push_back(top->FParent);
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (TTreeNode* parent : parents) {
        auto& c = parent->FChildren;
        auto kept = c.begin();
        for (TTreeNode* child : c) {
            if (child->FDoomedTop)
                gone.push_back(child);
            else
                *kept++ = child;
        }
        c.Truncate(std::size_t(kept - c.begin()));
        ChildrenRenumbered(parent, 0);
    }
    FCount -= int(doomed.size());
    StructureChanged();
    ForgetPendingSorts(doomed);
    Dispose(std::move(gone));
    update.reset();

    if (selectionGone) FOwner->SelectionDeleted();
    if (failure) std::rethrow_exception(failure);
}

// The doomed parents leave the pending sorts in one pass over them.
void TTreeNodes::ForgetPendingSorts(const std::vector<TTreeNode*>& doomed)
{
    std::unordered_set<const TTreeNode*> pending;
    for (const TTreeNode* n : doomed)
        if (n->FSortListed) pending.insert(n);
    if (!pending.empty()) std::erase_if(FUnsorted, [&](const TTreeNode* p) { return pending.contains(p); });
}

void TTreeNodes::Clear()
{
    if (!FRoot->HasChildren()) return;
    std::exception_ptr failure;
    if (FOwner->OnDeletion) {
        std::vector<TTreeNode*> all = Subtree(FRoot.get());
        all.erase(all.begin());  // the hidden root
        AnnounceDeletion(all, failure);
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

// Frees whole subtrees without recursion, so that neither depth nor size
// can exhaust the stack.
void TTreeNodes::Dispose(std::vector<TTreeNode*> tops)
{
    while (!tops.empty()) {
        TTreeNode* n = tops.back();
        tops.pop_back();
        for (TTreeNode* c : n->FChildren) tops.push_back(c);
        UnregisterNode(n);
        FreeNode(n);
    }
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
