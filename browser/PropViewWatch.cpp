// Objects that end while the browser shows them, whatever their class and
// whenever it happens: in a property reader, an event handler, a timer, a
// modal window's loop. Every object put in the tree is watched; when one
// ends, exactly the nodes that show it go (with their subtrees, and the
// groups they leave empty), found through the shown-object records in time
// linear in the nodes that go. The pane, its links and Go back let go of
// what went. Nothing here reads the object that ends.
#include "PropViewMain.h"

#include "FlagScope.h"

#include <algorithm>

bool TPropsView::WatchNode(TTreeNode* node, bool reference)
{
    TObject* object = NodeObject(node);
    return object && FShown.Add(object, node, !reference);
}

void TPropsView::ObjectEnded(const TObject* object, TShownObjects::TChain chain)
{
    // The build holds nodes and objects on its work stack: what ended waits
    // for it, and it passes over the levels of what ended.
    if (FBuilding) {
        FEndedMeanwhile.push_back({object, chain});
        return;
    }
    try {
        DropNodes(object, chain);
    } catch (...) {
        // Deleting nodes fails only when memory runs out; the nodes stay,
        // and the tree view finds nothing under them on its next look.
    }
}

bool TPropsView::EndedMeanwhile(const TObject* object) const
{
    for (const TEnded& ended : FEndedMeanwhile)
        if (ended.Object == object) return true;
    return false;
}

void TPropsView::DropNodes(const TObject* object, TShownObjects::TChain chain)
{
    if (object == RootComponent) RootComponent = nullptr;
    if (object == PropList->Instance) FPaneEnded = true;

    TTreeNodes& nodes = *TreeView1->Items();
    std::vector<TTreeNode*> doomed;
    // A group goes with the last of its children: the groups of the nodes
    // that go, sorted, are counted in runs.
    std::vector<TTreeNode*> groups;
    FShown.ForEachNode(chain, nodes, [&](TTreeNode* node) {
        doomed.push_back(node);
        TTreeNode* parent = node->GetParent();
        if (parent && !parent->Data()) groups.push_back(parent);
    });
    std::sort(groups.begin(), groups.end());
    for (auto run = groups.begin(); run != groups.end();) {
        const auto end = std::find_if(run, groups.end(), [&](const TTreeNode* g) { return g != *run; });
        if (end - run == (*run)->GetCount()) doomed.push_back(*run);
        run = end;
    }

    if (!doomed.empty()) {
        // What holds a node, named by id before the deletion: an id of a
        // node that went finds nothing after it.
        const auto idOf = [](const TTreeNode* node) { return node ? node->ItemId() : 0; };
        const std::uint64_t back = idOf(BackNode);
        const std::uint64_t root = idOf(RootNode);
        TListItems* rows = ListView1->Items();
        std::vector<std::uint64_t> links(std::size_t(rows->Count()));
        for (int i = 0; i < rows->Count(); ++i) links[std::size_t(i)] = idOf(static_cast<TTreeNode*>(rows->Item(i)->Data()));
        const bool hadSelection = TreeView1->Selected() != nullptr;
        {
            const TFlagScope dropping(FDropping);
            nodes.Delete(doomed);
        }
        if (hadSelection && !TreeView1->Selected()) FPaneEnded = true;
        if (BackNode && !nodes.GetNode(back)) BackNode = nullptr;
        if (RootNode && !nodes.GetNode(root)) RootNode = nullptr;
        bool unlinked = false;
        for (int i = 0; i < rows->Count() && std::size_t(i) < links.size(); ++i) {
            TListItem* row = rows->Item(i);
            if (!row->Data() || nodes.GetNode(links[std::size_t(i)])) continue;
            row->SetData(nullptr);
            unlinked = true;
        }
        if (unlinked) ListView1->Invalidate();
    }

    // A fill empties the pane itself once it stops.
    if (FFilling || !FPaneEnded) return;
    FPaneEnded = false;
    ListView1->Items()->Clear();
    PropList->Clear();
}
