// The Qt side of a tree view (internal): the QTreeView that shows the
// nodes and the delegate that draws each node through the custom-draw event.
//
// Both reach the tree view through TTreeWidget::Tree(), which the tree view
// clears when it starts going, so nothing Qt still delivers can reach it.
#pragma once

#include <QStyledItemDelegate>
#include <QTreeView>

class TCustomTreeView;

// A tree of this many nodes may hold a path deeper than the thread's stack
// can take through Qt's recursive layout: what may lay its view out runs on
// the deep stack (DeepStack.h). Below it, nothing changes stacks.
inline constexpr int DeepTreeNodes = 2048;

class TTreeWidget final : public QTreeView {
public:
    TTreeWidget(QWidget* parent, TCustomTreeView& tree);
    TCustomTreeView* Tree() const { return FTree; }
    void Detach() { FTree = nullptr; }
    // Lays the rows out anew at the next chance; until then expanding and
    // collapsing only record the state, which makes many of them cheap.
    void ScheduleLayout() { scheduleDelayedItemsLayout(); }

protected:
    // Every event, the viewport's too, on the deep stack for a large tree.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The one column is as wide as the widest of the shown lines, and never
    // narrower than the view: a longer line scrolls sideways.
    void updateGeometries() override;
    // With RowSelect the selection covers the indentation as well.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    // A right click opens the context menu and leaves the selection alone.
    void mousePressEvent(QMouseEvent* event) override;
    // The first Down or Up without a selection selects the first row; Up,
    // Left and Home on the top rows of a window on a deep path move it up.
    void keyPressEvent(QKeyEvent* event) override;
    // The selection's colours tell whether the view has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FitColumn();
    bool Deep() const;

    TCustomTreeView* FTree;
    bool FFitting = false;
};

class TTreeDelegate final : public QStyledItemDelegate {
public:
    explicit TTreeDelegate(TTreeWidget& view) : QStyledItemDelegate(&view), FView(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Every row has the room of a picture, whether its node shows one or not.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Over a line the view cuts, its whole text.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // option for the node of index as it is drawn before any custom drawing.
    QStyleOptionViewItem NodeOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    TTreeWidget& FView;
};
