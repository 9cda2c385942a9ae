// The nodes of a tree view: their storage, making them, the index order and
// updates. The node's own operations are in TreeNode.cpp, the lazy text
// order in TreeSorting.cpp, deletion in TreeDeletion.cpp and node ids in
// TreeSlots.cpp.
#include "TreeViews.h"

#include "ClassBuilder.h"
#include "TreeModel.h"

#include <algorithm>
#include <new>

IMPLEMENT_CLASS(TTreeNodes, ComCtrls) {}

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError(Format("List index out of bounds (%d)", index));
}

} // namespace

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

void TTreeNodes::RefuseStranger() { throw EInvalidOperation("The node belongs to another tree view"); }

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

void TTreeNodes::SetChildCapacity(TTreeNode* parent, int count)
{
    CheckOwn(parent);
    (parent ? parent : FRoot.get())->FChildren.SetCapacity(FPieces, std::size_t(std::max(count, 0)));
}

int TTreeNodes::ChildCapacity(const TTreeNode* parent) const
{
    CheckOwn(parent);
    return int((parent ? parent : FRoot.get())->FChildren.capacity());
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
        if (SortedByText() && c.size() > 1 && !parent->FSortPending) MarkUnsorted(parent);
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

void TTreeNodes::EnsureOrder() const
{
    FlushSort();
    if (FOrderValid) return;
    FOrder.clear();
    FOrder.reserve(std::size_t(FCount));
    FAbsoluteIndexes.resize(FSlots.size());
    std::vector<TTreeNode*> stack{FRoot.get()};
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        if (n != FRoot.get()) {
            FAbsoluteIndexes[n->FSlot] = int(FOrder.size());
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
    std::vector<TTreeNode*> nodes, stack;
    AppendSubtree(node, nodes, stack);
    return nodes;
}

void TTreeNodes::AppendSubtree(TTreeNode* node, std::vector<TTreeNode*>& nodes, std::vector<TTreeNode*>& stack)
{
    stack.push_back(node);
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        nodes.push_back(n);
        for (auto c = n->FChildren.rbegin(); c != n->FChildren.rend(); ++c) stack.push_back(*c);
    }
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

