// The object tree's builder: ownership groups, objects held by class-typed
// properties, reference nodes.
#include "ObjectTree.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "PList.h"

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

// The branches below a node are built without recursion: a work stack holds
// what the recursive walk would hold in its frames, so that neither a deep
// ownership chain nor a long chain of held objects can exhaust the stack.
// The nodes are made in the very order the recursive walk makes them, so an
// Exception leaves the same partial tree behind.
//
// Readers of class-typed properties are the only code of others it calls.
// After each, any object may have ended: its nodes are inert then, and a
// level whose node went inert stops; every other node stays until the
// outermost work ends, so the work stack's nodes stay valid.
class TObjectTree::TBuilder {
public:
    TBuilder(TObjectTree& tree, const TOptions& options)
        : FTree(tree), FNodes(*tree.FView.Items()), FOptions(options)
    {
    }

    void ScheduleBranches(TTreeNode* node, TObject* object)
    {
        // The "Objects" group first, then the ownership groups.
        Schedule(TStep::StartOwned, node, object);
        Schedule(TStep::StartObjects, node, object);
    }
    void Run();

private:
    enum class TStep { StartObjects, StartOwned };
    // A branch step not started yet: the call the recursive walk would make.
    struct TPendingStep {
        TStep Step;
        TTreeNode* Node;
        TObject* Object;
    };
    // An ownership level being filled: its groups and the next owned component.
    struct TOwnedLevel {
        TComponent* Owner;
        TTreeNode* OwnerNode;
        TTreeNode* Components;
        TTreeNode* Controls;
        int Next;
        // The component looked at last, and whether the walk started again
        // because that one left the owner meanwhile.
        const TComponent* Last = nullptr;
        bool Again = false;
    };
    // An "Objects" group being filled: its object's class-typed properties.
    struct TObjectsLevel {
        TTreeNode* Group;
        std::unique_ptr<TCClassesPropInfoList> List;
        int Next;
    };
    // A work item: a step to start, or a level to go on filling.
    using TWork = std::variant<TPendingStep, TOwnedLevel, TObjectsLevel>;

    void Schedule(TStep step, TTreeNode* node, TObject* object) { FPending.push_back({step, node, object}); }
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
    TTreeNode* AddObjectNode(TTreeNode* group, AnsiString caption, TObject* object, int image, bool& shownBefore);

    TObjectTree& FTree;
    TTreeNodes& FNodes;
    const TOptions FOptions;
    std::vector<TPendingStep> FPending;  // moved onto the work stack by Run
    std::vector<TWork> FWork;
};

