// The tree view control: its options, and the platform's selection and
// expansion mirrored into the Qt view and back.
#include "TreeViews.h"

#include "ClassBuilder.h"
#include "DeepStack.h"
#include "QtDeliveries.h"
#include "Guard.h"
#include "TreeModel.h"
#include "TreeWidget.h"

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
    if (TTreeWidget* view = View()) {
        view->Detach();
        view->setModel(nullptr);
    }
    FModel.reset();
}

TTreeWidget* TCustomTreeView::View() const { return static_cast<TTreeWidget*>(ExistingWidget()); }

QWidget* TCustomTreeView::CreateWidget(QWidget* parent)
{
    auto* view = new TTreeWidget(parent, *this);
    SetUpView(*view, *FModel, new TTreeDelegate(*view), FItems->Updating());
    view->setHeaderHidden(true);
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
    // The ancestors are expanded from the node up: the view only records
    // them until the top one, which lays the whole path out at once.
    if (node) InView(*FItems, [&] {
        for (TTreeNode* p = node->Parent(); p; p = p->Parent()) p->Expand(false);
    });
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

bool TCustomTreeView::Syncing() const
{
    return Pushing() || FModel->Changing() || FItems->Updating() || WidgetUpdating();
}

void TCustomTreeView::PushSelection()
{
    InView(*FItems, [&] {
        if (!SelectionPushable(FItems->Updating())) return;
        TPushing pushing(*this);
        QItemSelectionModel* selection = View()->selectionModel();
        if (FSelected)
            selection->setCurrentIndex(FModel->IndexOf(FSelected),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            selection->clear();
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
        TPushing pushing(*this);
        View()->setExpanded(FModel->IndexOf(node), node->Expanded());
    });
}

void TCustomTreeView::PushAllExpanded(bool viewReset)
{
    InView(*FItems, [&] {
        if (!View()) return;
        if (FItems->Updating()) {
            FExpansionPending = true;
            return;
        }
        TPushing pushing(*this);
        TTreeWidget* view = View();
        view->ScheduleLayout();
        // The tree's index order is not needed for that, so it is left to its first reader.
        FItems->FlushSort();
        if (viewReset) {
            // After a reset nothing is expanded in the view: only the expanded
            // nodes need telling, and the tree keeps a list of them.
            FItems->PruneExpanded();
            const std::vector<std::uint64_t>& ids = FItems->FExpandedIds;
            for (std::size_t i = 0; i < ids.size(); ++i)  // by index: the list may grow meanwhile
                if (const TTreeNode* node = FItems->NodeFromId(ids[i]); node && node->Expanded())
                    view->setExpanded(FModel->IndexOf(node), true);
            return;
        }
        // Every node with children, parents before children.
        std::vector<const TTreeNode*> parents;
        for (const TTreeNode* top : FItems->FRoot->FChildren)
            if (top->HasChildren()) parents.push_back(top);
        while (!parents.empty()) {
            const TTreeNode* node = parents.back();
            parents.pop_back();
            for (const TTreeNode* child : node->FChildren)
                if (child->HasChildren()) parents.push_back(child);
            const QModelIndex index = FModel->IndexOf(node);
            if (view->isExpanded(index) != node->Expanded()) view->setExpanded(index, node->Expanded());
        }
    });
}

void TCustomTreeView::ScrollTo(const TTreeNode* node)
{
    InView(*FItems, [&] {
        if (!View()) return;
        if (FItems->Updating()) {
            FScrollPending = node->ItemId();
            return;
        }
        TPushing pushing(*this);
        View()->scrollTo(FModel->IndexOf(node));
    });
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
        if (reset || expansion) PushAllExpanded(reset);
        if (reset || selection) PushSelection();
        if (scroll)
            if (const TTreeNode* node = FItems->NodeFromId(*scroll)) ScrollTo(node);
        UpdatesResumed(repaint);
    });
}

void TCustomTreeView::SelectionDeleted()
{
    PushSelection();
    Change(nullptr);
}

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
    if (TTreeNode* node = FModel->NodeOf(index)) node->SetExpandedFlag(expanded);
}
