/*
 * Finds the colour an item's text would be painted in without painting it. Each ItemTextColor
 * prepares the control's canvas, runs its draw handler for the stage before painting and reads
 * back the font colour the handler left.
 */
#include "ItemColors.h"

#include "Guard.h"
#include "ListViews.h"
#include "TreeViews.h"

namespace {

// The canvas as a paint of an item starts it: the control's font, in the
// highlight text colour for a selected item that shows its selection.
void PrepareCanvas(TCanvas& canvas, const TFont& font, bool selectedShown)
{
    // Items share the control's canvas, so the font is set anew each time; otherwise navy from one
    // item would show on the next.
    canvas.SetFont(&font);
    if (selectedShown) canvas.Font()->SetColor(clHighlightText);
}

TCustomDrawState StateOf(bool selected, bool focused)
{
    TCustomDrawState state;
    if (selected) state << cdsSelected;
    if (focused) state << cdsFocused;
    return state;
}

} // namespace

TColor ItemTextColor(TCustomTreeView& tree, TTreeNode* node)
{
    TCanvas& canvas = *tree.Canvas();
    const bool selected = node->Selected();
    // A selection hidden for lack of focus keeps the normal colour, though the handler is still
    // told that the item is selected.
    PrepareCanvas(canvas, *tree.Font(), selected && (!tree.HideSelection() || tree.Focused()));
    if (tree.OnAdvancedCustomDrawItem) {
        bool paintImages = true, defaultDraw = true;
        Guarded([&] {
            tree.OnAdvancedCustomDrawItem(&tree, node, StateOf(selected, node->Focused()), cdPrePaint, paintImages,
                                          defaultDraw);
        }, &tree);
    }
    return canvas.Font()->Color();
}

TColor ItemTextColor(TCustomListView& list, TListItem* item)
{
    TCanvas& canvas = *list.Canvas();
    const bool selected = item->Selected();
    PrepareCanvas(canvas, *list.Font(), selected && (!list.HideSelection() || list.Focused()));
    if (list.OnAdvancedCustomDrawItem) {
        bool defaultDraw = true;
        Guarded([&] {
            list.OnAdvancedCustomDrawItem(&list, item, StateOf(selected, selected && list.Focused()), cdPrePaint,
                                          defaultDraw);
        }, &list);
    }
    return canvas.Font()->Color();
}

// Resolves system colours to RGB before comparing.
bool IsNavy(TColor color) { return ColorToRGB(color) == clNavy; }
