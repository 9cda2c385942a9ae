#include "TreeWidget.h"

#include "Guard.h"
#include "ItemPaint.h"
#include "TreeModel.h"
#include "TreeViews.h"

#include <QMouseEvent>
#include <QPainter>

TTreeWidget::TTreeWidget(QWidget* parent, TCustomTreeView& tree) : QTreeView(parent), FTree(&tree) {}

void TTreeWidget::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    Guarded([&] {
        if (!FTree || !FTree->RowSelect()) return;
        const TTreeNode* node = FTree->FModel->NodeOf(index);
        if (node && SelectionShown(node->Selected(), FTree->HideSelection(), this)) FillSelection(*painter, rect);
    });
    QTreeView::drawBranches(painter, rect, index);
}

void TTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

QSize TTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const TCustomTreeView* tree = FView.Tree())
        if (const TCustomImageList* images = tree->Images()) size.setHeight(std::max(size.height(), images->Height() + 2));
    return size;
}

void TTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TCustomTreeView* tree = FView.Tree();
    Guarded(
        [&] {
            TTreeNode* node = tree ? tree->FModel->NodeOf(index) : nullptr;
            if (!node) return;
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            if (const TCustomImageList* images = tree->Images()) {
                // Every node keeps the room of a picture, shown or not.
                ReserveDecoration(opt, *images);
                opt.icon = images->Icon(node->Selected() ? node->SelectedIndex() : node->ImageIndex());
            }
            const bool shownSelected = SelectionShown(node->Selected(), tree->HideSelection(), &FView);
            TCanvas& canvas = *tree->Canvas();
            ResetItemCanvas(canvas, *tree->Font(), shownSelected);
            bool paintImages = true;
            bool defaultDraw = true;
            if (tree->OnAdvancedCustomDrawItem) {
                const TItemCustomDraw bound(canvas, *painter);
                const TCustomDrawState state = ItemDrawState(node->Selected(), node->Focused(), opt, tree->Enabled());
                tree->OnAdvancedCustomDrawItem(tree, node, state, cdPrePaint, paintImages, defaultDraw);
            }
            if (!defaultDraw) return;
            if (!paintImages) opt.icon = QIcon();
            const TSelectionFill fill = SelectionFillOf(shownSelected, tree->RowSelect(), true);
            DrawItem(*painter, opt, *canvas.Font(), fill, &FView);
        },
        tree);
}
