// Components destroyed while the browser shows them. The browser asks for
// free notification of every component it puts in the tree; when one goes,
// its nodes go, with the objects that are no components shown beneath them
// (taken as its own) and every other node showing one of those. The pane is
// emptied when it listed any of them, Go back and the pane's links let go
// of the deleted nodes. The notification comes while the component is
// being destroyed: nothing here reads it, or the objects going with it.
#include "PropViewMain.h"

#include <unordered_set>

namespace {

using TNodeSet = std::unordered_set<const TTreeNode*>;

// Calls f for node and every node below it.
template <class F> void ForEachIn(TTreeNode* node, F&& f)
{
    std::vector<TTreeNode*> stack{node};
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        f(n);
        for (int i = 0; i < n->GetCount(); ++i) stack.push_back(n->Item(i));
    }
}

// node is one of nodes, or below one of them.
bool Within(const TTreeNode* node, const TNodeSet& nodes)
{
    for (; node; node = node->GetParent())
        if (nodes.contains(node)) return true;
    return false;
}

} // namespace

void TPropsView::WatchNode(TTreeNode* node)
{
    if (TObject* object = NodeObject(node)) FShown.Add(object, node, dynamic_cast<TComponent*>(object));
}

void TPropsView::WatchShownComponents()
{
    FShown.ForEachComponent([this](TComponent* component) { FreeNotification(component); });
}

void TPropsView::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == opRemove && component) DropShown(component);
}

void TPropsView::DropShown(const TComponent* component)
{
    if (!FShown.Shows(component)) return;

    // What goes: the component and the objects shown beneath its nodes that
    // are no components.
    std::unordered_set<const TObject*> going{component};
    for (TTreeNode* node : FShown.NodesOf(component))
        ForEachIn(node, [&](TTreeNode* n) {
            if (FShown.ShowsNonComponent(n->Data())) going.insert(n->Data());
        });

    // The nodes to delete: each node showing one of them, unless it is below
    // another such node, and the groups that would be left empty.
    TNodeSet targets;
    for (const TObject* object : going)
        for (TTreeNode* node : FShown.NodesOf(object)) targets.insert(node);
    std::vector<TTreeNode*> tops;
    for (const TTreeNode* node : targets)
        if (!Within(node->GetParent(), targets)) tops.push_back(const_cast<TTreeNode*>(node));
    const std::size_t objectTops = tops.size();
    for (std::size_t i = 0; i < objectTops; ++i) {
        TTreeNode* group = tops[i]->GetParent();
        if (!group || group->Data() || targets.contains(group)) continue;
        int left = group->GetCount();
        for (int c = 0; c < group->GetCount(); ++c) left -= targets.contains(group->Item(c));
        if (left == 0) {
            targets.insert(group);
            tops.push_back(group);
        }
    }
    // A group whose children all went replaces them as what is deleted.
    std::erase_if(tops, [&](const TTreeNode* node) { return Within(node->GetParent(), targets); });

    if (Within(BackNode, targets)) BackNode = nullptr;
    if (Within(RootNode, targets)) RootNode = nullptr;
    if (component == RootComponent) RootComponent = nullptr;
    FNodeIndex.Invalidate();

    // The pane lists what the selected node shows: it empties when that
    // node goes or its object does; otherwise its rows stop linking to
    // deleted nodes.
    if (Within(TreeView1->Selected(), targets) || going.contains(PropList->Instance)) {
        ListView1->Items()->Clear();
        PropList->Clear();
    } else {
        TListItems* rows = ListView1->Items();
        for (int i = 0; i < rows->Count(); ++i) {
            TListItem* row = rows->Item(i);
            if (Within(static_cast<const TTreeNode*>(row->Data()), targets)) row->SetData(nullptr);
        }
        ListView1->Invalidate();
    }

    // The selection leaving a deleted node fills nothing.
    struct TDropping {
        bool& Flag;
        ~TDropping() { Flag = false; }
    } dropping{FDropping = true};
    TTreeNodes* nodes = TreeView1->Items();
    for (TTreeNode* top : tops) {
        ForEachIn(top, [&](TTreeNode* n) { FShown.Forget(n); });
        nodes->Delete(top);
    }
}
