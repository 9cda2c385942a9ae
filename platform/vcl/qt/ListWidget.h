// The Qt side of a list view (internal): the QTableView that shows the rows
// and the delegate that draws each cell, running the custom-draw event once
// per row.
//
// Both reach the list view through TListWidget::List(), which the list view
// clears when it starts going.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>

class TCustomListView;

class TListWidget final : public QTableView {
public:
    TListWidget(QWidget* parent, TCustomListView& list);
    TCustomListView* List() const { return FList; }
    void Detach() { FList = nullptr; }
    // Counts the paints, so that a row's cells share one custom-draw call.
    std::uint64_t PaintSerial() const { return FPaintSerial; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The selection's colours tell whether the view has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TCustomListView* FList;
    std::uint64_t FPaintSerial = 0;
};

class TListDelegate final : public QStyledItemDelegate {
public:
    explicit TListDelegate(TListWidget& view) : QStyledItemDelegate(&view), FView(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Over a cell the view cuts, its whole text.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // option for the cell of index as it is drawn before any custom drawing.
    QStyleOptionViewItem CellOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // The row whose custom drawing ran last, in which paint, and its verdict.
    // The canvas keeps the font it chose until the next row.
    struct TRowDraw {
        std::uint64_t Serial = 0;
        int Row = -1;
        bool DefaultDraw = true;
    };
    TListWidget& FView;
    mutable TRowDraw FLast;
};
