// The object tree's builder: ownership groups, objects held by class-typed
// properties, reference nodes.
#include "ObjectTree.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "PList.h"

#include <algorithm>
#include <memory>
#include <optional>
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

    // The branches of object below node, a node just added: the "Objects"
    // group first, then the ownership groups. The "Objects" group is started
    // at once; the ownership groups wait beneath it for its level to complete.
    // Returns whether work was put on the stack.
    bool StartBranches(TTreeNode* node, TObject* object);
    void Run();

private:
    // A rebuild was asked for meanwhile: this one stops.
    bool StopAsked() const;
    // The ownership groups of a node not started yet: the call the recursive
    // walk would make once the node's "Objects" group is complete.
    struct TPendingOwned {
        TTreeNode* Node;
        TComponent* Owner;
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
    // A work item: ownership groups to start, or a level to go on filling.
    using TWork = std::variant<TPendingOwned, TOwnedLevel, TObjectsLevel>;

    // Returns whether the level was put on the stack: owner owns components.
    bool StartOwned(TTreeNode* node, TComponent* owner);
    // The "Objects" level of object below node, its group added; none when
    // the tree shows no "Objects" groups or object has no class-typed property.
    std::optional<TObjectsLevel> StartObjects(TTreeNode* node, const TObject* object);
    std::unique_ptr<TCClassesPropInfoList> ListOf(const TObject* object);
    // One step of the level on top of the stack; false once it is complete.
    bool Advance(TOwnedLevel& level);
    bool Advance(TObjectsLevel& level);
    // A group whose level is complete: deleted when empty, else its room
    // made to fit and its nodes put in order.
    void Complete(TTreeNode* group);
    // Readers run deeper down may add and remove the owner's components.
    void Resume(TOwnedLevel& level) const;
    bool ShownIn(const TComponent* component, const TOwnedLevel& level) const;
    TTreeNode* AddObjectNode(TTreeNode* group, AnsiString caption, TObject* object, int image, bool owned,
                             bool& shownBefore);

    TObjectTree& FTree;
    TTreeNodes& FNodes;
    const TOptions FOptions;
    std::vector<TWork> FWork;
    // The lists of levels completed, for the levels to come.
    std::vector<std::unique_ptr<TCClassesPropInfoList>> FSpareLists;
};

// A level that adds a node starts the node's branches on top of the work
// stack and is not looked at again in that step: the stack may have grown
// under it. Where the node has no branches, the level goes on at once,
// unless a reader it ran asked for a new build.
void TObjectTree::TBuilder::Run()
{
    while (!FWork.empty()) {
        if (StopAsked()) return;  // a new build replaces this one
        TWork& top = FWork.back();
        if (const auto* pending = std::get_if<TPendingOwned>(&top)) {
            const TPendingOwned step = *pending;
            FWork.pop_back();
            if (!FTree.Inert(step.Node)) StartOwned(step.Node, step.Owner);
        } else if (auto* owned = std::get_if<TOwnedLevel>(&top)) {
            if (!Advance(*owned)) FWork.pop_back();
        } else if (auto& objects = std::get<TObjectsLevel>(top); !Advance(objects)) {
            std::unique_ptr<TCClassesPropInfoList> list = std::move(objects.List);
            FWork.pop_back();
            FSpareLists.push_back(std::move(list));
        }
    }
}

bool TObjectTree::TBuilder::StartBranches(TTreeNode* node, TObject* object)
{
    std::optional<TObjectsLevel> objects = StartObjects(node, object);
    auto* owner = ClassCast<TComponent>(object);
    // No reader runs before the ownership groups: they start now.
    if (!objects) return owner && StartOwned(node, owner);
    if (owner) FWork.emplace_back(TPendingOwned{node, owner});
    FWork.emplace_back(std::move(*objects));
    return true;
}

bool TObjectTree::TBuilder::StopAsked() const { return FTree.FWork.StopAsked(TBrowserWork::TKind::Rebuild); }

TTreeNode* TObjectTree::TBuilder::AddObjectNode(TTreeNode* group, AnsiString caption, TObject* object, int image,
                                                bool owned, bool& shownBefore)
{
    TTreeNode* node = FNodes.AddChildObject(group, std::move(caption), object);
    shownBefore = FTree.Watch(node, object, owned);
    SetImage(node, image);
    return node;
}

