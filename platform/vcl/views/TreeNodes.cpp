// The nodes of a tree view: storage, index order, lazy text order, deletion.
#include "TreeViews.h"

#include "ClassBuilder.h"
#include "TreeModel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <unordered_set>

IMPLEMENT_CLASS(TTreeNode, ComCtrls) {}
IMPLEMENT_CLASS(TTreeNodes, ComCtrls) {}

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError(Format("List index out of bounds (%d)", index));
}

bool TextBefore(const TTreeNode* a, const TTreeNode* b)
{
    return CompareText(a->TextView(), b->TextView()) < 0;
}

// The first bytes of a text as CompareText sees them (a to z folded to
// upper case), zeros after its end, and where its node stood. Two keys whose
// bytes differ are in the texts' order; only texts whose first bytes agree
// need comparing whole.
struct TTextKey {
    static constexpr std::size_t Bytes = 24;
    std::array<unsigned char, Bytes> Prefix;
    std::uint32_t Position;
};

TTextKey KeyOf(std::string_view text, std::uint32_t position)
{
    TTextKey key{{}, position};
    const std::size_t n = std::min(text.size(), TTextKey::Bytes);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        key.Prefix[i] = c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
    }
    return key;
}

// A large level is sorted by keys that lie side by side, where comparing the
// nodes themselves would fetch two nodes and their texts, scattered over the
// heap, for every comparison.
void SortByKeys(TNodeChildren& children)
{
    std::vector<TTextKey> keys;
    std::vector<TTreeNode*> sorted;
    try {
        keys.reserve(children.size());
        sorted.reserve(children.size());
    } catch (const std::bad_alloc&) {
        std::stable_sort(children.begin(), children.end(), TextBefore);
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) keys.push_back(KeyOf(children[i]->TextView(), std::uint32_t(i)));
    std::sort(keys.begin(), keys.end(), [&](const TTextKey& a, const TTextKey& b) {
        if (const int c = std::memcmp(a.Prefix.data(), b.Prefix.data(), TTextKey::Bytes)) return c < 0;
        if (const int c = CompareText(children[a.Position]->TextView(), children[b.Position]->TextView())) return c < 0;
        return a.Position < b.Position;  // equal texts keep their order
    });
    for (const TTextKey& key : keys) sorted.push_back(children[key.Position]);
    std::copy(sorted.begin(), sorted.end(), children.begin());
}

// Puts children in text order, equal texts keeping theirs. Most levels hold
// a handful of nodes: those are sorted in place, without a buffer.
void SortByText(TNodeChildren& children)
{
    constexpr std::size_t SmallLevel = 16;
    if (children.size() > SmallLevel) {
        SortByKeys(children);
        return;
    }
    for (auto i = children.begin() + (children.empty() ? 0 : 1); i < children.end(); ++i) {
        TTreeNode* node = *i;
        auto j = i;
        for (; j != children.begin() && TextBefore(node, *(j - 1)); --j) *j = *(j - 1);
        *j = node;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// TTreeNode

TTreeNode::TTreeNode(TTreeNodeKey, TTreeNodes* owner, TTreeNode* parent, std::string_view text, TObject* data)
    : FOwner(owner), FParent(parent), FData(data)
{
    FText.Assign(owner->FPieces, text);
}

// The tree gives back the node's text and children (TTreeNodes::FreeNode).
TTreeNode::~TTreeNode() = default;

TCustomTreeView* TTreeNode::TreeView() const { return FOwner->Owner(); }

TTreeNode* TTreeNode::Parent() const { return FParent == FOwner->FRoot.get() ? nullptr : FParent; }

void TTreeNode::SetText(const AnsiString& text)
{
    if (text == FText.View()) return;
    FText.Assign(FOwner->FPieces, text);
    if (FOwner->SortedByText())
        FOwner->NodeTextChanged(this);
    else
        FOwner->NodeChanged(this);
}

TTreeNode* TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count()) IndexError(index);
    FOwner->FlushSort();
    return FChildren[std::size_t(index)];
}

TTreeNode* TTreeNode::getFirstChild() const { return HasChildren() ? Item(0) : nullptr; }

TTreeNode* TTreeNode::getNextSibling() const
{
    const int next = Index() + 1;
    return next < FParent->Count() ? FParent->FChildren[std::size_t(next)] : nullptr;
}

int TTreeNode::Index() const
{
    FOwner->FlushSort();
    return FIndex;
}

