// The object tree: ownership groups, objects held by class-typed
// properties, reference nodes and the look-up of an object's node.
#include "PropViewMain.h"

#include "FailureReport.h"
#include "FlagScope.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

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

    // A failure of any kind ends the build; what was added stays, sorted and
    // expanded, and the failure's text is shown over it once the brackets close.
    TFailureReport failure;
    {
        TTreeNodes* nodes = TreeView1->Items();
        const TTreeNodes::TUpdate treeUpdate(*nodes);
        nodes->Clear();
        FShown.Clear();
        FOwnerChangesAtClear = TComponent::OwnerChanges();
        const TListItems::TUpdate rowsUpdate(*ListView1->Items());
        ListView1->Items()->Clear();

        RootNode = nullptr;
        if (!RootComponent) return;  // ended while shown: nothing left to show
        {
            const TFlagScope building(FBuilding);
            RootNode = nodes->AddObject(nullptr, ComponentCaption(RootComponent), RootComponent);
            WatchNode(RootNode, false);
            SetImage(RootNode, ObjectImage);
            try {
                AddBranches(RootNode, RootComponent);
            } catch (...) {
                failure.Note();
            }
        }
        // What ended during the build goes now that nothing holds it.
        for (const TEnded& ended : std::exchange(FEndedMeanwhile, {})) DropNodes(ended.Object, ended.Chain);
        TreeView1->AlphaSort();
        if (RootNode) RootNode->Expand(false);
        BackNode = NodeAt(back);
    }
    failure.Show();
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

// The branches below a node are built without recursion: a work stack holds
// what the recursive walk would hold in its frames, so that neither a deep
// ownership chain nor a long chain of held objects can exhaust the stack.
// The nodes are made in the very order the recursive walk makes them, so an
// Exception leaves the same partial tree behind.
class TPropsView::TBranchBuilder {
public:
    explicit TBranchBuilder(TPropsView& view) : FView(view), FNodes(*view.TreeView1->Items()) {}

    // What is still to do, innermost last.
    enum class TStep { StartObjects, StartOwned };
    void Schedule(TStep step, TTreeNode* node, TObject* object) { FPending.push_back({step, node, object}); }
    void Run();

private:
    // A branch step not started yet: the call the recursive walk would make.
    struct TPendingStep {
        TStep Step;
        TTreeNode* Node;
        TObject* Object;
    };
    // An ownership level being filled: its groups and the next owned component.
    struct TOwnedLevel {
        TComponent* Owner;
        TTreeNode* Components;
        TTreeNode* Controls;
        int Next;
        bool ShowNonames, ShowControls, ShowComponents;
        // The component looked at last, and whether the walk started again
        // because that one left the owner meanwhile.
        const TComponent* Last = nullptr;
        bool Again = false;
    };
    // An "Objects" group being filled: its object's class-typed properties.
    struct TObjectsLevel {
        const TObject* Object;
        TTreeNode* Group;
        std::unique_ptr<TCClassesPropInfoList> List;
        int Next;
    };
    // A work item: a step to start, or a level to go on filling.
    using TWork = std::variant<TPendingStep, TOwnedLevel, TObjectsLevel>;

    void TakePending();
    void Start(const TPendingStep& step);
    void StartOwned(TTreeNode* node, TObject* object);
    void StartObjects(TTreeNode* node, TObject* object);
    // One step of the level on top of the stack; false once it is complete.
    bool Advance(TOwnedLevel& level);
    bool Advance(TObjectsLevel& level);
    // Readers run deeper down may add and remove the owner's components.
    void Resume(TOwnedLevel& level) const;
    bool ShownIn(const TComponent* component, const TOwnedLevel& level) const;
    // What the recursive walk does after the call that built node's branches.
    void ScheduleBranches(TTreeNode* node, TObject* object);

    TPropsView& FView;
    TTreeNodes& FNodes;
    std::vector<TPendingStep> FPending;  // moved onto the work stack by Run
    std::vector<TWork> FWork;
};

void TPropsView::TBranchBuilder::Run()
{
    TakePending();
    while (!FWork.empty()) {
        TWork& top = FWork.back();
        if (const auto* pending = std::get_if<TPendingStep>(&top)) {
            const TPendingStep step = *pending;
            FWork.pop_back();
            Start(step);
        } else if (auto* owned = std::get_if<TOwnedLevel>(&top)) {
            if (!Advance(*owned)) FWork.pop_back();
        } else if (!Advance(std::get<TObjectsLevel>(top))) {
            FWork.pop_back();
        }
        TakePending();
    }
}

