// Tree views: TTreeView with its nodes (TTreeNodes, TTreeNode).
//
// The nodes live here, in the platform; Qt sees them only through an item
// model, so a tree holds no Qt object per node and stays cheap at 100,000
// nodes. The tree's index order is pre-order: every node once, each node
// before its children, a node's whole subtree before its next sibling.
// GetCount is constant time; GetNodeFromIndex and AbsoluteIndex are constant
// time between changes (the order is rebuilt once, at the first use after a
// change).
//
//   TTreeNodes::TUpdate update(*tree->Items());      // nothing repaints, Qt hears nothing
//   TTreeNode* root = tree->Items()->AddObject(nullptr, "TApplication* ", Application);
//   tree->Items()->AddChild(root, "Components");
//   // ... the bracket closes here, also when the code above throws
//
// A node belongs to its TTreeNodes. Delete, Clear and the destruction of the
// tree free nodes: a pointer to a deleted node is dead and must not be used.
// OnDeletion runs for every node just before it goes (not when the tree view
// itself is destroyed), so holders of node pointers can let go of them.
#pragma once

#include "CustomDraw.h"
#include "ImgList.h"
#include "ItemViews.h"
#include "NotifyEvent.h"
#include "ViewUpdates.h"

#include "ChunkedVector.h"
#include "SlotPool.h"
#include "TreeStorage.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QModelIndex;
class TTreeNode;
class TTreeNodes;
class TCustomTreeView;
class TTreeModel;
class TTreeWidget;
class TTreeDelegate;

DECLARE_ENUM(TSortType, stNone, stData, stText, stBoth)

DECLARE_EVENT(TTVChangedEvent, TObject* Sender, TTreeNode* Node)
DECLARE_EVENT(TTVExpandedEvent, TObject* Sender, TTreeNode* Node)
DECLARE_EVENT(TTVAdvancedCustomDrawItemEvent, TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
              TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw)

// Only TTreeNodes makes nodes: it alone can make the key their constructor takes.
class TTreeNodeKey {
    friend class TTreeNodes;
    TTreeNodeKey() = default;
};

class TTreeNode : public TPersistent {
    DECLARE_CLASS(TTreeNode, TPersistent)
public:
    TTreeNode(TTreeNodeKey, TTreeNodes* owner, TTreeNode* parent, std::string_view text, TObject* data);
    ~TTreeNode() override;
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    TTreeNodes* Owner() const { return FOwner; }
    TCustomTreeView* TreeView() const;

    AnsiString Text() const { return AnsiString(FText.View()); }
    // The text without a copy, valid until the node's text changes or the node goes.
    std::string_view TextView() const { return FText.View(); }
    // With SortType stText the node moves to its place among its siblings.
    void SetText(const AnsiString& text);
    // What the node carries; the tree never owns or frees it.
    TObject* Data() const { return FData; }
    void SetData(TObject* data) { FData = data; }

    // The parent; none for a top-level node.
    TTreeNode* Parent() const;
    TTreeNode* GetParent() const { return Parent(); }
    // Direct children.
    int Count() const { return int(FChildren.size()); }
    int GetCount() const { return Count(); }
    bool HasChildren() const { return !FChildren.empty(); }
    // Raises EListError when index is out of range.
    TTreeNode* Item(int index) const;
    TTreeNode* operator[](int index) const { return Item(index); }
    TTreeNode* getFirstChild() const;
    TTreeNode* getNextSibling() const;
    // The position among the siblings.
    int Index() const;
    // 0 for a top-level node.
    int Level() const;
    // The position in the tree's index order.
    int AbsoluteIndex() const;

    bool Selected() const;
    bool GetSelected() const { return Selected(); }
    // true selects the node (see TCustomTreeView::SetSelected); false on the
    // selected node leaves the tree without a selection.
    void SetSelected(bool selected);
    // The node is the selected one and the tree has the focus.
    bool Focused() const;

    // Pictures of the tree's Images: ImageIndex normally, SelectedIndex while
    // the node is selected; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);