int TTreeNode::Level() const
{
    int level = 0;
    for (const TTreeNode* p = Parent(); p; p = p->Parent()) ++level;
    return level;
}

int TTreeNode::AbsoluteIndex() const
{
    FOwner->EnsureOrder();
    return FAbsoluteIndex;
}

bool TTreeNode::Selected() const { return TreeView()->Selected() == this; }

void TTreeNode::SetSelected(bool selected)
{
    if (selected)
        TreeView()->SetSelected(this);
    else if (Selected())
        TreeView()->SetSelected(nullptr);
}

bool TTreeNode::Focused() const { return Selected() && TreeView()->Focused(); }

void TTreeNode::SetImageIndex(int index)
{
    if (index == FImageIndex) return;
    FImageIndex = index;
    FOwner->NodeChanged(this);
}

void TTreeNode::SetSelectedIndex(int index)
{
    if (index == FSelectedIndex) return;
    FSelectedIndex = index;
    FOwner->NodeChanged(this);
}

void TTreeNode::SetExpanded(bool expanded)
{
    if (expanded)
        Expand(false);
    else
        Collapse(false);
}

void TTreeNode::SetExpandedFlag(bool expanded) { FExpanded = expanded; }

void TTreeNode::Expand(bool recurse)
{
    if (!recurse) {
        if (!HasChildren() || FExpanded) return;
        SetExpandedFlag(true);
        TreeView()->PushExpanded(this);
        return;
    }
    // Many nodes at once: one push of the whole expansion at the end.
    TTreeNodes::TUpdate update(*FOwner);
    for (TTreeNode* n : FOwner->Subtree(this))
        if (n->HasChildren()) n->SetExpandedFlag(true);
    TreeView()->FExpansionPending = true;
}

void TTreeNode::Collapse(bool recurse)
{
    if (!recurse) {
        if (!FExpanded) return;
        FExpanded = false;
        TreeView()->PushExpanded(this);
        return;
    }
    TTreeNodes::TUpdate update(*FOwner);
    for (TTreeNode* n : FOwner->Subtree(this)) n->FExpanded = false;
    TreeView()->FExpansionPending = true;
}

void TTreeNode::MakeVisible()
{
    // The ancestors' flags first; the view is told once, of the path it shows.
    for (TTreeNode* p = Parent(); p; p = p->Parent()) p->SetExpandedFlag(true);
    TreeView()->ScrollTo(this);
}

void TTreeNode::AlphaSort(bool recurse) { FOwner->SortChildren(this, recurse); }

void TTreeNode::Delete() { FOwner->Delete(this); }

void TTreeNode::DeleteChildren()
{
    TTreeNodes::TUpdate update(*FOwner);
    while (HasChildren()) FOwner->Delete(FChildren.back());
}

// ---------------------------------------------------------------------------
// TTreeNodes

TTreeNode* TTreeNodes::NewNode(TTreeNode* parent, std::string_view text, TObject* data)
{
    void* slot = FPool.Allocate();
    try {
        return ::new (slot) TTreeNode(TTreeNodeKey(), this, parent, text, data);
    } catch (...) {
        FPool.Release(slot);
        throw;
    }
}

void TTreeNodes::FreeNode(TTreeNode* node) noexcept
{
    node->FText.Release(FPieces);
    node->FChildren.Release(FPieces);
    node->~TTreeNode();
    FPool.Release(node);
}

TTreeNodes::TTreeNodes(TCustomTreeView* owner)
    : FOwner(owner),
      FPool(sizeof(TTreeNode)),
      FRoot(std::make_unique<TTreeNode>(TTreeNodeKey(), this, nullptr, std::string_view(), nullptr))
{
}

// The tree view is going: the nodes go without OnDeletion and without telling Qt.
TTreeNodes::~TTreeNodes() { DisposeAll(); }

TTreeNode* TTreeNodes::GetNodeFromIndex(int index) const
{
    if (index < 0 || index >= FCount) IndexError(index);
    // A node near the top is reached by walking there: a look-up of the first
    // nodes after a change (the root, its first branch) costs no order of
    // the whole tree.
    constexpr int WalkLimit = 256;
    FlushSort();
    if (!FOrderValid && index < WalkLimit) {
        TTreeNode* node = GetFirstNode();
        for (int i = 0; i < index; ++i) {
            if (node->HasChildren()) {
                node = node->FChildren.front();
                continue;
            }
            while (!node->getNextSibling()) node = node->Parent();
            node = node->getNextSibling();
        }
        return node;
    }
    EnsureOrder();
    return FOrder[std::size_t(index)];
}

