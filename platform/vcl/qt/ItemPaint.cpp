/*
 * Turns an item's selection, font and colour into one drawing call on the Qt style. A caller asks
 * whether the item looks selected, resets the canvas font, may let a handler change it, then picks
 * a fill and passes that font to DrawItem. DrawItem works on the caller's option in place, paints
 * the fill first and has the style draw the item over it.
 */
#include "ItemPaint.h"

#include "ImgList.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

bool SelectionShown(bool selected, bool hideSelection, const QWidget* view)
{
    // With hideSelection a null view counts as unfocused, so the answer is false.
    return selected && (!hideSelection || (view && view->hasFocus()));
}

void ResetItemCanvas(TCanvas& canvas, const TFont& font, bool shownSelected)
{
    canvas.SetFont(&font);
    if (shownSelected) canvas.Font()->SetColor(clHighlightText);
}

TCustomDrawState ItemDrawState(bool selected, bool focused, const QStyleOptionViewItem& option, bool enabled)
{
    TCustomDrawState state;
    if (selected) state << cdsSelected;
    if (focused) state << cdsFocused;
    if (option.state & QStyle::State_MouseOver) state << cdsHot;
    if (!enabled) state << cdsDisabled;
    return state;
}

void ReserveDecoration(QStyleOptionViewItem& option, const TCustomImageList& images)
{
    // Set for an item without a picture too, so that its text starts level with its neighbours'.
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = QSize(images.Width(), images.Height());
}

TSelectionFill SelectionFillOf(bool shownSelected, bool rowSelect, bool textCell)
{
    if (!shownSelected) return TSelectionFill::None;
    if (rowSelect) return TSelectionFill::Row;
    return textCell ? TSelectionFill::Text : TSelectionFill::None;
}

namespace {

// Where the item's text stands, as wide as the text and its margins.
QRect TextArea(const QStyleOptionViewItem& option, const QStyle* style, const QWidget* view)
{
    QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // With a focus margin of 2, margins is 6: a 50 pixel text in a 200 pixel area gets 56, a 300
    // pixel text stays at 200.
    r.setWidth(std::min(r.width(), option.fontMetrics.horizontalAdvance(option.text) + margins));
    return r;
}

} // namespace

void DrawItem(QPainter& painter, QStyleOptionViewItem& option, const TFont& font, TSelectionFill fill,
              const QWidget* view)
{
    QStyle* style = view ? view->style() : QApplication::style();
    // The selection is drawn here, and without a focus frame the style would
    // tint it with.
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    option.font = font.ToQFont();
    // Has to come before TextArea, which measures the text with these metrics.
    option.fontMetrics = QFontMetrics(option.font);
    const QColor text = ColorToQColor(font.Color());
    // No colour group is named, so the colour holds for active, inactive and disabled items alike.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText, QPalette::WindowText})
        option.palette.setColor(role, text);
    if (fill == TSelectionFill::Row)
        FillSelection(painter, option.rect);
    else if (fill == TSelectionFill::Text)
        FillSelection(painter, TextArea(option, style, view));
    style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, view);
}

void FillSelection(QPainter& painter, const QRect& rect) { painter.fillRect(rect, ColorToQColor(clHighlight)); }

void ClearViewHighlight(QWidget* view)
{
    QPalette p = view->palette();
    p.setColor(QPalette::Highlight, Qt::transparent);
    view->setPalette(p);
}

TPainterState::TPainterState(QPainter& painter) : FPainter(painter) { FPainter.save(); }

TPainterState::~TPainterState() { FPainter.restore(); }