// Steps are scheduled apart from the work stack, so that a level may
// schedule while it is being advanced; the last scheduled runs first.
void TPropsView::TBranchBuilder::TakePending()
{
    for (const TPendingStep& step : FPending) FWork.emplace_back(step);
    FPending.clear();
}

void TPropsView::TBranchBuilder::Start(const TPendingStep& step)
{
    if (FView.EndedMeanwhile(step.Object)) return;
    if (step.Step == TStep::StartOwned)
        StartOwned(step.Node, step.Object);
    else
        StartObjects(step.Node, step.Object);
}

void TPropsView::TBranchBuilder::ScheduleBranches(TTreeNode* node, TObject* object)
{
    // AddBranches: the "Objects" group first, then the ownership groups.
    Schedule(TStep::StartOwned, node, object);
    Schedule(TStep::StartObjects, node, object);
}

void TPropsView::TBranchBuilder::StartOwned(TTreeNode* node, TObject* object)
{
    auto* owner = ClassCast<TComponent>(object);
    if (!owner || owner->GetComponentCount() == 0) return;

    TTreeNode* components = FNodes.AddChild(node, "Components");
    SetImage(components, ComponentsGroupImage);
    TTreeNode* controls = FNodes.AddChild(node, "Controls");
    SetImage(controls, WinControlImage);
    FWork.emplace_back(TOwnedLevel{owner, components, controls, 0, FView.ViewNonamesAction->Checked(),
                                   FView.ViewControlsAction->Checked(), FView.ViewComponentsAction->Checked()});
}

bool TPropsView::TBranchBuilder::Advance(TOwnedLevel& level)
{
    // The owner ended under a reader run deeper down: its nodes go whole.
    if (FView.EndedMeanwhile(level.Owner)) return false;
    Resume(level);
    while (level.Next < level.Owner->GetComponentCount()) {
        TComponent* component = level.Owner->GetComponent(level.Next++);
        TShownObjects::Prefetch(component);
        level.Last = component;
        if (component->Name().empty() && !level.ShowNonames) continue;
        if (level.Again && ShownIn(component, level)) continue;
        // Listed by its owner, whose node stands above the groups: its node
        // is no reference.
        if (auto* control = ClassCast<TControl>(component)) {
            if (!level.ShowControls) continue;
            TTreeNode* child = FNodes.AddChildObject(level.Controls, ComponentCaption(control), control);
            FView.WatchNode(child, false);
            SetImage(child, ClassCast<TWinControl>(control) ? WinControlImage : ControlImage);
            ScheduleBranches(child, control);
        } else {
            if (!level.ShowComponents) continue;
            TTreeNode* child = FNodes.AddChildObject(level.Components, ComponentCaption(component), component);
            FView.WatchNode(child, false);
            SetImage(child, ObjectImage);
            ScheduleBranches(child, component);
        }
        return true;
    }
    // Each level is put in order as soon as it is complete, while its nodes
    // are still in the caches: the sort at the end of the build finds little
    // left to do. The owner's node has all its groups by now.
    TTreeNode* ownerNode = level.Components->GetParent();
    for (TTreeNode* group : {level.Components, level.Controls}) {
        if (group->GetCount() == 0)
            FNodes.Delete(group);
        else
            group->AlphaSort(false);
    }
    ownerNode->AlphaSort(false);
    return false;
}

// The walk goes on after the component it looked at last, wherever that
// stands now; when that one has left the owner, it starts again and passes
// over those it shows already.
void TPropsView::TBranchBuilder::Resume(TOwnedLevel& level) const
{
    if (level.Next == 0) return;
    const TComponent* owner = level.Owner;
    const int count = owner->GetComponentCount();
    if (level.Next <= count && owner->GetComponent(level.Next - 1) == level.Last) return;
    for (int i = 0; i < count; ++i) {
        if (owner->GetComponent(i) == level.Last) {
            level.Next = i + 1;
            return;
        }
    }
    level.Next = 0;
    level.Again = true;
}

bool TPropsView::TBranchBuilder::ShownIn(const TComponent* component, const TOwnedLevel& level) const
{
    bool shown = false;
    FView.FShown.ForEachNode(FView.FShown.ChainOf(component), FNodes, [&](const TTreeNode* node) {
        shown = shown || node->GetParent() == level.Components || node->GetParent() == level.Controls;
    });
    return shown;
}

void TPropsView::TBranchBuilder::StartObjects(TTreeNode* node, TObject* object)
{
    if (!FView.ViewClassesAction->Checked()) return;
    auto list = std::make_unique<TCClassesPropInfoList>(object);
    if (list->Count == 0) return;

    TTreeNode* group = FNodes.AddChild(node, "Objects");
    SetImage(group, ObjectsGroupImage);
    FWork.emplace_back(TObjectsLevel{object, group, std::move(list), 0});
}