TTreeNode* TTreeNodes::GetFirstNode() const { return FRoot->getFirstChild(); }

void TTreeNodes::CheckOwn(const TTreeNode* node) const
{
    if (node && node->FOwner != this) throw EInvalidOperation("The node belongs to another tree view");
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, std::string_view text, TObject* data)
{
    CheckOwn(sibling);
    return InsertNode(sibling ? sibling->FParent : FRoot.get(), text, data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, std::string_view text, TObject* data)
{
    CheckOwn(parent);
    return InsertNode(parent ? parent : FRoot.get(), text, data);
}

bool TTreeNodes::SortedByText() const
{
    const TSortType t = FOwner->SortType();
    return t == stText || t == stBoth;
}

// The last position that keeps parent's children in text order, equal texts
// first: a new node goes after its equals.
int TTreeNodes::SortedPosition(const TTreeNode* parent, std::string_view text) const
{
    const auto& c = parent->FChildren;
    const auto at = std::upper_bound(c.begin(), c.end(), text, [](std::string_view t, const TTreeNode* n) {
        return CompareText(t, n->TextView()) < 0;
    });
    return int(at - c.begin());
}

TTreeNode* TTreeNodes::InsertNode(TTreeNode* parent, std::string_view text, TObject* data)
{
    TTreeNode* node = NewNode(parent, text, data);
    auto& c = parent->FChildren;
    // Room in the slot table and among the siblings first: from there on
    // nothing fails.
    try {
        RegisterNode(node);
        try {
            c.MakeRoom(FPieces);
        } catch (...) {
            UnregisterNode(node);
            throw;
        }
    } catch (...) {
        FreeNode(node);
        throw;
    }
    if (Updating()) {
        // Appended now, put in order once, when the order is needed next.
        node->FIndex = int(c.size());
        c.InsertInRoom(c.size(), node);
        if (SortedByText() && c.size() > 1) MarkUnsorted(parent);
        FUpdates.ResetNeeded();
    } else {
        const int row = SortedByText() ? SortedPosition(parent, node->TextView()) : int(c.size());
        FOwner->FModel->BeginInsert(parent, row);
        c.InsertInRoom(std::size_t(row), node);
        ChildrenRenumbered(parent, row);
        FOwner->FModel->EndInsert();
    }
    ++FCount;
    FOrderValid = false;
    return node;
}

void TTreeNodes::ChildrenRenumbered(const TTreeNode* parent, int from) const
{
    const auto& c = parent->FChildren;
    for (std::size_t i = std::size_t(from); i < c.size(); ++i) c[i]->FIndex = int(i);
}

void TTreeNodes::NodeTextChanged(TTreeNode* node)
{
    TTreeNode* parent = node->FParent;
    if (Updating()) {
        MarkUnsorted(parent);
        FUpdates.ResetNeeded();
        return;
    }
    // The siblings are in order: the node's place is after every other
    // sibling whose text does not sort after its own.
    auto& c = parent->FChildren;
    const int from = node->FIndex;
    int to = 0;
    for (const auto& s : c)
        if (s != node && CompareText(s->TextView(), node->TextView()) <= 0) ++to;
    if (to != from) {
        Reorder([&] {
            const auto at = c.begin();
            if (to > from)
                std::rotate(at + from, at + from + 1, at + to + 1);
            else
                std::rotate(at + to, at + from, at + from + 1);
            ChildrenRenumbered(parent, std::min(from, to));
        });
    }
    NodeChanged(node);
}

template <class F> void TTreeNodes::Reorder(F&& change)
{
    if (Updating()) {
        change();
        FUpdates.ResetNeeded();
    } else {
        FOwner->FModel->BeginReorder();
        change();
        FOwner->FModel->EndReorder();
    }
    FOrderValid = false;
}

void TTreeNodes::SortChildren(TTreeNode* parent, bool recurse)
{
    // A level of a tree kept in text order is in order but for its pending
    // sort: a level sorted as soon as it is complete is sorted while its
    // nodes are still in the caches, and the other levels wait on.
    if (!recurse && SortedByText()) {
        FlushSortOf(parent);
        return;
    }
    FlushSort();
    Reorder([&] {
        // Only nodes with children are visited; a level already in order
        // costs one pass over it.
        std::vector<TTreeNode*> parents{parent};
        while (!parents.empty()) {
            TTreeNode* p = parents.back();
            parents.pop_back();
            auto& c = p->FChildren;
            if (c.size() > 1 && !std::is_sorted(c.begin(), c.end(), TextBefore)) {
                SortByText(c);
                ChildrenRenumbered(p, 0);
            }
            if (!recurse) continue;
            for (const auto& child : c)
                if (child->HasChildren()) parents.push_back(child);
        }
    });
}

void TTreeNodes::MarkUnsorted(TTreeNode* parent)
{
    if (parent->FSortPending) return;
    if (!parent->FSortListed) {
        FUnsorted.push_back(parent);
        parent->FSortListed = true;
    }
    parent->FSortPending = true;
}

// Lazy sorting happens inside updates only, where Qt is told nothing until
// the model is reset; so bringing the order up to date needs no announcement.
void TTreeNodes::FlushSort() const
{
    if (FUnsorted.empty()) return;
    for (TTreeNode* p : FUnsorted) {
        SortPending(p);
        p->FSortListed = false;
    }
    FUnsorted.clear();
}

void TTreeNodes::SortPending(TTreeNode* parent) const
{
    if (!parent->FSortPending) return;
    SortByText(parent->FChildren);
    ChildrenRenumbered(parent, 0);
    parent->FSortPending = false;
    FOrderValid = false;
}

void TTreeNodes::FlushSortOf(TTreeNode* parent)
{
    if (!parent->FSortPending) return;
    SortPending(parent);
    // Levels sorted as they are completed, the deepest first, leave the list
    // from its end; one found further up stays listed until the next flush.
    constexpr std::ptrdiff_t Near = 4;
    const auto from = FUnsorted.end() - std::min<std::ptrdiff_t>(Near, std::ssize(FUnsorted));
    if (const auto it = std::find(from, FUnsorted.end(), parent); it != FUnsorted.end()) {
        FUnsorted.erase(it);
        parent->FSortListed = false;
    }
}

void TTreeNodes::EnsureOrder() const
{
    FlushSort();
    if (FOrderValid) return;
    FOrder.clear();
    FOrder.reserve(std::size_t(FCount));
    std::vector<TTreeNode*> stack{FRoot.get()};
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        if (n != FRoot.get()) {
            n->FAbsoluteIndex = int(FOrder.size());
            FOrder.push_back(n);
        }
        for (auto c = n->FChildren.rbegin(); c != n->FChildren.rend(); ++c) stack.push_back(*c);
    }
    FOrderValid = true;
}

