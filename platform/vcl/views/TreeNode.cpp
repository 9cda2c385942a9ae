// A node of a tree view: its texts, place, selection, pictures and expansion.
#include "TreeViews.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TTreeNode, ComCtrls) {}

TTreeNode::TTreeNode(TTreeNodeKey, TTreeNodes* owner, TTreeNode* parent, std::string_view text, TObject* data)
    : FOwner(owner), FParent(parent), FData(data)
{
    // The characters lie in the tree's FPieces, so FreeNode has to hand them back to that same
    // pool before the destructor runs. If Assign throws, NewNode returns the node's memory to
    // FPool.
    FText.Assign(owner->FPieces, text);
}

// The tree gives back the node's text and children (TTreeNodes::FreeNode).
TTreeNode::~TTreeNode() = default;

TCustomTreeView* TTreeNode::TreeView() const { return FOwner->Owner(); }

// Top-level nodes hang below the hidden root, which callers see as null; walks up through Parent()
// end there.
TTreeNode* TTreeNode::Parent() const { return FParent == FOwner->FRoot.get() ? nullptr : FParent; }

void TTreeNode::SetText(const AnsiString& text)
{
    if (text == FText.View()) return;
    FText.Assign(FOwner->FPieces, text);
    // In a tree kept in text order a new text can move the node among its siblings; otherwise its
    // row only needs repainting.
    if (FOwner->SortedByText())
        FOwner->NodeTextChanged(this);
    else
        FOwner->NodeChanged(this);
}

TTreeNode* TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    // A pending sort may still move the children, so it runs before a position is read. It leaves
    // their count alone, so the check above holds.
    FOwner->FlushSort();
    return FChildren[std::size_t(index)];
}

TTreeNode* TTreeNode::getFirstChild() const { return HasChildren() ? Item(0) : nullptr; }

TTreeNode* TTreeNode::getNextSibling() const
{
    // Index() flushes the pending sort first, so FChildren below is read in its final order.
    // FParent, unlike Parent(), is the hidden root for a top-level node, which thus finds its
    // siblings too.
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
    // A top-level node gives 0, its children 1.
    for (const TTreeNode* p = Parent(); p; p = p->Parent()) ++level;
    return level;
}

int TTreeNode::AbsoluteIndex() const
{
    FOwner->EnsureOrder();
    // The table goes by slot, not by position; EnsureOrder refills it only after a change has made
    // the order invalid.
    return FOwner->FAbsoluteIndexes[FSlot];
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
    // Leaves are cleared too, since a node that has lost its children can still carry the flag.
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
    // Inside the update QtSees is false, so Qt isn't told of each removal. Taking the last child
    // leaves no sibling to renumber: of three, indexes 2, 1 and 0 go in turn.
    TTreeNodes::TUpdate update(*FOwner);
    while (HasChildren()) FOwner->Delete(FChildren.back());
}
