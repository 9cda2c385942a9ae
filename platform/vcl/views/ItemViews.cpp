// The plumbing the tree view and the list view share: their options, their
// image list, their colour and the effect of their update brackets on the
// Qt view.
#include "ItemViews.h"

#include "ItemPaint.h"

#include <QAbstractItemView>

TItemViewControl::TItemViewControl(TComponent* AOwner, int width, int height)
    : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>())
{
    SetBounds(Left(), Top(), width, height);
    SetColor(clWindow);
    SetTabStop(true);
}

TItemViewControl::~TItemViewControl() = default;

// The cast is unchecked: a derived control must make its widget a QAbstractItemView. Null until
// that widget exists, so callers test it.
QAbstractItemView* TItemViewControl::ItemView() const { return static_cast<QAbstractItemView*>(ExistingWidget()); }

void TItemViewControl::SetUpView(QAbstractItemView& view, QAbstractItemModel& model, QAbstractItemDelegate* delegate,
                                 bool updating)
{
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A view made inside an update bracket missed UpdateBegun, so its painting is stopped here;
    // UpdatesResumed turns it on again.
    if (updating) view.setUpdatesEnabled(false);
    // Qt delivers an item view's mouse events to the viewport, not to the view itself.
    HookWidgetEvents(view.viewport());
}

void TItemViewControl::ApplyViewOptions()
{
    QAbstractItemView* view = ItemView();
    if (!view) return;
    view->setEditTriggers(FReadOnly ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    const TCustomImageList* images = FImages.Images();
    // An invalid size makes Qt fall back to the style's small icon size.
    view->setIconSize(images ? QSize(images->Width(), images->Height()) : QSize());
    ClearViewHighlight(view);
    view->viewport()->update();
}

void TItemViewControl::ColorChanged()
{
    inherited::ColorChanged();
    if (QAbstractItemView* view = ItemView()) {
        QPalette pal = view->palette();
        const QColor color = ColorToQColor(Color());
        // A colour with no valid Qt counterpart leaves the view's present background.
        if (color.isValid()) pal.setColor(QPalette::Base, color);
        view->setPalette(pal);
        ClearViewHighlight(view);
    }
}

void TItemViewControl::SetReadOnly(bool value)
{
    FReadOnly = value;
    ApplyViewOptions();
}

void TItemViewControl::SetRowSelect(bool value)
{
    FRowSelect = value;
    // No view property set here holds this option. Painting reads it afresh, so the viewport
    // update that ends ApplyViewOptions is what shows the change.
    ApplyViewOptions();
}

void TItemViewControl::SetHideSelection(bool value)
{
    FHideSelection = value;
    ApplyViewOptions();
}

void TItemViewControl::SetItemImages(TCustomImageList* images) { FImages.SetImages(images); }

void TItemViewControl::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    FImages.Notification(component, operation);
}

QModelIndex TItemViewControl::IndexAt(int x, int y)
{
    auto* view = static_cast<QAbstractItemView*>(Widget());
    // The point counts from the view's corner, indexAt from the viewport's. With the viewport at
    // (1, 24), the point (10, 30) becomes (9, 6).
    return view->indexAt(view->viewport()->mapFrom(view, QPoint(x, y)));
}

TRect TItemViewControl::ItemRect(const QModelIndex& index, bool wholeRow) const
{
    const QAbstractItemView* view = ItemView();
    if (!view) return {};
    QRect r = view->visualRect(index);
    if (r.isEmpty()) return {};
    if (wholeRow) {
        // Only the sides are replaced; top and bottom stay those of the index. A viewport 200 wide
        // gives 0 and 199 here, and 200 as the right edge returned.
        r.setLeft(0);
        r.setRight(view->viewport()->width() - 1);
    } else {
        // A cell wider than the view (a long tree line) is shown only in part.
        r = r.intersected(view->viewport()->rect());
        if (r.isEmpty()) return {};
    }
    r.moveTopLeft(view->viewport()->mapTo(view, r.topLeft()));
    // QRect's right and bottom are the last pixels inside, while TRect's lie one past them: left
    // 10 and width 30 give a right() of 39 and a returned edge of 40.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TItemViewControl::UpdateBegun()
{
    if (QAbstractItemView* view = ItemView()) view->setUpdatesEnabled(false);
}

void TItemViewControl::UpdatesResumed(bool repaint)
{
    QAbstractItemView* view = ItemView();
    if (!view) return;
    view->setUpdatesEnabled(true);
    if (repaint) view->viewport()->update();
}

bool TItemViewControl::SelectionPushable(bool itemsUpdating)
{
    if (!ExistingWidget()) return false;  // a new view takes the whole state (UpdateWidget)
    if (itemsUpdating) {
        // However many selection changes one bracket holds, a single mark remains, so the
        // selection is pushed once at its end.
        FSelectionPending = true;
        return false;
    }
    return true;
}
