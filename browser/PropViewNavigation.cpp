// Goto Object and Go back: a jump from a property to the node of the object
// it holds, and one step back. Asked for while other work runs, a jump waits
// for it and then follows the row or node that stands by then.
#include "PropViewMain.h"

void TPropsView::GotoSourceActionUpdate(TObject*)
{
    GotoSourceAction->SetEnabled(FPane->LinkedNode(ListView1->Selected()) != nullptr);
}

void TPropsView::GotoSourceActionExecute(TObject*)
{
    FWork.Ask(TBrowserWork::TKind::Navigate, [this] { GoToLinked(); });
}

void TPropsView::GoToLinked()
{
    TTreeNode* target = FPane->LinkedNode(ListView1->Selected());
    if (!target) return;
    BackNode = TreeView1->Selected();
    target->SetSelected(true);
    target->MakeVisible();
}

void TPropsView::GoBackActionUpdate(TObject*) { GoBackAction->SetEnabled(BackNode && !FTree->Inert(BackNode)); }

void TPropsView::GoBackActionExecute(TObject*) { FWork.Ask(TBrowserWork::TKind::Navigate, [this] { GoBack(); }); }

void TPropsView::GoBack()
{
    if (!BackNode || FTree->Inert(BackNode)) return;
    TTreeNode* back = BackNode;
    back->SetSelected(true);
    back->MakeVisible();
    BackNode = nullptr;
}
