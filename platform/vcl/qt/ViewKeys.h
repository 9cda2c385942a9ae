// What the tree's and the list's Qt views do with keys and the focus beyond
// Qt's own handling (internal to the item views).
#pragma once

class QAbstractItemView;
class QKeyEvent;

// The first Down or Up in a view where no row is selected selects the first
// row. Qt makes the first row current (not selected) when the view takes
// the focus, and its arrow keys then move on from there, past it. True when
// the key was used.
bool SelectFirstRow(QAbstractItemView& view, const QKeyEvent& event);
