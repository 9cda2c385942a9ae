// The colour an item view's custom-draw event gives an item's text now: the
// event runs as it does before the item is painted (pre-paint stage, the
// canvas font set up as for painting), and the font colour it leaves is the
// answer.
#pragma once

#include "Graphics.h"

class TCustomTreeView;
class TTreeNode;
class TCustomListView;
class TListItem;

TColor ItemTextColor(TCustomTreeView& tree, TTreeNode* node);
TColor ItemTextColor(TCustomListView& list, TListItem* item);
// Whether a colour is navy, system colours resolved.
bool IsNavy(TColor color);
