/*
 * Paints a list view's rows cell by cell and runs the custom-draw handler once for a row, not for
 * each cell. The widget numbers its paint passes; the delegate compares that number and the row
 * with FLast to see when a new row begins. The row's other cells reuse the canvas font and the
 * DefaultDraw answer. Painting and tooltips both build on CellOption, so a text is judged cut by
 * the font and picture room it is drawn with.
 */
#include "ListWidget.h"

#include "Guard.h"
#include "ItemPaint.h"
#include "ItemToolTip.h"
#include "ListModel.h"
#include "ListViews.h"
#include "ViewKeys.h"

#include <QHelpEvent>

TListWidget::TListWidget(QWidget* parent, TCustomListView& list) : QTableView(parent), FList(&list) {}

void TListWidget::paintEvent(QPaintEvent* event)
{
    // Without a new number, repainting row 3 alone twice would look like one row going on, and the
    // second pass would skip the handler.
    ++FPaintSerial;
    QTableView::paintEvent(event);
}

void TListWidget::keyPressEvent(QKeyEvent* event)
{
    if (SelectFirstRow(*this, *event)) return event->accept();
    QTableView::keyPressEvent(event);
}

void TListWidget::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // SelectionLookOf depends on the focus, so every selected row changes its look, not just the
    // current one.
    viewport()->update();
}

void TListWidget::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

QStyleOptionViewItem TListDelegate::CellOption(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    // Comes first, because it may set font and decoration size from the model, which the list's
    // own replace below.
    initStyleOption(&opt, index);
    if (const TCustomListView* list = FView.List()) {
        if (index.column() == 0)
            if (const TCustomImageList* images = list->SmallImages()) ReserveDecoration(opt, *images);
        opt.font = list->Font()->ToQFont();
        opt.fontMetrics = QFontMetrics(opt.font);
    }
    return opt;
}

bool TListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid() && FView.List() &&
        ShowCutText(*event, *view, CellOption(option, index)))
        return true;
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TCustomListView* list = FView.List();
    Guarded(
        [&] {
            TListItem* item = list ? list->FModel->ItemOf(index) : nullptr;
            if (!item) return;
            QStyleOptionViewItem opt = CellOption(option, index);
            const int column = index.column();
            const TSelectionLook look = SelectionLookOf(item->Selected(), list->HideSelection(), &FView);
            TCanvas& canvas = *list->Canvas();
            // With three columns, column 0 of a row gets here first and runs the handler; columns
            // 1 and 2 find the same serial and row. This relies on the view painting a row's cells
            // one after another.
            if (FLast.Serial != FView.PaintSerial() || FLast.Row != index.row()) {
                // Recorded before the handler runs, so a handler that throws is not called again
                // for the row's other cells.
                FLast = {FView.PaintSerial(), index.row(), true};
                ResetItemCanvas(canvas, *list->Font(), look);
                if (list->OnAdvancedCustomDrawItem) {
                    const TItemCustomDraw bound(canvas, *painter);
                    const bool focused = opt.state & QStyle::State_HasFocus;
                    const TCustomDrawState state = ItemDrawState(item->Selected(), focused, opt, list->Enabled());
                    list->OnAdvancedCustomDrawItem(list, item, state, cdPrePaint, FLast.DefaultDraw);
                }
            }
            if (!FLast.DefaultDraw) return;
            const TSelectionFill fill = SelectionFillOf(look, list->RowSelect(), column == 0);
            DrawItem(*painter, opt, *canvas.Font(), fill, &FView);
        },
        list);
}
