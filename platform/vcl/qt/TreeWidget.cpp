/*
 * Shows a tree view's nodes in a QTreeView of one column and draws them with a delegate. Events
 * enter through two overrides that choose the stack to run on, and every change of layout or
 * scroll position leads to a new fitting of the column. Measuring, tooltips and painting build
 * their options in one helper, so they agree on font and picture room. Both classes reach the tree
 * through a pointer that may be null; then Qt's own handling remains and the cells stay blank.
 */
#include "TreeWidget.h"

#include "DeepStack.h"
#include "FlagScope.h"
#include "Guard.h"
#include "ItemPaint.h"
#include "ItemToolTip.h"
#include "TreeModel.h"
#include "TreeViews.h"
#include "ViewKeys.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TTreeWidget::TTreeWidget(QWidget* parent, TCustomTreeView& tree) : QTreeView(parent), FTree(&tree)
{
    // A stretched last section, here the only one, would be held to the viewport's width and undo
    // what FitColumn sets.
    header()->setStretchLastSection(false);
    // Only the shown rows are measured: a tree of a million nodes costs no
    // more to fit than a screenful. Scrolled down, the new rows are measured.
    header()->setResizeContentsPrecision(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FitColumn(); });
}

// The count covers the whole tree, not its depth, so a flat tree of DeepTreeNodes nodes takes the
// other path too.
bool TTreeWidget::Deep() const { return FTree && FTree->Items()->Count() >= DeepTreeNodes; }

bool TTreeWidget::event(QEvent* event)
{
    if (!Deep()) return QTreeView::event(event);
    bool handled = false;
    OnDeepStack([&] { handled = QTreeView::event(event); });
    return handled;
}

// Qt hands the viewport's painting, mouse and tooltip events to this function rather than to
// event, so both need the same detour.
bool TTreeWidget::viewportEvent(QEvent* event)
{
    if (!Deep()) return QTreeView::viewportEvent(event);
    bool handled = false;
    OnDeepStack([&] { handled = QTreeView::viewportEvent(event); });
    return handled;
}

void TTreeWidget::updateGeometries()
{
    QTreeView::updateGeometries();
    FitColumn();
}

void TTreeWidget::FitColumn()
{
    // Resizing the section lays the view out again, which comes back here.
    if (FFitting || !model() || !FTree) return;
    const TFlagScope fitting(FFitting);
    // The column fills the viewport but grows for wide rows: with a viewport of 200, a hint of 340
    // gives 340 and scrolls sideways, while a hint of 120 gives 200.
    const int width = std::max(viewport()->width(), sizeHintForColumn(0));
    if (header()->sectionSize(0) != width) header()->resizeSection(0, width);
}

// With row selection the fill goes on first, so that the branch marks drawn by Qt lie over it.
void TTreeWidget::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    Guarded([&] {
        if (!FTree || !FTree->RowSelect()) return;
        const TTreeNode* node = FTree->FModel->NodeOf(index);
        if (node) FillSelection(*painter, rect, SelectionLookOf(node->Selected(), FTree->HideSelection(), this));
    });
    QTreeView::drawBranches(painter, rect, index);
}

// A right press ends here, so it neither selects a node nor starts anything else in QTreeView.
void TTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (SelectFirstRow(*this, *event)) return event->accept();
    // Keypad keys carry a modifier of their own, so they skip WindowKey and go on to QTreeView.
    if (FTree && event->modifiers() == Qt::NoModifier &&
        GuardedValue(false, [&] { return FTree->WindowKey(event->key()); }, FTree))
        return event->accept();
    QTreeView::keyPressEvent(event);
}

void TTreeWidget::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    // The look of selected nodes is worked out from this view at each paint, so all shown rows are
    // painted again.
    viewport()->update();
}

void TTreeWidget::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

QStyleOptionViewItem TTreeDelegate::NodeOption(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (const TCustomTreeView* tree = FView.Tree()) {
        if (const TCustomImageList* images = tree->Images()) ReserveDecoration(opt, *images);
        opt.font = tree->Font()->ToQFont();
        // The metrics must follow the font, since styles measure and cut text by them.
        opt.fontMetrics = QFontMetrics(opt.font);
    }
    return opt;
}

QSize TTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The room of the picture counts in the width as well.
    const QStyleOptionViewItem opt = NodeOption(option, index);
    const QWidget* widget = opt.widget ? opt.widget : &FView;
    QSize size = widget->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
    // A picture 16 high asks for a row of at least 18; a taller text keeps its own height.
    if (const TCustomTreeView* tree = FView.Tree())
        if (const TCustomImageList* images = tree->Images()) size.setHeight(std::max(size.height(), images->Height() + 2));
    return size;
}

bool TTreeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid() && FView.Tree() &&
        ShowCutText(*event, *view, NodeOption(option, index)))
        return true;
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TCustomTreeView* tree = FView.Tree();
    Guarded(
        [&] {
            TTreeNode* node = tree ? tree->FModel->NodeOf(index) : nullptr;
            if (!node) return;
            // Every node keeps the room of a picture, shown or not.
            QStyleOptionViewItem opt = NodeOption(option, index);
            // The model's icon knows only ImageIndex, so it is replaced here for selected nodes.
            if (const TCustomImageList* images = tree->Images())
                opt.icon = images->Icon(node->Selected() ? node->SelectedIndex() : node->ImageIndex());
            const TSelectionLook look = SelectionLookOf(node->Selected(), tree->HideSelection(), &FView);
            TCanvas& canvas = *tree->Canvas();
            // Resetting before the handler keeps one node's font and colours from reaching the
            // next.
            ResetItemCanvas(canvas, *tree->Font(), look);
            bool paintImages = true;
            bool defaultDraw = true;
            if (tree->OnAdvancedCustomDrawItem) {
                const TItemCustomDraw bound(canvas, *painter);
                const TCustomDrawState state = ItemDrawState(node->Selected(), node->Focused(), opt, tree->Enabled());
                // The handler is program code; node is not read again after it.
                tree->OnAdvancedCustomDrawItem(tree, node, state, cdPrePaint, paintImages, defaultDraw);
            }
            if (!defaultDraw) return;
            if (!paintImages) opt.icon = QIcon();
            const TSelectionFill fill = SelectionFillOf(look, tree->RowSelect(), true);
            // The font is taken from the canvas, so a font the handler chose is the one drawn.
            DrawItem(*painter, opt, *canvas.Font(), fill, &FView);
        },
        tree);
}
