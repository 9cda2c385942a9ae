// The tree view control: its options, and the platform's selection and
// expansion mirrored into the Qt view and back.
#include "TreeViews.h"

#include "ClassBuilder.h"
#include "DeepStack.h"
#include "QtDeliveries.h"
#include "Guard.h"
#include "TreeModel.h"
#include "TreeWidget.h"

#include <QScrollBar>

IMPLEMENT_CLASS(TCustomTreeView, ComCtrls) {}

namespace {

// Qt lays out an expanded path by recursion, a frame per level: whatever may
// lay the view out runs on the deep stack once the tree is large enough to
// hold a path deeper than the thread's own stack could take.
template <class F> void InView(const TTreeNodes& nodes, F&& f)
{
    if (nodes.Count() >= DeepTreeNodes)
        OnDeepStack(f);
    else
        f();
}

} // namespace

IMPLEMENT_CLASS(TTreeView, ComCtrls)
{
    p.Property("HideSelection", &TTreeView::HideSelection, &TTreeView::SetHideSelection).Default(1);
    p.Property("Images", &TTreeView::Images, &TTreeView::SetImages);
    p.Property("Indent", &TTreeView::Indent, &TTreeView::SetIndent);
    p.Property("ReadOnly", &TTreeView::ReadOnly, &TTreeView::SetReadOnly).Default(0);
    p.Property("RowSelect", &TTreeView::RowSelect, &TTreeView::SetRowSelect).Default(0);
    // Agrees with the initial value of FSortType; change both together.
    p.Property("SortType", &TTreeView::SortType, &TTreeView::SetSortType).Default(stNone);
    p.Property("OnAdvancedCustomDrawItem", &TTreeView::OnAdvancedCustomDrawItem);
    p.Property("OnChange", &TTreeView::OnChange);
    p.Property("OnDeletion", &TTreeView::OnDeletion);
}

TCustomTreeView::TCustomTreeView(TComponent* AOwner)
    : TItemViewControl(AOwner, 121, 97), FModel(std::make_unique<TTreeModel>(*this)),
      FItems(std::make_unique<TTreeNodes>(this))
{
}

TCustomTreeView::~TCustomTreeView()
{
    BeginDestroy();
    // The view is cut loose first: once detached, its signal handlers no longer reach this tree,
    // and it must not keep a pointer to a model about to be freed.
    if (TTreeWidget* view = View()) {
        view->Detach();
        view->setModel(nullptr);
    }
    // Left to the compiler, members would go in reverse order of declaration, FItems before
    // FModel. Resetting here ends the model while the nodes it names still exist.
    FModel.reset();
}

TTreeWidget* TCustomTreeView::View() const { return static_cast<TTreeWidget*>(ExistingWidget()); }

QWidget* TCustomTreeView::CreateWidget(QWidget* parent)
{
    auto* view = new TTreeWidget(parent, *this);
    // Comes before the connections below, because a Qt view has no selection model until it has
    // been given an item model.
    SetUpView(*view, *FModel, new TTreeDelegate(*view), FItems->Updating());
    view->setHeaderHidden(true);
    // Lets Qt measure one row and use its height for the others, which matters with very many
    // nodes; rows of differing heights would be drawn wrongly.
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The lambdas go through the view, which forgets the tree when it goes.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [view] {
        const TQtDelivery delivering(view);  // the handler may free the view
        if (TCustomTreeView* tree = view->Tree()) Guarded([tree] { tree->ViewSelectionChanged(); }, tree);
    });
    QObject::connect(view, &QTreeView::expanded, view, [view](const QModelIndex& index) {
        const TQtDelivery delivering(view);  // the handler may free the view
        if (TCustomTreeView* tree = view->Tree()) Guarded([&] { tree->ViewExpansionChanged(index, true); }, tree);
    });
    QObject::connect(view, &QTreeView::collapsed, view, [view](const QModelIndex& index) {
        const TQtDelivery delivering(view);  // the handler may free the view
        if (TCustomTreeView* tree = view->Tree()) Guarded([&] { tree->ViewExpansionChanged(index, false); }, tree);
    });
    return view;
}

// Brings the widget up to the state kept here, since options, expansion and selection can all be
// set while no widget exists.
void TCustomTreeView::UpdateWidget()
{
    inherited::UpdateWidget();
    ApplyViewOptions();
    PushAllExpanded();
    PushSelection();
}

void TCustomTreeView::ApplyViewOptions()
{
    if (TTreeWidget* view = View()) view->setIndentation(FIndent);
    inherited::ApplyViewOptions();
}

