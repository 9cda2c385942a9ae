/*
 * Paints the rows of a list view inside a QTableView. The widget numbers its paint passes; the
 * delegate, which Qt calls for each cell, compares that number and the row with those in FLast to
 * see whether a new row begins. Only then does it reset the canvas and run the custom draw
 * handler, whose verdict holds for the row's remaining cells.
 */
#include "ListWidget.h"

#include "Guard.h"
#include "ItemPaint.h"
#include "ListModel.h"
#include "ListViews.h"

TListWidget::TListWidget(QWidget* parent, TCustomListView& list) : QTableView(parent), FList(&list) {}

void TListWidget::paintEvent(QPaintEvent* event)
{
    // Raised before the base class paints, since the delegate's calls happen inside that call.
    ++FPaintSerial;
    QTableView::paintEvent(event);
}

namespace {

TCustomDrawState DrawStateOf(const TListItem& item, const QStyleOptionViewItem& option)
{
    TCustomDrawState state;
    // Taken from the item, whose flag is the list's own record, not from Qt's option state.
    if (item.Selected()) state << cdsSelected;
    if (option.state & QStyle::State_HasFocus) state << cdsFocused;
    if (option.state & QStyle::State_MouseOver) state << cdsHot;
    if (!item.ListView()->Enabled()) state << cdsDisabled;
    return state;
}

} // namespace

void TListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TCustomListView* list = FView.List();
    Guarded(
        [&] {
            TListItem* item = list ? list->FModel->ItemOf(index) : nullptr;
            if (!item) return;
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            const int column = index.column();
            if (column == 0)
                if (const TCustomImageList* images = list->SmallImages()) {
                    // Room for an icon is requested in the first column even for an item without
                    // one.
                    opt.features |= QStyleOptionViewItem::HasDecoration;
                    opt.decorationSize = QSize(images->Width(), images->Height());
                }
            const bool shownSelected = SelectionShown(item->Selected(), list->HideSelection(), &FView);
            TCanvas& canvas = *list->Canvas();
            if (FLast.Serial != FView.PaintSerial() || FLast.Row != index.row()) {
                // Stored before the handler runs, with drawing on by default; the handler gets
                // DefaultDraw by reference. In a row of three columns, column 0 runs it and
                // columns 1 and 2 find serial and row equal and reuse the answer.
                FLast = {FView.PaintSerial(), index.row(), true};
                ResetItemCanvas(canvas, *list->Font(), shownSelected);
                if (list->OnAdvancedCustomDrawItem) {
                    TPainterState saved(*painter);
                    TCanvasPaint bound(canvas, *painter);
                    list->OnAdvancedCustomDrawItem(list, item, DrawStateOf(*item, opt), cdPrePaint, FLast.DefaultDraw);
                }
            }
            if (!FLast.DefaultDraw) return;
            TSelectionFill fill = TSelectionFill::None;
            if (shownSelected) {
                if (list->RowSelect())
                    fill = TSelectionFill::Row;
                else if (column == 0)
                    fill = TSelectionFill::Text;
            }
            // The font comes from the canvas, so a font the handler set there shows in the default
            // drawing.
            DrawItem(*painter, opt, *canvas.Font(), fill, &FView);
        },
        list);
}
