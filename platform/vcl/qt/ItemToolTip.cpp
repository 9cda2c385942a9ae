/*
 * Decides from the style's own text rectangle whether an item's text is cut, and if so shows that
 * text as a tooltip tied to the item's rectangle.
 */
#include "ItemToolTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

bool TextCut(const QStyleOptionViewItem& option, const QAbstractItemView& view)
{
    if (option.text.isEmpty()) return false;
    const QStyle* style = view.style();
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
    // The style keeps this margin on either side of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int left = area.left() + margin, right = left + option.fontMetrics.horizontalAdvance(option.text);
    // QRect::right() is the last pixel inside, hence the + 1. For an area from 0, 100 wide, with
    // margin 3, the limit is 97: a 94 pixel text fits, 95 is elided.
    const bool elided = right > area.right() + 1 - margin;
    const bool outside = left < 0 || right > view.viewport()->width();
    return elided || outside;
}

bool ShowCutText(const QHelpEvent& event, QAbstractItemView& view, const QStyleOptionViewItem& option)
{
    if (!TextCut(option, view)) return false;
    QToolTip::showText(event.globalPos(), option.text, view.viewport(), option.rect);
    return true;
}