    // A node without children is never expanded.
    bool Expanded() const { return FExpanded && HasChildren(); }
    void SetExpanded(bool expanded);
    // Expands the node, and with recurse every node below it.
    void Expand(bool recurse);
    // Collapses the node, and with recurse every node below it.
    void Collapse(bool recurse);
    // Expands the ancestors and scrolls the node into view.
    void MakeVisible();
    // Where the node is drawn, in the tree's client coordinates; an empty
    // rectangle while it is not shown. textOnly: the text, not the row.
    TRect DisplayRect(bool textOnly) const;

    // Names the node while it lives: TTreeNodes::GetNode finds it by its id,
    // and finds nothing once it is deleted, even when its memory serves
    // another node.
    std::uint64_t ItemId() const;

    // Puts the children (with recurse: every level below) in text order.
    void AlphaSort(bool recurse = true);
    // Deletes the node with its subtree: this pointer dies.
    void Delete();
    void DeleteChildren();

private:
    friend class TTreeNodes;
    friend class TTreeModel;
    friend class TCustomTreeView;
    TTreeNodes* FOwner;
    TTreeNode* FParent;  // the hidden root for a top-level node
    // Sorting is lazy (see TTreeNodes): the order of the children, their
    // Index and the sort flag are a cache that readers bring up to date.
    mutable TNodeChildren FChildren;
    TNodeText FText;  // both in the tree's storage
    TObject* FData;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
    // Where the node stands in its tree's slot table: with the slot's
    // generation, its ItemId, how the item model names it. The slot and the
    // flags after it share four bytes, and the index and a deletion's flags
    // four more, so that a node takes 80 bytes.
    static constexpr unsigned SlotBits = 26;
    static constexpr std::uint32_t NoSlot = (std::uint32_t(1) << SlotBits) - 1;
    std::uint32_t FSlot : SlotBits = NoSlot;
    bool FExpanded : 1 = false;
    mutable bool FSortPending : 1 = false;
    // The node stands in its tree's list of levels that wait for their
    // sort, which it leaves lazily once sorted.
    mutable bool FSortListed : 1 = false;
    // Qt has been told of an index below this node, or asked about its
    // children: a change among them must be announced to it.
    mutable bool FSeenByView : 1 = false;
    // Among the siblings: fewer than the tree's nodes, which its slots count.
    mutable std::uint32_t FIndex : SlotBits = 0;
    // While a deletion runs: the node goes, it is the top of a subtree that
    // goes, and it is out of its parent's children already; the node stays
    // and loses children, one or more.
    bool FDoomed : 1 = false;
    bool FDoomedTop : 1 = false;
    bool FTakenOut : 1 = false;
    bool FLosesChildren : 1 = false;
    bool FLosesMany : 1 = false;

    void SetExpandedFlag(bool expanded);
};
static_assert(sizeof(void*) != 8 || sizeof(TTreeNode) == 80);

class TTreeNodes : public TPersistent {
    DECLARE_CLASS(TTreeNodes, TPersistent)
public:
    explicit TTreeNodes(TCustomTreeView* owner);
    ~TTreeNodes() override;
    TTreeNodes(const TTreeNodes&) = delete;
    TTreeNodes& operator=(const TTreeNodes&) = delete;

    TCustomTreeView* Owner() const { return FOwner; }

    // Every node of the tree.
    int Count() const { return FCount; }
    int GetCount() const { return FCount; }
    // The node at index in the tree's index order; raises EListError when
    // index is out of range.
    TTreeNode* GetNodeFromIndex(int index) const;
    TTreeNode* Item(int index) const { return GetNodeFromIndex(index); }
    TTreeNode* operator[](int index) const { return GetNodeFromIndex(index); }
    // The first top-level node, or none.
    TTreeNode* GetFirstNode() const;

