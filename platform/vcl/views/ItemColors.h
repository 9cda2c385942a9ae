// The colour an item view's custom-draw event gives an item's text now: the
// event runs as the view runs it before it paints the item (pre-paint stage,
// the canvas prepared by the views' own item painting), and the font colour
// it leaves is the answer. Scripts and tests read it to see what a user sees.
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