void TCustomTreeView::SetSelected(TTreeNode* node)
{
    if (node && node->Owner() != FItems.get()) throw EInvalidOperation("The node belongs to another tree view");
    if (node == FSelected) return;
    // The ancestors' flags first; pushing the selection shows its path.
    if (node)
        for (TTreeNode* p = node->Parent(); p; p = p->Parent()) p->SetExpandedFlag(true);
    FSelected = node;
    PushSelection();
    Change(node);
}

void TCustomTreeView::AlphaSort(bool recurse)
{
    // A tree kept in text order is in order once its pending sorts are done.
    if (FItems->SortedByText())
        FItems->FlushSort();
    else
        FItems->SortChildren(FItems->FRoot.get(), recurse);
}

// The new type is stored before SortedByText is asked. Going back to an unsorted type moves
// nothing: the nodes stay in the order they have.
void TCustomTreeView::SetSortType(TSortType type)
{
    if (type == FSortType) return;
    FSortType = type;
    if (FItems->SortedByText()) FItems->SortChildren(FItems->FRoot.get(), true);
}

void TCustomTreeView::SetIndent(int value)
{
    FIndent = value < 0 ? 0 : value;
    ApplyViewOptions();
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y)
{
    QModelIndex index;
    InView(*FItems, [&] { index = IndexAt(x, y); });
    return FModel->NodeOf(index);
}

TRect TTreeNode::DisplayRect(bool textOnly) const
{
    const TCustomTreeView* tree = TreeView();
    if (!tree->View()) return {};
    TRect rect;
    InView(*FOwner, [&] { rect = tree->ItemRect(tree->FModel->IndexOf(this), !textOnly); });
    return rect;
}

// True while the platform itself is changing the model or the view. Signals arriving then are
// echoes, not user actions; taking them at face value could overwrite FSelected or the expansion
// flags with a passing state of the view.
bool TCustomTreeView::Syncing() const
{
    return Pushing() || FModel->Changing() || FItems->Updating() || WidgetUpdating();
}