    // A node at the end of sibling's level; with no sibling, a top-level node.
    TTreeNode* Add(TTreeNode* sibling, const AnsiString& text) { return AddObject(sibling, text, nullptr); }
    TTreeNode* AddObject(TTreeNode* sibling, std::string_view text, TObject* data);
    // The last child of parent; with no parent, a top-level node.
    TTreeNode* AddChild(TTreeNode* parent, const AnsiString& text) { return AddChildObject(parent, text, nullptr); }
    TTreeNode* AddChildObject(TTreeNode* parent, std::string_view text, TObject* data);
    // Under SortType stText a new node takes its place in text order (lazily
    // inside an update: the siblings are sorted once, when the order is next
    // needed or when the update ends).

    // A node of another tree as sibling or parent raises EInvalidOperation.

    // Room for count children of parent (none: the top level) in all, never
    // less than it has: adding up to that many moves none of them, and room
    // made beyond those added is given back by asking for less. Raises
    // std::bad_alloc, the room unchanged.
    void SetChildCapacity(TTreeNode* parent, int count);
    // How many children parent (none: the top level) takes before adding one
    // moves them: at least as many as it has.
    int ChildCapacity(const TTreeNode* parent) const;

    // Deletes node and its subtree; none does nothing.
    void Delete(TTreeNode* node);
    // Deletes each of nodes with its subtree at once; they may lie below one
    // another or repeat. Costs time linear in the nodes deleted and, for
    // each parent that loses children, in its children once.
    void Delete(std::span<TTreeNode* const> nodes);
    // The node whose ItemId is id, or none when it was deleted.
    TTreeNode* GetNode(std::uint64_t id) const { return NodeFromId(id); }
    // Starts fetching what a look at node reads first (its first and last
    // bytes' lines), for walks that know their next nodes ahead.
    static void Prefetch(const TTreeNode* node)
    {
        __builtin_prefetch(node);
        __builtin_prefetch(reinterpret_cast<const char*>(node) + sizeof(TTreeNode) - 1);
    }
    void Clear();

    // Between the first BeginUpdate and the last EndUpdate the tree does not
    // repaint and its item model tells Qt nothing; the last EndUpdate brings
    // the view up to date at once. EndUpdate without BeginUpdate does nothing.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdates.Updating(); }

    // A scoped update: BeginUpdate now, EndUpdate when it goes, however the
    // scope is left.
    using TUpdate = TScopedUpdate<TTreeNodes>;

private:
    friend class TTreeNode;
    friend class TTreeModel;
    friend class TCustomTreeView;
    TTreeNode* NewNode(TTreeNode* parent, std::string_view text, TObject* data);
    // Frees node alone, its text and list of children with it.
    void FreeNode(TTreeNode* node) noexcept;
    TTreeNode* InsertNode(TTreeNode* parent, std::string_view text, TObject* data);
    void CheckOwn(const TTreeNode* node) const
    {
        if (node && node->FOwner != this) RefuseStranger();
    }
    [[noreturn]] static void RefuseStranger();
    int SortedPosition(const TTreeNode* parent, std::string_view text) const;
    void ChildrenRenumbered(const TTreeNode* parent, int from) const;
    // The text order of the children changed (a new node or text under stText).
    void NodeTextChanged(TTreeNode* node);
    void SortChildren(TTreeNode* parent, bool recurse);
    // parent's children wait for their sort.
    void MarkUnsorted(TTreeNode* parent);
    // Brings every pending lazy sort up to date.
    void FlushSort() const;
    // Brings parent's own pending sort up to date, if it has one; FlushSortOf
    // takes it out of the list of pending sorts as well, where it can.
    void SortPending(TTreeNode* parent) const;
    void FlushSortOf(TTreeNode* parent);
    void EnsureOrder() const;
    bool SortedByText() const;
    // Runs a change of order, announced to Qt as a new layout.
    template <class F> void Reorder(F&& change);
    void StructureChanged();
    void NodeChanged(const TTreeNode* node);