bool TObjectTree::TBuilder::StartOwned(TTreeNode* node, TComponent* owner)
{
    const int count = owner->GetComponentCount();
    if (count == 0) return false;

    TTreeNode* components = FNodes.AddChild(node, "Components");
    SetImage(components, ComponentsGroupImage);
    TTreeNode* controls = FNodes.AddChild(node, "Controls");
    SetImage(controls, WinControlImage);
    // Room for every component in either group, given back as the level completes.
    FNodes.SetChildCapacity(components, count);
    FNodes.SetChildCapacity(controls, count);
    FWork.emplace_back(TOwnedLevel{owner, node, components, controls, 0});
    return true;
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
                                  ClassCast<TWinControl>(control) ? WinControlImage : ControlImage, true, shownBefore);
        } else {
            if (!FOptions.Components) continue;
            child = AddObjectNode(level.Components, ComponentCaption(component), component, ObjectImage, true,
                                  shownBefore);
        }
        if (StartBranches(child, component)) return true;
    }
    // Each level is put in order as soon as it is complete, while its nodes
    // are still in the caches: the sort at the end of the build finds little
    // left to do.
    for (TTreeNode* group : {level.Components, level.Controls}) Complete(group);
    level.OwnerNode->AlphaSort(false);
    return false;
}

void TObjectTree::TBuilder::Complete(TTreeNode* group)
{
    const int count = group->GetCount();
    if (count == 0) {
        FNodes.Delete(group);
        return;
    }
    // Room made for all of an owner's components in each of its groups goes
    // back; a quarter more than the nodes, or eight, stays: moving the nodes
    // would cost more than the room.
    if (FNodes.ChildCapacity(group) - count > std::max(count / 4, 8)) FNodes.SetChildCapacity(group, count);
    group->AlphaSort(false);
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

std::unique_ptr<TCClassesPropInfoList> TObjectTree::TBuilder::ListOf(const TObject* object)
{
    if (FSpareLists.empty()) return std::make_unique<TCClassesPropInfoList>(object);
    std::unique_ptr<TCClassesPropInfoList> list = std::move(FSpareLists.back());
    FSpareLists.pop_back();
    list->Load(object);
    return list;
}

std::optional<TObjectTree::TBuilder::TObjectsLevel> TObjectTree::TBuilder::StartObjects(TTreeNode* node,
                                                                                       const TObject* object)
{
    if (!FOptions.Objects) return std::nullopt;
    std::unique_ptr<TCClassesPropInfoList> list = ListOf(object);
    if (list->Count == 0) {
        FSpareLists.push_back(std::move(list));
        return std::nullopt;
    }
    TTreeNode* group = FNodes.AddChild(node, "Objects");
    SetImage(group, ObjectsGroupImage);
    FNodes.SetChildCapacity(group, list->Count);
    return TObjectsLevel{group, std::move(list), 0};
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
        TTreeNode* child =
            AddObjectNode(level.Group, level.List->NodeCaption(i, value), value, ObjectImage, false, shownBefore);
        if (!component && !shownBefore) {
            if (std::optional<TObjectsLevel> objects = StartObjects(child, value)) {
                FWork.emplace_back(std::move(*objects));
                return true;
            }
        }
        if (StopAsked()) return true;
    }
    Complete(level.Group);
    return false;
}

TTreeNode* TObjectTree::Build(TComponent* root, const TOptions& options)
{
    TTreeNodes& nodes = *FView.Items();
    nodes.Clear();
    FShown.Clear();
    FInert.Clear();
    if (!root) return nullptr;
    TTreeNode* rootNode = nodes.AddObject(nullptr, ComponentCaption(root), root);
    Watch(rootNode, root, true);
    SetImage(rootNode, ObjectImage);
    TBuilder builder(*this, options);
    builder.StartBranches(rootNode, root);
    builder.Run();
    return rootNode;
}

void TObjectTree::AddBranches(TTreeNode* node, TObject* object, const TOptions& options)
{
    if (Inert(node)) return;
    // Below a node of a tree that may have been changed since it was built.
    FShown.NodesDeleted();
    TBuilder builder(*this, options);
    builder.StartBranches(node, object);
    builder.Run();
}
