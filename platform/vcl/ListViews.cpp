// The list view control: its options, columns, and the platform's selection
// mirrored into the Qt view and back.
#include "ListViews.h"

#include "ClassBuilder.h"
#include "Guard.h"
#include "ItemPaint.h"
#include "ListModel.h"
#include "ListWidget.h"

#include <QHeaderView>

IMPLEMENT_CLASS(TCustomListView, ComCtrls) {}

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

namespace {

// Marks a stretch in which the list itself changes the Qt view. Syncing() is true meanwhile, so
// the signals this causes are not taken for the user's doing. It is a counter, not a flag, so
// nested stretches end correctly, and the destructor ends them on an exception too.
class TPushing {
public:
    explicit TPushing(int& depth) : FDepth(depth) { ++FDepth; }
    ~TPushing() { --FDepth; }
    TPushing(const TPushing&) = delete;
    TPushing& operator=(const TPushing&) = delete;

private:
    int& FDepth;
};

} // namespace

TCustomListView::TCustomListView(TComponent* AOwner)
    : TWinControl(AOwner), FModel(std::make_unique<TListModel>(*this)),
      FColumns(std::make_unique<TListColumns>(this)), FItems(std::make_unique<TListItems>(this)),
      FCanvas(std::make_unique<TCanvas>())
{
    SetBounds(Left(), Top(), 250, 150);
    SetColor(clWindow);
    SetTabStop(true);
}

TCustomListView::~TCustomListView()
{
    BeginDestroy();
    if (TListWidget* view = View()) {
        // setModel does not hand over ownership, so the view lets go of the model before FModel is
        // destroyed below.
        view->Detach();
        view->setModel(nullptr);
    }
    FModel.reset();
    // The listener registered in SetSmallImages captures this; an image list that outlives the
    // control must not call it any more.
    if (FSmallImages) FSmallImages->RemoveChangeListener(this);
}

// The cast holds because CreateWidget makes nothing but a TListWidget; the result is null until
// the widget exists.
TListWidget* TCustomListView::View() const { return static_cast<TListWidget*>(ExistingWidget()); }

QWidget* TCustomListView::CreateWidget(QWidget* parent)
{
    auto* view = new TListWidget(parent, *this);
    // This also creates the selection model, so it has to come before the connection to
    // selectionModel() below. Setting another model later would bring a new selection model
    // without that connection.
    view->setModel(FModel.get());
    view->setItemDelegate(new TListDelegate(*view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    // Fixed sections take their height from the default section size that ApplyViewOptions sets.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A widget born in the middle of an item update starts with painting off; UpdateEnded turns it
    // on again.
    if (FItems->Updating()) view->setUpdatesEnabled(false);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [view] {
        // The list is fetched from the view at each signal instead of being captured, so a view
        // without a list does nothing.
        if (TCustomListView* list = view->List()) Guarded([list] { list->ViewSelectionChanged(); }, list);
    });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view](int column, int, int width) {
        if (TCustomListView* list = view->List()) Guarded([&] { list->ViewColumnResized(column, width); }, list);
    });
    // In a Qt item view the mouse events arrive at the viewport, not at the view around it.
    HookWidgetEvents(view->viewport());
    return view;
}

void TCustomListView::UpdateWidget()
{
    // A new widget knows nothing of the state kept here, so options, widths and selection are all
    // pushed into it.
    inherited::UpdateWidget();
    ApplyViewOptions();
    ApplyColumns();
    PushSelection();
}

void TCustomListView::ColorChanged()
{
    inherited::ColorChanged();
    if (TListWidget* view = View()) {
        QPalette pal = view->palette();
        const QColor color = ColorToQColor(Color());
        // A color without a valid QColor leaves the base color as it was.
        if (color.isValid()) pal.setColor(QPalette::Base, color);
        view->setPalette(pal);
        ClearViewHighlight(view);
    }
}