void TObjectTree::TBuilder::Run()
{
    TakePending();
    while (!FWork.empty()) {
        if (FTree.FWork.StopAsked(TBrowserWork::TKind::Rebuild)) return;  // a new build replaces this one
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
void TObjectTree::TBuilder::TakePending()
{
    for (const TPendingStep& step : FPending) FWork.emplace_back(step);
    FPending.clear();
}

void TObjectTree::TBuilder::Start(const TPendingStep& step)
{
    if (FTree.Inert(step.Node)) return;
    if (step.Step == TStep::StartOwned)
        StartOwned(step.Node, step.Object);
    else
        StartObjects(step.Node, step.Object);
}

TTreeNode* TObjectTree::TBuilder::AddObjectNode(TTreeNode* group, AnsiString caption, TObject* object, int image,
                                                bool& shownBefore)
{
    TTreeNode* node = FNodes.AddChildObject(group, std::move(caption), object);
    shownBefore = FTree.Watch(node, object);
    SetImage(node, image);
    return node;
}

void TObjectTree::TBuilder::StartOwned(TTreeNode* node, TObject* object)
{
    auto* owner = ClassCast<TComponent>(object);
    if (!owner || owner->GetComponentCount() == 0) return;

    TTreeNode* components = FNodes.AddChild(node, "Components");
    SetImage(components, ComponentsGroupImage);
    TTreeNode* controls = FNodes.AddChild(node, "Controls");
    SetImage(controls, WinControlImage);
    FWork.emplace_back(TOwnedLevel{owner, node, components, controls, 0});
}

bool TObjectTree::TBuilder::Advance(TOwnedLevel& level)
{
    // The owner ended under a reader run deeper down: its nodes go whole.
    if (FTree.Inert(level.OwnerNode)) return false;
    Resume(level);
    while (level.Next < level.Owner->GetComponentCount()) {
        TComponent* component = level.Owner->GetComponent(level.Next++);
        TShownObjects::Prefetch(component);
        level.Last = component;
        if (component->Name().empty() && !FOptions.Nonames) continue;
        if (level.Again && ShownIn(component, level)) continue;
        bool shownBefore = false;
        TTreeNode* child;
        if (auto* control = ClassCast<TControl>(component)) {
            if (!FOptions.Controls) continue;
            child = AddObjectNode(level.Controls, ComponentCaption(control), control,
                                  ClassCast<TWinControl>(control) ? WinControlImage : ControlImage, shownBefore);
        } else {
            if (!FOptions.Components) continue;
            child = AddObjectNode(level.Components, ComponentCaption(component), component, ObjectImage, shownBefore);
        }
        ScheduleBranches(child, component);
        return true;
    }
    // Each level is put in order as soon as it is complete, while its nodes
    // are still in the caches: the sort at the end of the build finds little
    // left to do.
    for (TTreeNode* group : {level.Components, level.Controls}) {
        if (group->GetCount() == 0)
            FNodes.Delete(group);
        else
            group->AlphaSort(false);
    }
    level.OwnerNode->AlphaSort(false);
    return false;
}

// The walk goes on after the component it looked at last, wherever that
// stands now; when that one has left the owner, it starts again and passes
// over those it shows already.
void TObjectTree::TBuilder::Resume(TOwnedLevel& level) const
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

bool TObjectTree::TBuilder::ShownIn(const TComponent* component, const TOwnedLevel& level) const
{
    bool shown = false;
    FTree.FShown.ForEachNode(FTree.FShown.ChainOf(component), FNodes, [&](const TTreeNode* node) {
        shown = shown || node->GetParent() == level.Components || node->GetParent() == level.Controls;
    });
    return shown;
}

void TObjectTree::TBuilder::StartObjects(TTreeNode* node, TObject* object)
{
    if (!FOptions.Objects) return;
    auto list = std::make_unique<TCClassesPropInfoList>(object);
    if (list->Count == 0) return;

    TTreeNode* group = FNodes.AddChild(node, "Objects");
    SetImage(group, ObjectsGroupImage);
    FWork.emplace_back(TObjectsLevel{group, std::move(list), 0});
}

bool TObjectTree::TBuilder::Advance(TObjectsLevel& level)
{
    TTreeNode* holder = level.Group->GetParent();
    if (FTree.Inert(holder)) return false;
    while (level.Next < level.List->Count) {
        // The one read of the property: the object it gives is the node's
        // object, caption, class test and watch. Reading may end any object,
        // the holder included.
        const int i = level.Next++;
        TObject* value = level.List->ObjectValue(i);
        if (FTree.Inert(holder)) return false;
        if (!value) continue;
        TShownObjects::Prefetch(value);
        // A non-component object gets its "Objects" group at its first node
        // only; where it shows again (a cycle closing, an object held twice)
        // its node is a leaf. So the tree stays as large as the objects
        // shown and their properties, whatever holds what.
        const bool component = ClassCast<TComponent>(value) != nullptr;
        bool shownBefore = false;
        TTreeNode* child = AddObjectNode(level.Group, level.List->NodeCaption(i, value), value, ObjectImage, shownBefore);
        if (!component && !shownBefore) Schedule(TStep::StartObjects, child, value);
        return true;
    }
    if (level.Group->GetCount() == 0)
        FNodes.Delete(level.Group);
    else
        level.Group->AlphaSort(false);
    return false;
}

TTreeNode* TObjectTree::Build(TComponent* root, const TOptions& options)
{
    TTreeNodes& nodes = *FView.Items();
    nodes.Clear();
    FShown.Clear();
    FInert.clear();
    if (!root) return nullptr;
    TTreeNode* rootNode = nodes.AddObject(nullptr, ComponentCaption(root), root);
    Watch(rootNode, root);
    SetImage(rootNode, ObjectImage);
    AddBranches(rootNode, root, options);
    return rootNode;
}

void TObjectTree::AddBranches(TTreeNode* node, TObject* object, const TOptions& options)
{
    TBuilder builder(*this, options);
    builder.ScheduleBranches(node, object);
    builder.Run();
}