// node and everything below it, node first, each node before its children
// (in the tree's order only when no sort is pending).
std::vector<TTreeNode*> TTreeNodes::Subtree(TTreeNode* node) const
{
    std::vector<TTreeNode*> nodes;
    std::vector<TTreeNode*> stack{node};
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        nodes.push_back(n);
        for (auto c = n->FChildren.rbegin(); c != n->FChildren.rend(); ++c) stack.push_back(*c);
    }
    return nodes;
}

void TTreeNodes::StructureChanged()
{
    FOrderValid = false;
    if (Updating()) FUpdates.ResetNeeded();
}

void TTreeNodes::NodeChanged(const TTreeNode* node)
{
    if (Updating())
        FUpdates.RepaintNeeded();
    else
        FOwner->FModel->NodeChanged(node);
}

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

void TTreeNodes::BeginUpdate()
{
    if (FUpdates.Open()) FOwner->UpdateBegun();
}

void TTreeNodes::EndUpdate()
{
    if (!FUpdates.Close()) return;
    FlushSort();
    const TViewUpdates::TPending pending = FUpdates.TakePending();
    FOwner->UpdateEnded(pending.Reset, pending.Repaint);
}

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

void TTreeNodes::UnregisterNode(const TTreeNode* node)
{
    const std::uint32_t slot = node->FSlot;
    FSlots[slot] = nullptr;
    ++FGenerations[slot];
    FFreeSlots.push_back(slot);
}

TTreeNode* TTreeNodes::NodeFromId(std::uint64_t id) const
{
    const auto slot = std::uint32_t(id);
    if (slot >= FSlots.size() || FGenerations[slot] != std::uint32_t(id >> 32)) return nullptr;
    return FSlots[slot];
}