    std::vector<TTreeNode*> Subtree(TTreeNode* node) const;
    // The same, appended to nodes, with stack (empty) for the walk: raises
    // nothing where both have room for the subtree.
    static void AppendSubtree(TTreeNode* node, std::vector<TTreeNode*>& nodes, std::vector<TTreeNode*>& stack);
    // Deletion (TreeDeletion.cpp). Marks each of nodes once as the top of a
    // subtree that goes (FDoomedTop), and its parent as losing children;
    // returns them. Raises, nothing marked, for a node of another tree.
    struct TDeletion;
    TDeletion MarkTops(std::span<TTreeNode* const> nodes);
    static void Unmark(const std::vector<TTreeNode*>& tops) noexcept;
    // Marks every node of the subtrees (FDoomed), keeps only the tops below
    // no other; returns the nodes, each once and after those above it.
    std::vector<TTreeNode*> MarkDoomed(TDeletion& deletion) const;
    // Runs OnDeletion for nodes, last first, while the tree view lives; the
    // first exception is kept for the caller. Returns whether the tree view lives.
    bool AnnounceDeletion(const std::vector<TTreeNode*>& nodes, std::exception_ptr& failure);
    // The runs of tops among their siblings, counted up to one more than limit.
    static std::size_t Runs(const std::vector<TTreeNode*>& tops, std::size_t limit);
    // Takes the marked tops out of parent's children (top, one of them, not
    // out yet), all at once: in one pass, or told to Qt a run at a time.
    void TakeOut(TTreeNode* parent, TTreeNode* top, bool told) const;
    void Compact(TTreeNode* parent, std::size_t from) const;
    void TakeOutTold(TTreeNode* parent, std::size_t from) const;
    // Frees the subtree of top, taken out of the tree already, but for the
    // tops below it, which it adds to later; returns the nodes freed.
    int FreeSubtree(TTreeNode* top, TTreeNode*& later) noexcept;
    // Frees every node but the hidden root, in the order of their slots.
    void DisposeAll() noexcept;
    bool QtSees(const TTreeNode* parent) const;

    // Gives node a slot (FSlot); raises std::bad_alloc, also when every
    // slot below NoSlot is taken.
    void RegisterNode(TTreeNode* node);
    void UnregisterNode(const TTreeNode* node) noexcept;
    TTreeNode* NodeFromId(std::uint64_t id) const;

    TCustomTreeView* FOwner;
    // Made before the nodes, freed after them: the nodes, and their texts and
    // lists of children. A Clear gives all of it back at once.
    TSlotPool FPool;
    TSizedPools FPieces;
    std::unique_ptr<TTreeNode> FRoot;  // hidden: the parent of the top-level nodes
    int FCount = 0;
    TViewUpdates FUpdates;
    mutable std::vector<TTreeNode*> FOrder;
    mutable std::vector<int> FAbsoluteIndexes;  // each node's place in FOrder, by slot
    mutable bool FOrderValid = true;
    mutable std::vector<TTreeNode*> FUnsorted;  // parents whose children wait for their sort
    // Node ids: slot in the low half, the slot's generation in the high half,
    // so that an id of a deleted node finds nothing.
    TChunkedVector<TTreeNode*> FSlots;
    TChunkedVector<std::uint32_t> FGenerations;
    // In chunks like the tables: growing it as many nodes go copies and
    // frees no large buffer.
    TChunkedVector<std::uint32_t> FFreeSlots;
    // Slots from here on are free too: after a Clear every slot is, without
    // a list of them that would cost memory for every slot.
    std::uint32_t FFirstUnused = 0;
};

inline std::uint64_t TTreeNode::ItemId() const
{
    return FSlot == NoSlot ? 0 : std::uint64_t(FOwner->FGenerations[FSlot]) << 32 | FSlot;
}

class TCustomTreeView : public TItemViewControl {
    DECLARE_CLASS(TCustomTreeView, TItemViewControl)
public:
    explicit TCustomTreeView(TComponent* AOwner);
    ~TCustomTreeView() override;

    TTreeNodes* Items() const { return FItems.get(); }

    // The selected node, or none.
    TTreeNode* Selected() const { return FSelected; }
    TTreeNode* GetSelection() const { return FSelected; }
    // Selects node (none: no selection) and runs OnChange when the selection
    // changed. Like the class library's tree, selecting a node expands its
    // ancestors.
    void SetSelected(TTreeNode* node);

