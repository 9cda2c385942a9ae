// The list view control: its options, columns, and the platform's selection
// mirrored into the Qt view and back.
#include "ListViews.h"

#include "ClassBuilder.h"
#include "ObjectLife.h"
#include "QtDeliveries.h"
#include "Guard.h"
#include "ListModel.h"
#include "ListWidget.h"

#include <QHeaderView>

// Keeps each row's FSelected flag and the FSelCount total as the record of the selection and makes
// the Qt view follow them. Changes made in code go through SetItemSelected, which updates the flag
// and count, pushes to Qt, then raises the events. Changes made in the view come back through
// ViewSelectionChanged, which raises the same events without pushing. Pushes run under TPushing,
// so Syncing() makes the Qt signal handlers ignore their echoes. UpdateEnded brings the view up to
// date after a batch of row changes.
IMPLEMENT_CLASS(TCustomListView, ComCtrls) {}

// The defaults of FlatScrollBars, GridLines, MultiSelect and ViewStyle equal the initial values of
// their fields in the class; change the two together.
IMPLEMENT_CLASS(TListView, ComCtrls)
{
    p.Property("Columns", &TListView::Columns, &TListView::SetColumns);
    p.Property("FlatScrollBars", &TListView::FlatScrollBars, &TListView::SetFlatScrollBars).Default(0);
    p.Property("GridLines", &TListView::GridLines, &TListView::SetGridLines).Default(0);
    p.Property("HideSelection", &TListView::HideSelection, &TListView::SetHideSelection).Default(1);
    p.Property("MultiSelect", &TListView::MultiSelect, &TListView::SetMultiSelect).Default(0);
    p.Property("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly).Default(0);
    p.Property("RowSelect", &TListView::RowSelect, &TListView::SetRowSelect).Default(0);
    p.Property("SmallImages", &TListView::SmallImages, &TListView::SetSmallImages);
    p.Property("ViewStyle", &TListView::ViewStyle, &TListView::SetViewStyle).Default(vsIcon);
    p.Property("OnAdvancedCustomDrawItem", &TListView::OnAdvancedCustomDrawItem);
    p.Property("OnChange", &TListView::OnChange);
    p.Property("OnDeletion", &TListView::OnDeletion);
    p.Property("OnSelectItem", &TListView::OnSelectItem);
}

// The model is built first, from a reference to a list whose columns and rows do not exist yet, so
// its constructor must not reach for them.
TCustomListView::TCustomListView(TComponent* AOwner)
    : TItemViewControl(AOwner, 250, 150), FModel(std::make_unique<TListModel>(*this)),
      FColumns(std::make_unique<TListColumns>(this)), FItems(std::make_unique<TListItems>(this))
{
}

TCustomListView::~TCustomListView()
{
    BeginDestroy();
    if (TListWidget* view = View()) {
        view->Detach();
        // The widget can outlive this destructor's body, so it lets go of the model before the
        // model is freed.
        view->setModel(nullptr);
    }
    // Left to member order, the model would be destroyed after the rows and columns it presents.
    FModel.reset();
}

TListWidget* TCustomListView::View() const { return static_cast<TListWidget*>(ExistingWidget()); }

QWidget* TCustomListView::CreateWidget(QWidget* parent)
{
    auto* view = new TListWidget(parent, *this);
    SetUpView(*view, *FModel, new TListDelegate(*view), FItems->Updating());
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Qt gives a view a new selection model whenever its model is set, so a later setModel would
    // leave this connection on the old one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [view] {
        const TQtDelivery delivering(view);  // the handler may free the view
        if (TCustomListView* list = view->List()) Guarded([list] { list->ViewSelectionChanged(); }, list);
    });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view](int column, int, int width) {
        const TQtDelivery delivering(view);  // the handler may free the view
        if (TCustomListView* list = view->List()) Guarded([&] { list->ViewColumnResized(column, width); }, list);
    });
    return view;
}