void TCustomListView::ApplyViewOptions()
{
    TListWidget* view = View();
    if (!view) return;
    view->setShowGrid(FGridLines);
    view->setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    view->setEditTriggers(FReadOnly ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    const QSize icon = FSmallImages ? QSize(FSmallImages->Width(), FSmallImages->Height()) : QSize();
    view->setIconSize(icon);
    // The rows fit the taller of text and icon plus 4 pixels: a font of 15 with icons of 16 gives
    // 20. Without images QSize() has the height -1, so the font decides.
    view->verticalHeader()->setDefaultSectionSize(std::max(view->fontMetrics().height(), icon.height()) + 4);
    ClearViewHighlight(view);
    view->viewport()->update();
}

// The header takes the columns' widths.
void TCustomListView::ApplyColumns()
{
    TListWidget* view = View();
    if (!view) return;
    // resizeSection emits sectionResized at once; the guard keeps ViewColumnResized from writing
    // those widths back.
    TPushing pushing(FPushing);
    for (int i = 0; i < FColumns->Count(); ++i) view->horizontalHeader()->resizeSection(i, FColumns->Items(i)->Width());
}

// With a column, only its header text and the widths are refreshed. Null means that the set of
// columns may have changed: the model is reset, which costs the view its selection, so the
// selection is pushed again afterwards.
void TCustomListView::ColumnsChanged(const TListColumn* column)
{
    if (!View()) return;
    if (column) {
        FModel->HeaderChanged(column->Index());
    } else {
        TPushing pushing(FPushing);
        FModel->BeginReset();
        FModel->EndReset();
    }
    ApplyColumns();
    if (!column) PushSelection();
}

void TCustomListView::ViewColumnResized(int column, int width)
{
    if (Syncing() || column >= FColumns->Count()) return;
    // Written directly, because SetWidth would notify and push all the widths back into the header
    // while the user is dragging it.
    FColumns->Items(column)->FWidth = width;
}

TListItem* TCustomListView::Selected() const
{
    // The count spares the scan when nothing is selected. With several selected rows, the first in
    // item order is the answer.
    if (FSelCount == 0) return nullptr;
    for (const auto& item : FItems->FItems)
        if (item->FSelected) return item.get();
    return nullptr;
}

void TCustomListView::SetSelected(TListItem* item)
{
    // Checked before anything changes, so a foreign row leaves the selection as it was.
    if (item && item->Owner() != FItems.get()) throw EInvalidOperation("The row belongs to another list view");
    // Even with MultiSelect on, the given row ends up as the only selected one; null deselects
    // all.
    for (const auto& other : FItems->FItems)
        if (other->FSelected && other.get() != item) SetItemSelected(other.get(), false);
    if (item) SetItemSelected(item, true);
}

void TCustomListView::SetItemSelected(TListItem* item, bool selected)
{
    if (item->FSelected == selected) return;
    // In single selection the old row goes first, through this same method. With A selected,
    // choosing B takes the count from 1 to 0 and back to 1, and the events for A come before those
    // for B. The inner call deselects, so it does not recurse further.
    if (selected && !FMultiSelect)
        for (const auto& other : FItems->FItems)
            if (other->FSelected) SetItemSelected(other.get(), false);
    // Flag, count and view are brought up to date before the events, so that handlers find the new
    // state.
    item->FSelected = selected;
    FSelCount += selected ? 1 : -1;
    PushItemSelection(item);
    Change(item, ctState);
    SelectItem(item, selected);
}

void TCustomListView::PushItemSelection(const TListItem* item)
{
    TListWidget* view = View();
    if (!view) return;
    if (FItems->Updating()) {
        // During an item update the model's rows may not match the items yet, so the push is only
        // noted; UpdateEnded then sends the whole selection once.
        FSelectionPending = true;
        return;
    }
    TPushing pushing(FPushing);
    const QModelIndex index = FModel->IndexOf(item);
    QItemSelectionModel* selection = view->selectionModel();
    if (item->FSelected) {
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row, where the keyboard continues, without touching the
        // selection just made.
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else {
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
}

void TCustomListView::PushSelection()
{
    TListWidget* view = View();
    if (!view) return;
    if (FItems->Updating()) {
        FSelectionPending = true;
        return;
    }
    TPushing pushing(FPushing);
    QItemSelection rows;
    const TListItem* first = nullptr;
    for (const auto& item : FItems->FItems) {
        if (!item->FSelected) continue;
        // One cell for each row is enough, since the Rows flag below widens it to the full row.
        rows.select(FModel->IndexOf(item.get()), FModel->IndexOf(item.get()));
        if (!first) first = item.get();
    }
    QItemSelectionModel* selection = view->selectionModel();
    // Replaces whatever the view had selected; with no selected items the empty range simply
    // clears it.
    selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (first) selection->setCurrentIndex(FModel->IndexOf(first), QItemSelectionModel::NoUpdate);
}

void TCustomListView::ItemRemoved(const TListItem* item)
{
    // Only the count is corrected: no event is fired, and the flag must still be as it was when
    // the item was counted.
    if (item->FSelected) --FSelCount;
}

bool TCustomListView::Syncing() const
{
    // While any of these holds, a signal from the view echoes work done on this side, and copying
    // it back could overwrite newer state.
    return FPushing > 0 || FModel->Changing() || FItems->Updating() || WidgetUpdating();
}

// The rows whose selection Qt changed follow it: those deselected first.
void TCustomListView::ViewSelectionChanged()
{
    if (Syncing()) return;
    const QItemSelectionModel* selection = View()->selectionModel();
    // All rows are compared before any event runs, since a handler may change the selection under
    // the comparison. When the user moves from row 2 to row 5, off holds 2 and on holds 5, and the
    // count goes from 1 to 0 to 1.
    std::vector<TListItem*> off, on;
    for (const auto& item : FItems->FItems) {
        const bool selected = selection->isRowSelected(item->FIndex, QModelIndex());
        if (selected != item->FSelected) (selected ? on : off).push_back(item.get());
    }
    for (TListItem* item : off) {
        // The fields are set here and not through SetItemSelected, which would push back to the
        // view what it already shows.
        item->FSelected = false;
        --FSelCount;
        Change(item, ctState);
        SelectItem(item, false);
    }
    for (TListItem* item : on) {
        item->FSelected = true;
        ++FSelCount;
        Change(item, ctState);
        SelectItem(item, true);
    }
}

void TCustomListView::UpdateBegun()
{
    if (TListWidget* view = View()) view->setUpdatesEnabled(false);
}

void TCustomListView::UpdateEnded(bool reset, bool repaint)
{
    // Cleared even without a view: a widget made later receives the full selection from
    // UpdateWidget.
    const bool selection = std::exchange(FSelectionPending, false);
    TListWidget* view = View();
    if (!view) return;
    // A model reset loses the view's selection, so the widths are applied and the selection is
    // pushed after it.
    if (reset) {
        TPushing pushing(FPushing);
        FModel->BeginReset();
        FModel->EndReset();
        ApplyColumns();
    }
    if (reset || selection) PushSelection();
    // Painting resumes last, so that no half-updated state reaches the screen.
    view->setUpdatesEnabled(true);
    if (repaint) view->viewport()->update();
}

void TCustomListView::SetGridLines(bool value)
{
    FGridLines = value;
    ApplyViewOptions();
}

void TCustomListView::SetRowSelect(bool value)
{
    // The delegate reads this flag while painting; ApplyViewOptions is called for the repaint it
    // asks for.
    FRowSelect = value;
    ApplyViewOptions();
}

void TCustomListView::SetMultiSelect(bool value)
{
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    if (!FMultiSelect)
        if (TListItem* keep = Selected()) SetSelected(keep);
    ApplyViewOptions();
}

void TCustomListView::SetReadOnly(bool value)
{
    FReadOnly = value;
    ApplyViewOptions();
}

void TCustomListView::SetHideSelection(bool value)
{
    FHideSelection = value;
    ApplyViewOptions();
}

void TCustomListView::SetSmallImages(TCustomImageList* images)
{
    if (images == FSmallImages) return;
    if (FSmallImages) {
        // The old list is unhooked completely before the new one is hooked up, as both use this
        // control as the key.
        FSmallImages->RemoveChangeListener(this);
        FSmallImages->RemoveFreeNotification(this);
    }
    FSmallImages = images;
    if (FSmallImages) {
        // Asks to be told when the image list goes, which Notification turns into a null pointer;
        // the listener follows its other changes, such as a new image size.
        FSmallImages->FreeNotification(this);
        FSmallImages->AddChangeListener(this, [this] { ApplyViewOptions(); });
    }
    ApplyViewOptions();
}

void TCustomListView::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == opRemove && component == FSmallImages) {
        // Must be null before ApplyViewOptions, which would otherwise ask the departing list for
        // its size.
        FSmallImages = nullptr;
        ApplyViewOptions();
    }
}

TListItem* TCustomListView::GetItemAt(int x, int y)
{
    auto* view = static_cast<TListWidget*>(Widget());
    // The point is relative to the whole control, header included, while indexAt counts from the
    // viewport's corner.
    return FModel->ItemOf(view->indexAt(view->viewport()->mapFrom(view, QPoint(x, y))));
}

TRect TListItem::DisplayRect() const
{
    const TCustomListView* list = ListView();
    const TListWidget* view = list->View();
    if (!view) return {};
    const QModelIndex index = list->FModel->IndexOf(this);
    QRect r = view->visualRect(index);
    if (r.isEmpty()) return {};
    // visualRect covers the first cell only; the rectangle is stretched across the viewport and
    // then moved into the control's coordinates. QRect's right and bottom are inclusive and
    // TRect's are not, hence the + 1. With a viewport 200 wide at (1, 25), a row 20 high at its
    // top gives (1, 25, 201, 45).
    r.setLeft(0);
    r.setRight(view->viewport()->width() - 1);
    r.moveTopLeft(view->viewport()->mapTo(view, r.topLeft()));
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}
