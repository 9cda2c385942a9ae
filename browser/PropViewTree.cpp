// The object tree: ownership groups, objects held by class-typed
// properties, reference nodes and the look-up of an object's node.
#include "PropViewMain.h"

#include "Dialogs.h"
#include "UpdateScope.h"

#include <algorithm>

namespace {

// Image indices of the tree's node kinds.
constexpr int ObjectImage = 7;
constexpr int ComponentsGroupImage = 16;
constexpr int ObjectsGroupImage = 18;
constexpr int ControlImage = 19;
constexpr int WinControlImage = 20;

void SetImage(TTreeNode* node, int image)
{
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
}

} // namespace

void TPropsView::RebuildTree()
{
    // Go back outlives the rebuild when the object it returns to is shown again.
    const TNodeAddress back = AddressOf(BackNode);
    BackNode = nullptr;

    TTreeNodes* nodes = TreeView1->Items();
    TUpdateScope<TTreeNodes> treeUpdate(nodes);
    nodes->Clear();
    FNodeIndex.Invalidate();
    FShown.Clear();
    TUpdateScope<TListItems> rowsUpdate(ListView1->Items());
    ListView1->Items()->Clear();

    RootNode = nullptr;
    if (!RootComponent) return;  // destroyed while shown: nothing left to show
    RootNode = nodes->AddObject(nullptr, ComponentCaption(RootComponent), RootComponent);
    WatchNode(RootNode);
    SetImage(RootNode, ObjectImage);
    try {
        AddBranches(RootNode, RootComponent);
    } catch (const Exception& e) {
        WatchShownComponents();
        ShowMessage(e.Message());
    }
    WatchShownComponents();
    TreeView1->AlphaSort();
    RootNode->Expand(false);
    BackNode = NodeAt(back);
}

TPropsView::TNodeAddress TPropsView::AddressOf(const TTreeNode* node)
{
    if (!node) return {};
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

void TPropsView::AddBranches(TTreeNode* node, TObject* object)
{
    AddObjectsBranch(node, object);
    AddOwnedBranches(node, object);
}

void TPropsView::AddOwnedBranches(TTreeNode* node, TObject* object)
{
    auto* owner = dynamic_cast<TComponent*>(object);
    if (!owner || owner->GetComponentCount() == 0) return;

    TTreeNodes* nodes = TreeView1->Items();
    TTreeNode* components = nodes->AddChild(node, "Components");
    SetImage(components, ComponentsGroupImage);
    TTreeNode* controls = nodes->AddChild(node, "Controls");
    SetImage(controls, WinControlImage);

    const bool showNonames = ViewNonamesAction->Checked();
    const bool showControls = ViewControlsAction->Checked();
    const bool showComponents = ViewComponentsAction->Checked();
    for (int i = 0; i < owner->GetComponentCount(); ++i) {
        TComponent* component = owner->GetComponent(i);
        if (component->Name().empty() && !showNonames) continue;
        if (auto* control = dynamic_cast<TControl*>(component)) {
            if (!showControls) continue;
            TTreeNode* child = nodes->AddChildObject(controls, ComponentCaption(control), control);
            WatchNode(child);
            SetImage(child, dynamic_cast<TWinControl*>(control) ? WinControlImage : ControlImage);
            AddBranches(child, control);
        } else {
            if (!showComponents) continue;
            TTreeNode* child = nodes->AddChildObject(components, ComponentCaption(component), component);
            WatchNode(child);
            SetImage(child, ObjectImage);
            AddBranches(child, component);
        }
    }
    if (components->GetCount() == 0) nodes->Delete(components);
    if (controls->GetCount() == 0) nodes->Delete(controls);
}

void TPropsView::AddObjectsBranch(TTreeNode* node, TObject* object)
{
    if (!ViewClassesAction->Checked()) return;
    const TCClassesPropInfoList list(object);
    if (list.Count == 0) return;

    TTreeNodes* nodes = TreeView1->Items();
    TTreeNode* group = nodes->AddChild(node, "Objects");
    SetImage(group, ObjectsGroupImage);
    FObjectPath.push_back(object);
    struct TPathExit {
        std::vector<const TObject*>& Path;
        ~TPathExit() { Path.pop_back(); }
    } pathExit{FObjectPath};

    for (int i = 0; i < list.Count; ++i) {
        TObject* value = list.ObjectValue(i);
        if (!value) continue;
        TTreeNode* child = nodes->AddChildObject(group, list.NodeCaption(i), value);
        WatchNode(child);
        SetImage(child, ObjectImage);
        // An object already on the path closes a cycle: its node stays a leaf.
        const bool onPath = std::find(FObjectPath.begin(), FObjectPath.end(), value) != FObjectPath.end();
        if (!dynamic_cast<TComponent*>(value) && !onPath) AddObjectsBranch(child, value);
    }
    if (group->GetCount() == 0) nodes->Delete(group);
}

TTreeNode* TPropsView::OwnerNodeOf(TTreeNode* node) const
{
    TTreeNode* parent = node->GetParent();
    if (!parent) return nullptr;
    if (NodeObject(parent)) return parent;
    return parent->GetParent();
}

bool TPropsView::IsReferenceNode(TTreeNode* node) const
{
    if (!node->GetParent()) return false;
    auto* component = dynamic_cast<TComponent*>(NodeObject(node));
    if (!component) return false;
    TTreeNode* ownerNode = OwnerNodeOf(node);
    if (!ownerNode) return false;
    return NodeObject(ownerNode) != component->Owner();
}

TTreeNode* TPropsView::FindObjectNode(TObject* object)
{
    if (!object) return nullptr;
    if (!FNodeIndex.Valid())
        FNodeIndex.Build(*TreeView1->Items(), &TPropsView::NodeObject,
                         [this](TTreeNode* node) { return !IsReferenceNode(node); });
    return FNodeIndex.Find(object);
}

void TPropsView::TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState,
                                                 TCustomDrawStage, bool&, bool&)
{
    if (!Node->GetSelected() && NodeObject(Node) && Node->GetParent() && IsReferenceNode(Node))
        Sender->Canvas()->Font()->SetColor(clNavy);
}

void TPropsView::ViewControlsActionExecute(TObject* Sender)
{
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->Checked());
    RebuildTree();
}