void TCustomListView::UpdateWidget()
{
    inherited::UpdateWidget();
    ApplyViewOptions();
    // Widths and selection live in the platform's objects, so a newly made widget gets both from
    // here.
    ApplyColumns();
    PushSelection();
}

// The rows' height follows the font.
void TCustomListView::FontChanged()
{
    inherited::FontChanged();
    ApplyViewOptions();
}

void TCustomListView::ApplyViewOptions()
{
    if (TListWidget* view = View()) {
        view->setShowGrid(FGridLines);
        view->setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
        const int iconHeight = SmallImages() ? SmallImages()->Height() : 0;
        // The taller of text and picture plus 4 pixels: a 15 pixel font with 16 pixel pictures
        // gives rows of 20, without pictures 19.
        view->verticalHeader()->setDefaultSectionSize(std::max(view->fontMetrics().height(), iconHeight) + 4);
    }
    inherited::ApplyViewOptions();
}

// The header takes the columns' widths.
void TCustomListView::ApplyColumns()
{
    TListWidget* view = View();
    if (!view) return;
    // resizeSection emits sectionResized; without this guard ViewColumnResized would take the echo
    // for the user's resizing.
    TPushing pushing(*this);
    for (int i = 0; i < FColumns->Count(); ++i) view->horizontalHeader()->resizeSection(i, FColumns->Items(i)->Width());
}

void TCustomListView::ColumnsChanged(const TListColumn* column)
{
    if (!View()) return;
    // A given column means only its header changed; null means the set of columns may differ,
    // which takes a model reset.
    if (column) {
        FModel->HeaderChanged(column->Index());
    } else {
        TPushing pushing(*this);
        FModel->BeginReset();
        FModel->EndReset();
    }
    ApplyColumns();
    // A model reset makes Qt drop its selection, so it is restored from the rows' flags.
    if (!column) PushSelection();
}

void TCustomListView::ViewColumnResized(int column, int width)
{
    if (Syncing() || column >= FColumns->Count()) return;
    // Written straight to the field, since the header already has this width and needs no push
    // back.
    FColumns->Items(column)->FWidth = width;
}

TListItem* TCustomListView::Selected() const
{
    if (FSelCount == 0) return nullptr;
    for (const auto& item : FItems->FItems)
        if (item->FSelected) return item.get();
    return nullptr;
}

void TCustomListView::SetSelected(TListItem* item)
{
    if (item && item->Owner() != FItems.get()) throw EInvalidOperation("The row belongs to another list view");
    // The others are deselected first, so their events come before those of item; with a null item
    // this loop alone empties the selection.
    for (const auto& other : FItems->FItems)
        if (other->FSelected && other.get() != item) SetItemSelected(other.get(), false);
    if (item) SetItemSelected(item, true);
}

void TCustomListView::SetItemSelected(TListItem* item, bool selected)
{
    // No change means no events and no count change, so FSelCount stays equal to the number of
    // flagged rows.
    if (item->FSelected == selected) return;
    // With a single selection, going from row 2 to row 5 takes FSelCount from 1 to 0 and back to
    // 1, with row 2's events first. The inner call passes false, so it recurses no further.
    if (selected && !FMultiSelect)
        for (const auto& other : FItems->FItems)
            if (other->FSelected) SetItemSelected(other.get(), false);
    // Flag and count are settled before the handlers run, so a handler reading Selected() or
    // SelCount() sees the new state.
    item->FSelected = selected;
    FSelCount += selected ? 1 : -1;
    PushItemSelection(item);
    Change(item, ctState);
    SelectItem(item, selected);
}

