// Goto Object and Go back: a jump from a property to the node of the object
// it holds, and one step back.
#include "PropViewMain.h"

namespace {

TTreeNode* LinkedNode(const TListItem* row) { return row ? static_cast<TTreeNode*>(row->Data()) : nullptr; }

} // namespace

void TPropsView::GotoSourceActionUpdate(TObject*)
{
    GotoSourceAction->SetEnabled(LinkedNode(ListView1->Selected()) != nullptr);
}

void TPropsView::GotoSourceActionExecute(TObject*)
{
    TTreeNode* target = LinkedNode(ListView1->Selected());
    if (!target) return;
    BackNode = TreeView1->Selected();
    target->SetSelected(true);
    target->MakeVisible();
}

void TPropsView::GoBackActionUpdate(TObject*) { GoBackAction->SetEnabled(BackNode != nullptr); }

void TPropsView::GoBackActionExecute(TObject*)
{
    if (!BackNode) return;
    TTreeNode* back = BackNode;
    back->SetSelected(true);
    back->MakeVisible();
    BackNode = nullptr;
}
