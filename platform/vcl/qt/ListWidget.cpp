#include "ListWidget.h"

#include "Guard.h"
#include "ItemPaint.h"
#include "ListModel.h"
#include "ListViews.h"

TListWidget::TListWidget(QWidget* parent, TCustomListView& list) : QTableView(parent), FList(&list) {}

void TListWidget::paintEvent(QPaintEvent* event)
{
    ++FPaintSerial;
    QTableView::paintEvent(event);
}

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
                if (const TCustomImageList* images = list->SmallImages()) ReserveDecoration(opt, *images);
            const bool shownSelected = SelectionShown(item->Selected(), list->HideSelection(), &FView);
            TCanvas& canvas = *list->Canvas();
            if (FLast.Serial != FView.PaintSerial() || FLast.Row != index.row()) {
                FLast = {FView.PaintSerial(), index.row(), true};
                ResetItemCanvas(canvas, *list->Font(), shownSelected);
                if (list->OnAdvancedCustomDrawItem) {
                    const TItemCustomDraw bound(canvas, *painter);
                    const bool focused = opt.state & QStyle::State_HasFocus;
                    const TCustomDrawState state = ItemDrawState(item->Selected(), focused, opt, list->Enabled());
                    list->OnAdvancedCustomDrawItem(list, item, state, cdPrePaint, FLast.DefaultDraw);
                }
            }
            if (!FLast.DefaultDraw) return;
            const TSelectionFill fill = SelectionFillOf(shownSelected, list->RowSelect(), column == 0);
            DrawItem(*painter, opt, *canvas.Font(), fill, &FView);
        },
        list);
}