void TCustomListView::PushItemSelection(const TListItem* item)
{
    // The view is used unchecked below, so this test must also fail while there is no widget.
    if (!SelectionPushable(FItems->Updating())) return;
    TListWidget* view = View();
    TPushing pushing(*this);
    const QModelIndex index = FModel->IndexOf(item);
    QItemSelectionModel* selection = view->selectionModel();
    if (item->FSelected) {
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection just made.
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else {
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
}

void TCustomListView::PushSelection()
{
    if (!SelectionPushable(FItems->Updating())) return;
    TListWidget* view = View();
    TPushing pushing(*this);
    QItemSelection rows;
    const TListItem* first = nullptr;
    for (const auto& item : FItems->FItems) {
        if (!item->FSelected) continue;
        rows.select(FModel->IndexOf(item.get()), FModel->IndexOf(item.get()));
        if (!first) first = item.get();
    }
    QItemSelectionModel* selection = view->selectionModel();
    // One call replaces Qt's whole selection, so rows Qt still holds but the list does not are
    // dropped; an empty set clears everything.
    selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (first) selection->setCurrentIndex(FModel->IndexOf(first), QItemSelectionModel::NoUpdate);
}

void TCustomListView::ItemRemoved(const TListItem* item)
{
    // Adjusts the count only: a removed row raises no deselection events here.
    if (item->FSelected) --FSelCount;
}

bool TCustomListView::Syncing() const
{
    return Pushing() || FModel->Changing() || FItems->Updating() || WidgetUpdating();
}

// The rows whose selection Qt changed follow it: those deselected first.
// Their handlers may free rows, the list or its form: each row is looked at
// only while it and the list live.
void TCustomListView::ViewSelectionChanged()
{
    if (Syncing()) return;
    const QItemSelectionModel* selection = View()->selectionModel();
    // Differences are gathered before any handler runs, because a handler may change FItems during
    // the walk.
    std::vector<TWeakRef<TListItem>> off, on;
    for (const auto& item : FItems->FItems) {
        // FIndex serves as the model's row number, so rows must be numbered correctly by the time
        // Qt reports a change.
        const bool selected = selection->isRowSelected(item->FIndex, QModelIndex());
        if (selected != item->FSelected) (selected ? on : off).emplace_back(item.get());
    }
    const TWeakRef<TCustomListView> alive(this);
    for (const bool select : {false, true}) {
        for (const TWeakRef<TListItem>& ref : select ? on : off) {
            TListItem* item = ref.Get();
            if (!item) continue;
            // SetItemSelected is bypassed because Qt already shows this state. A click from row 2
            // to row 5 gives off = {2} and on = {5}, and the count goes 1, 0, 1.
            item->FSelected = select;
            FSelCount += select ? 1 : -1;
            Change(item, ctState);
            // If the OnChange handler freed the row, its OnSelectItem is skipped and the remaining
            // rows go on; if the list itself is gone, no member may be touched.
            if (!alive || !ref) {
                if (!alive) return;
                continue;
            }
            SelectItem(item, select);
            if (!alive) return;
        }
    }
}

void TCustomListView::UpdateEnded(bool reset, bool repaint)
{
    // Taken before the test for a view, so the request does not depend on a widget being there;
    // UpdateWidget pushes the selection when one is made.
    const bool selection = TakeSelectionPending();
    if (!View()) return;
    if (reset) {
        TPushing pushing(*this);
        FModel->BeginReset();
        FModel->EndReset();
        ApplyColumns();
    }
    if (reset || selection) PushSelection();
    UpdatesResumed(repaint);
}

void TCustomListView::SetGridLines(bool value)
{
    FGridLines = value;
    ApplyViewOptions();
}

void TCustomListView::SetMultiSelect(bool value)
{
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    // Narrowing to one row keeps the first: with rows 1, 3 and 4 selected, 3 and 4 are deselected
    // with their events. Qt's mode changes only afterwards, when at most one row is left.
    if (!FMultiSelect)
        if (TListItem* keep = Selected()) SetSelected(keep);
    ApplyViewOptions();
}

TListItem* TCustomListView::GetItemAt(int x, int y) { return FModel->ItemOf(IndexAt(x, y)); }

TRect TListItem::DisplayRect() const
{
    const TCustomListView* list = ListView();
    if (!list->View()) return {};
    return list->ItemRect(list->FModel->IndexOf(this), true);
}