    // Puts every level of the tree in text order once (letter case ignored,
    // whole text, equal texts keep their order).
    void AlphaSort(bool recurse = true);
    // stText and stBoth keep the nodes in text order; stNone and stData
    // leave them as added. Setting a text order sorts the tree.
    TSortType SortType() const { return FSortType; }
    void SetSortType(TSortType type);

    // ReadOnly, RowSelect, HideSelection and Canvas: see TItemViewControl.
    int Indent() const { return FIndent; }
    void SetIndent(int value);
    TCustomImageList* Images() const { return ItemImages(); }
    void SetImages(TCustomImageList* images) { SetItemImages(images); }

    // The node at a point of the client area, or none.
    TTreeNode* GetNodeAt(int x, int y);

    // After every change of the selection, however made (mouse, keys,
    // SetSelected, deletion of the selected node: Node is then none).
    TTVChangedEvent OnChange;
    // Just before a node is freed by Delete or Clear, for every node of the
    // subtree, each after the nodes below it. The handler must not change the tree.
    TTVExpandedEvent OnDeletion;
    TTVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void ApplyViewOptions() override;
    virtual void Change(TTreeNode* node) { OnChange(this, node); }
    virtual void Deleting(TTreeNode* node) { OnDeletion(this, node); }

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    friend class TTreeWidget;
    friend class TTreeDelegate;

    TTreeWidget* View() const;
    // The platform's state pushed into the view.
    void PushSelection();
    void PushExpanded(const TTreeNode* node);
    // The view's expansions anew (after a model reset, or expansions made in an update).
    void PushAllExpanded();
    void ScrollTo(const TTreeNode* node);

    // Qt lays out an expanded path in time that grows with the square of its
    // length. So the view shows the tree below a root node (none: the whole
    // tree), and holds no expansion more than MaxShownDepth levels below it:
    // showing a node outside moves the root to ShownLead levels above it.
    // Deeper expansions stand in the nodes and show once the window reaches
    // them; from the window's top row, Up, Left and Home move it up.
    static constexpr int MaxShownDepth = 1024;
    static constexpr int ShownLead = 8;
    TTreeNode* ShownRoot() const;
    // How many levels node stands below the view's root, counting itself;
    // 0 when it lies elsewhere or deeper than MaxShownDepth.
    int ShownDepth(const TTreeNode* node) const;
    // Moves the view's root where node is in reach, and expands its path in the view.
    void ShowNode(const TTreeNode* node);
    // The view's expansions anew: the root set, then every expanded node it
    // shows, down to MaxShownDepth.
    void PushWindow();
    void PushExpandedBelow(const TTreeNode* node, int levels);
    // Scrolls sideways where node's text is out of sight.
    void RevealText(const TTreeNode* node);
    // A key on the view's top rows that leaves the window: true when it was taken.
    bool WindowKey(int key);
    // From TTreeNodes (and UpdateBegun).
    void UpdateEnded(bool reset, bool repaint);
    void SelectionDeleted();
    // From the view.
    void ViewSelectionChanged();
    void ViewExpansionChanged(const QModelIndex& index, bool expanded);
    bool Syncing() const;

    std::unique_ptr<TTreeModel> FModel;
    std::unique_ptr<TTreeNodes> FItems;
    TTreeNode* FSelected = nullptr;
    TSortType FSortType = stNone;
    int FIndent = 19;
    bool FExpansionPending = false;
    std::optional<std::uint64_t> FScrollPending;  // the node to scroll to when the update ends
    std::optional<std::uint64_t> FShownRoot;      // the view's root node; none: the whole tree
};

inline bool TTreeNodes::SortedByText() const
{
    const TSortType t = FOwner->SortType();
    return t == stText || t == stBoth;
}

class TTreeView : public TCustomTreeView {
    DECLARE_CLASS(TTreeView, TCustomTreeView)
public:
    explicit TTreeView(TComponent* AOwner) : TCustomTreeView(AOwner) {}
};
