// The whole text of an item whose line a tree or list view cuts (internal to
// the item views): shown as a tooltip where the text is elided with "…" or
// runs past the visible part of the view.
#pragma once

#include <QStyleOptionViewItem>

class QAbstractItemView;
class QHelpEvent;

// Whether the text of option (laid out as the item is drawn) is not seen
// whole in view.
bool TextCut(const QStyleOptionViewItem& option, const QAbstractItemView& view);

// For a tooltip request over an item drawn with option: shows the item's
// whole text when it is cut, and answers whether it did.
bool ShowCutText(const QHelpEvent& event, QAbstractItemView& view, const QStyleOptionViewItem& option);
