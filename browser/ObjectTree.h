// The object tree: the ownership groups and the objects held by class-typed
// properties of everything below a root, the record of which nodes show
// which object, the look-up of an object's node, and the end of shown
// objects.
//
// An object that ends while its nodes stand makes them inert at once: they
// carry no object any more (Data() is none), ObjectOf and every look-up pass
// them over, and nothing reads the object again. They are removed with their
// subtrees, and the groups they leave empty, by Settle: at once when no work
// of the browser runs, else when the outermost work ends (BrowserWork.h).
//
//   TObjectTree tree(*TreeView1, work, [this](const TObject* o) { ... });
//   tree.Build(Application, options);          // under work's hold
//   TTreeNode* node = tree.FindObjectNode(form);
#pragma once

#include "BrowserWork.h"
#include "InertNodes.h"
#include "ShownObjects.h"

#include <functional>
#include <span>

class TComponent;
class TObject;
class TTreeNode;
class TTreeView;

class TObjectTree {
public:
    // Which branches a build shows.
    struct TOptions {
        bool Objects = true;     // "Objects" groups
        bool Components = true;  // non-visual owned components
        bool Controls = true;    // owned controls
        bool Nonames = false;    // owned components without a name
    };
    // Told of every shown object's end, after its nodes went inert; must not
    // read the object or throw.
    using TEnded = std::function<void(const TObject* object)>;

    TObjectTree(TTreeView& view, TBrowserWork& work, TEnded onEnded);
    ~TObjectTree();
    TObjectTree(const TObjectTree&) = delete;
    TObjectTree& operator=(const TObjectTree&) = delete;

    // Clears the tree and builds it for root (none: an empty tree); returns
    // the root node. Under the work's hold. A failure of a reader ends the
    // build and passes on: what was added stays. A rebuild asked for
    // meanwhile stops it early.
    TTreeNode* Build(TComponent* root, const TOptions& options);
    // Adds the branches of object below node, a node of this tree that shows
    // it: its "Objects" group, then its ownership groups. Under the work's hold.
    void AddBranches(TTreeNode* node, TObject* object, const TOptions& options);

    // The object a node shows: none for a group node and an inert node, which
    // carries none.
    TObject* ObjectOf(const TTreeNode* node) const;
    // The object of node, or for a group node the object of its parent.
    TObject* ObjectOrParentObject(const TTreeNode* node) const;
    bool Inert(const TTreeNode* node) const;
    // A node of a component that stands under an object other than its owner.
    bool IsReferenceNode(const TTreeNode* node) const;
    // The node of the object that owns node's object or holds it: its parent,
    // or the group's parent.
    TTreeNode* OwnerNodeOf(const TTreeNode* node) const;
    // The node a jump to object lands on: for a component its first node in
    // index order that is no reference node; for any other object its first
    // node in build order, which has its "Objects" group. None for an object
    // not shown.
    TTreeNode* FindObjectNode(const TObject* object) const;
    // The same look-up in two halves, for many objects at once. Lookup reads
    // the object, which must be alive then; FindObjectNodes reads only the
    // tree, so the objects may have ended since (their nodes are inert) as
    // long as no rebuild came between. The look-ups of a batch fetch their
    // records and nodes together, where one after another each would wait
    // for the memory of the one before.
    struct TLookup {
        TShownObjects::TChain Chain;
        bool Component = false;
    };
    TLookup Lookup(const TObject* object) const;
    // Starts fetching what Lookup reads of object (alive) into the cache.
    static void PrefetchLookup(const TObject* object)
    {
        if (object) TShownObjects::Prefetch(object);
    }
    // found[i] is the node of lookups[i]; found has their size.
    void FindObjectNodes(std::span<const TLookup> lookups, std::span<TTreeNode*> found) const;

    // The node of id while it stands and is not inert.
    TTreeNode* Node(std::uint64_t id) const;

    // Removes the inert nodes (see above) and tells whether there were any;
    // the tree view's OnChange may run.
    bool Settle();
    // Stops watching the shown objects: nothing is told any more.
    void Release();

private:
    class TBuilder;
    void ObjectEnded(const TObject* object, TShownObjects::TChain chain) noexcept;
    TTreeNode* NodeOf(TLookup lookup) const;
    // node, just added, shows object; returns whether an earlier node of
    // this tree shows it too. owned: node is the object's node under its
    // owner (or the root's), the one a jump lands on in a sorted tree.
    bool Watch(TTreeNode* node, const TObject* object, bool owned = false);

    TTreeView& FView;
    TBrowserWork& FWork;
    TEnded FOnEnded;
    TShownObjects FShown;
    // The inert nodes, until Settle removes them.
    TInertNodes FInert;
};
