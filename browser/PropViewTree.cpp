// The object tree's commands: the rebuild, the view toggles and the drawing
// of reference nodes.
#include "PropViewMain.h"

#include "FailureReport.h"

void TPropsView::RebuildTree()
{
    FWork.Ask(TBrowserWork::TKind::Rebuild, [this] { BuildTree(); });
}

void TPropsView::BuildTree()
{
    // Go back outlives the rebuild when the object it returns to is shown again.
    const TNodeAddress back = AddressOf(BackNode);
    BackNode = nullptr;

    // A failure of any kind ends the build; what was added stays, sorted and
    // expanded, and the failure's text is shown over it once the brackets close.
    TFailureReport failure;
    {
        TTreeNodes* nodes = TreeView1->Items();
        const TTreeNodes::TUpdate treeUpdate(*nodes);
        const TListItems::TUpdate rowsUpdate(*ListView1->Items());
        FPane->ClearRows();
        RootNode = nullptr;
        try {
            RootNode = FTree->Build(RootComponent, TreeOptions());
        } catch (...) {
            failure.Note();
            RootNode = nodes->GetFirstNode();
        }
        if (!RootNode) return;  // the root ended while shown: nothing left to show
        TreeView1->AlphaSort();
        RootNode->Expand(false);
        BackNode = NodeAt(back);
    }
    failure.Show();
}

TObjectTree::TOptions TPropsView::TreeOptions() const
{
    TObjectTree::TOptions options;
    options.Objects = ViewClassesAction->Checked();
    options.Components = ViewComponentsAction->Checked();
    options.Controls = ViewControlsAction->Checked();
    options.Nonames = ViewNonamesAction->Checked();
    return options;
}

void TPropsView::AddBranches(TTreeNode* node, TObject* object)
{
    const TBrowserWork::THold adding(FWork);
    FTree->AddBranches(node, object, TreeOptions());
}

TPropsView::TNodeAddress TPropsView::AddressOf(const TTreeNode* node) const
{
    if (!node || FTree->Inert(node)) return {};
    if (TObject* object = NodeObject(node)) return {object, {}};
    return {NodeObject(node->GetParent()), node->Text()};
}

TTreeNode* TPropsView::NodeAt(const TNodeAddress& address)
{
    TTreeNode* node = FindObjectNode(address.Object);
    if (!node || address.Group.empty()) return node;
    for (int i = 0; i < node->GetCount(); ++i)
        if (node->Item(i)->Text() == address.Group) return node->Item(i);
    return nullptr;
}

void TPropsView::TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState,
                                                 TCustomDrawStage, bool&, bool&)
{
    if (!Node->GetSelected() && IsReferenceNode(Node)) Sender->Canvas()->Font()->SetColor(clNavy);
}

void TPropsView::ViewControlsActionExecute(TObject* Sender)
{
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->Checked());
    RebuildTree();
}