bool TPropsView::TBranchBuilder::Advance(TObjectsLevel& level)
{
    while (level.Next < level.List->Count) {
        // Reading a property may end any object, this level's own included.
        const int i = level.Next++;
        TObject* value = level.List->ObjectValue(i);
        if (FView.EndedMeanwhile(level.Object)) return false;
        if (!value) continue;
        TShownObjects::Prefetch(value);
        AnsiString caption = level.List->NodeCaption(i);
        if (FView.EndedMeanwhile(level.Object)) return false;
        if (FView.EndedMeanwhile(value)) continue;
        // A non-component object gets its "Objects" group at its first node
        // only; where it shows again (a cycle closing, an object held twice)
        // its node is a leaf. So the tree stays as large as the objects
        // shown and their properties, whatever holds what.
        const auto* component = ClassCast<TComponent>(value);
        TTreeNode* child = FNodes.AddChildObject(level.Group, std::move(caption), value);
        // A held component is a reference unless the node above the group
        // shows its owner.
        const bool reference = component && component->Owner() != NodeObject(level.Group->GetParent());
        const bool shownBefore = FView.WatchNode(child, reference);
        const bool expand = !component && !shownBefore;
        SetImage(child, ObjectImage);
        if (expand) Schedule(TStep::StartObjects, child, value);
        return true;
    }
    if (level.Group->GetCount() == 0)
        FNodes.Delete(level.Group);
    else
        level.Group->AlphaSort(false);
    return false;
}

void TPropsView::AddBranches(TTreeNode* node, TObject* object)
{
    TBranchBuilder builder(*this);
    builder.Schedule(TBranchBuilder::TStep::StartOwned, node, object);
    builder.Schedule(TBranchBuilder::TStep::StartObjects, node, object);
    builder.Run();
}

void TPropsView::AddOwnedBranches(TTreeNode* node, TObject* object)
{
    TBranchBuilder builder(*this);
    builder.Schedule(TBranchBuilder::TStep::StartOwned, node, object);
    builder.Run();
}

void TPropsView::AddObjectsBranch(TTreeNode* node, TObject* object)
{
    TBranchBuilder builder(*this);
    builder.Schedule(TBranchBuilder::TStep::StartObjects, node, object);
    builder.Run();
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
    auto* component = ClassCast<TComponent>(NodeObject(node));
    if (!component) return false;
    TTreeNode* ownerNode = OwnerNodeOf(node);
    if (!ownerNode) return false;
    return NodeObject(ownerNode) != component->Owner();
}

namespace {

// a comes before b in the tree's index order.
bool IndexBefore(const TTreeNode* a, const TTreeNode* b)
{
    int da = a->Level();
    int db = b->Level();
    const TTreeNode* x = a;
    const TTreeNode* y = b;
    for (; da > db; --da) x = x->GetParent();
    for (; db > da; --db) y = y->GetParent();
    // One above the other: the one above comes first.
    if (x == y) return y == a && a != b;
    while (x->GetParent() != y->GetParent()) {
        x = x->GetParent();
        y = y->GetParent();
    }
    return x->Index() < y->Index();
}

} // namespace

// The first of the object's nodes in index order that is no reference node,
// found among the nodes that show it rather than by a scan of the tree. While
// no component has changed its owner since the tree was cleared, each node
// is a reference or not as it was when added, and the records tell which
// without a look at the nodes.
TTreeNode* TPropsView::FindObjectNode(TObject* object)
{
    if (!object) return nullptr;
    TTreeNode* first = nullptr;
    const TShownObjects::TChain chain = FShown.ChainOf(object);
    const TTreeNodes& nodes = *TreeView1->Items();
    const auto candidate = [&](TTreeNode* node) {
        if (!first || IndexBefore(node, first)) first = node;
    };
    if (TComponent::OwnerChanges() == FOwnerChangesAtClear)
        FShown.ForEachOwnNode(chain, nodes, candidate);
    else
        FShown.ForEachNode(chain, nodes, [&](TTreeNode* node) {
            if (!IsReferenceNode(node)) candidate(node);
        });
    return first;
}

void TPropsView::TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState,
                                                 TCustomDrawStage, bool&, bool&)
{
    if (!Node->GetSelected() && IsReferenceNode(Node))
        Sender->Canvas()->Font()->SetColor(clNavy);
}

void TPropsView::ViewControlsActionExecute(TObject* Sender)
{
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->Checked());
    RebuildTree();
}