void TCustomTreeView::PushSelection()
{
    InView(*FItems, [&] {
        if (!SelectionPushable(FItems->Updating())) return;
        if (FSelected) ShowNode(FSelected);
        TPushing pushing(*this);
        QItemSelectionModel* selection = View()->selectionModel();
        if (FSelected) {
            selection->setCurrentIndex(FModel->IndexOf(FSelected),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            RevealText(FSelected);
        } else {
            selection->clear();
        }
    });
}

void TCustomTreeView::PushExpanded(const TTreeNode* node)
{
    InView(*FItems, [&] {
        if (!View()) return;
        if (FItems->Updating()) {
            FExpansionPending = true;
            return;
        }
        // An expansion beyond the view's window waits for the window to reach it.
        if (node->Expanded() && ShownDepth(node) == 0) return;
        TPushing pushing(*this);
        View()->setExpanded(FModel->IndexOf(node), node->Expanded());
    });
}

void TCustomTreeView::PushAllExpanded()
{
    InView(*FItems, [&] {
        if (!View()) return;
        if (FItems->Updating()) {
            FExpansionPending = true;
            return;
        }
        PushWindow();
    });
}

TTreeNode* TCustomTreeView::ShownRoot() const
{
    return FShownRoot ? FItems->NodeFromId(*FShownRoot) : nullptr;
}

int TCustomTreeView::ShownDepth(const TTreeNode* node) const
{
    const TTreeNode* root = ShownRoot();
    int depth = 0;
    for (const TTreeNode* n = node; n && depth <= MaxShownDepth; n = n->Parent()) {
        ++depth;
        if (n->Parent() == root) return depth;
    }
    return 0;
}

void TCustomTreeView::PushWindow()
{
    TPushing pushing(*this);
    TTreeWidget* view = View();
    if (FShownRoot && !ShownRoot()) FShownRoot.reset();  // the root went: the whole tree again
    const TTreeNode* root = ShownRoot();
    view->collapseAll();
    view->setRootIndex(FModel->IndexOf(root));
    // Until the layout the view only records the expansions.
    view->ScheduleLayout();
    // The tree's index order is not needed for that, so it is left to its first reader.
    FItems->FlushSort();
    PushExpandedBelow(root ? root : FItems->FRoot.get(), MaxShownDepth);
}

// The expanded nodes the view shows below node, levels deep: where a
// collapsed node stands, what is expanded below it shows once it opens.
void TCustomTreeView::PushExpandedBelow(const TTreeNode* node, int levels)
{
    TTreeWidget* view = View();
    std::vector<std::pair<const TTreeNode*, int>> expanded;
    for (const TTreeNode* child : node->FChildren)
        if (child->Expanded()) expanded.emplace_back(child, 1);
    while (!expanded.empty()) {
        const auto [next, depth] = expanded.back();
        expanded.pop_back();
        const QModelIndex index = FModel->IndexOf(next);
        if (!view->isExpanded(index)) view->setExpanded(index, true);
        if (depth == levels) continue;
        for (const TTreeNode* child : next->FChildren)
            if (child->Expanded()) expanded.emplace_back(child, depth + 1);
    }
}

void TCustomTreeView::ShowNode(const TTreeNode* node)
{
    if (ShownDepth(node) == 0) {
        // The node's ancestor a few levels up is the top row.
        const TTreeNode* top = node;
        for (int i = 0; i < ShownLead && top->Parent(); ++i) top = top->Parent();
        const TTreeNode* root = top->Parent();
        if (root)
            FShownRoot = root->ItemId();
        else
            FShownRoot.reset();
        PushWindow();
        return;
    }
    TPushing pushing(*this);
    const TTreeNode* root = ShownRoot();
    for (const TTreeNode* p = node->Parent(); p && p != root; p = p->Parent()) {
        const QModelIndex index = FModel->IndexOf(p);
        if (p->Expanded() && !View()->isExpanded(index)) View()->setExpanded(index, true);
    }
}

void TCustomTreeView::ScrollTo(const TTreeNode* node)
{
    InView(*FItems, [&] {
        if (!View()) return;
        if (FItems->Updating()) {
            FScrollPending = node->ItemId();
            return;
        }
        ShowNode(node);
        TPushing pushing(*this);
        View()->scrollTo(FModel->IndexOf(node));
        RevealText(node);
    });
}

void TCustomTreeView::RevealText(const TTreeNode* node)
{
    TTreeWidget* view = View();
    const QRect text = view->visualRect(FModel->IndexOf(node));
    if (!text.isValid()) return;
    const int width = view->viewport()->width();
    if (text.left() >= 0 && text.left() < width - width / 4) return;
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(bar->value() + text.left() - 2 * view->indentation());
}

bool TCustomTreeView::WindowKey(int key)
{
    TTreeNode* root = ShownRoot();
    if (!root) return false;
    if (key == Qt::Key_Home) {
        SetSelected(FItems->GetFirstNode());
        return true;
    }
    if (!FSelected || FSelected->Parent() != root) return false;
    // Up from the first top row, or Left where Qt would go to the parent.
    if (!(key == Qt::Key_Up && FSelected->Index() == 0) && !(key == Qt::Key_Left && !FSelected->Expanded()))
        return false;
    SetSelected(root);
    return true;
}

void TCustomTreeView::UpdateEnded(bool reset, bool repaint)
{
    InView(*FItems, [&] {
        const bool expansion = std::exchange(FExpansionPending, false);
        const bool selection = TakeSelectionPending();
        const std::optional<std::uint64_t> scroll = std::exchange(FScrollPending, std::nullopt);
        if (!View()) return;
        if (reset) {
            TPushing pushing(*this);
            FModel->BeginReset();
            FModel->EndReset();
        }
        if (reset || expansion) PushAllExpanded();
        if (reset || selection) PushSelection();
        if (scroll)
            if (const TTreeNode* node = FItems->NodeFromId(*scroll)) ScrollTo(node);
        UpdatesResumed(repaint);
    });
}

// FSelected must already be null here, because PushSelection shows whatever it holds while Change
// reports no node.
void TCustomTreeView::SelectionDeleted()
{
    PushSelection();
    Change(nullptr);
}

// The way back from the view. If A is selected and the user clicks B, FSelected becomes B and
// Change runs once; nothing is pushed, as the view shows B already. A signal that leaves the same
// node selected ends early, without OnChange.
void TCustomTreeView::ViewSelectionChanged()
{
    if (Syncing()) return;
    const QModelIndexList rows = View()->selectionModel()->selectedRows();
    TTreeNode* node = rows.isEmpty() ? nullptr : FModel->NodeOf(rows.first());
    if (node == FSelected) return;
    FSelected = node;
    Change(node);
}

void TCustomTreeView::ViewExpansionChanged(const QModelIndex& index, bool expanded)
{
    if (Syncing()) return;
    TTreeNode* node = FModel->NodeOf(index);
    if (!node) return;
    node->SetExpandedFlag(expanded);
    // Opened in the view: what is expanded below shows as expanded.
    if (const int depth = expanded ? ShownDepth(node) : 0; depth > 0 && depth < MaxShownDepth) {
        TPushing pushing(*this);
        PushExpandedBelow(node, MaxShownDepth - depth);
    }
}
