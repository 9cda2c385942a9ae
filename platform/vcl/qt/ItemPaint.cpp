/*
 * Turns an item's selection into a look and paints the item with it. The look first sets the text
 * colour on the canvas font, which a custom-draw handler may then change, and later the area and
 * colour of the background. DrawItem takes the font's colour as the text colour, fills the
 * background and has the style draw the item on top.
 */
#include "ItemPaint.h"

#include "ImgList.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

TSelectionLook SelectionLookOf(bool selected, bool hideSelection, const QWidget* view)
{
    if (!selected) return TSelectionLook::None;
    // Only the view's own focus counts: while an in-place editor has it, or without a view, a
    // selected item is Unfocused, or None with hideSelection.
    if (view && view->hasFocus()) return TSelectionLook::Focused;
    return hideSelection ? TSelectionLook::None : TSelectionLook::Unfocused;
}

void ResetItemCanvas(TCanvas& canvas, const TFont& font, TSelectionLook look)
{
    canvas.SetFont(&font);
    if (look == TSelectionLook::Focused) canvas.Font()->SetColor(clHighlightText);
    if (look == TSelectionLook::Unfocused) canvas.Font()->SetColor(clBtnText);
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
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = QSize(images.Width(), images.Height());
}

TSelectionFill SelectionFillOf(TSelectionLook look, bool rowSelect, bool textCell)
{
    if (look == TSelectionLook::None) return {};
    if (rowSelect) return {TSelectionFill::Row, look};
    return textCell ? TSelectionFill{TSelectionFill::Text, look} : TSelectionFill{};
}

namespace {

// Where the item's text stands, as wide as the text and its margins.
QRect TextArea(const QStyleOptionViewItem& option, const QStyle* style, const QWidget* view)
{
    QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    // The style keeps this margin on both sides of the text. A frame margin of 2 gives 2 * (2 + 1)
    // = 6, so a text 40 wide takes 46, or less where the cell's text area is narrower.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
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
    // Set before TextArea runs, which measures the text with these metrics.
    option.font = font.ToQFont();
    option.fontMetrics = QFontMetrics(option.font);
    const QColor text = ColorToQColor(font.Color());
    // The style picks the role by the item's state; setting them in all colour groups keeps the
    // font's colour on disabled items too.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText, QPalette::WindowText})
        option.palette.setColor(role, text);
    if (fill.Area == TSelectionFill::Row)
        FillSelection(painter, option.rect, fill.Look);
    else if (fill.Area == TSelectionFill::Text)
        FillSelection(painter, TextArea(option, style, view), fill.Look);
    style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, view);
}

// The inactive selection: grey enough to stand out of a white pane, with
// black text.
constexpr TColor InactiveSelection = cl3DLight;

void FillSelection(QPainter& painter, const QRect& rect, TSelectionLook look)
{
    if (look == TSelectionLook::None) return;
    painter.fillRect(rect, ColorToQColor(look == TSelectionLook::Focused ? clHighlight : InactiveSelection));
}

void ClearViewHighlight(QWidget* view)
{
    QPalette p = view->palette();
    // The style may still fill with this role, but the fill no longer shows.
    p.setColor(QPalette::Highlight, Qt::transparent);
    view->setPalette(p);
}

// Saves nest on the painter's stack, so these objects must end in reverse order of their creation.
TPainterState::TPainterState(QPainter& painter) : FPainter(painter) { FPainter.save(); }

TPainterState::~TPainterState() { FPainter.restore(); }
