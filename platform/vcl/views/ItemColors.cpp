#include "ItemColors.h"

#include "Guard.h"
#include "ItemPaint.h"
#include "ListViews.h"
#include "TreeViews.h"

#include <QImage>
#include <QPainter>

namespace {

TCustomDrawState StateOf(bool selected, bool focused, bool enabled)
{
    TCustomDrawState state;
    if (selected) state << cdsSelected;
    if (focused) state << cdsFocused;
    if (!enabled) state << cdsDisabled;
    return state;
}

// Runs a custom-draw handler as the view's paint does: the canvas set up
// for the item and bound to a painter (a scratch picture, so that a
// handler's drawing lands nowhere); the font colour it leaves is the result.
template <class Handler> TColor RunCustomDraw(TCanvas& canvas, const TFont& font, TSelectionLook look, Handler handler)
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    const TCanvasPaint paint(canvas, painter);
    ResetItemCanvas(canvas, font, look);
    handler();
    return canvas.Font()->Color();
}

} // namespace

TColor ItemTextColor(TCustomTreeView& tree, TTreeNode* node)
{
    const TSelectionLook look = SelectionLookOf(node->Selected(), tree.HideSelection(), tree.Widget());
    return RunCustomDraw(*tree.Canvas(), *tree.Font(), look, [&] {
        if (!tree.OnAdvancedCustomDrawItem) return;
        bool paintImages = true, defaultDraw = true;
        Guarded([&] {
            tree.OnAdvancedCustomDrawItem(&tree, node, StateOf(node->Selected(), node->Focused(), tree.Enabled()),
                                          cdPrePaint, paintImages, defaultDraw);
        }, &tree);
    });
}

TColor ItemTextColor(TCustomListView& list, TListItem* item)
{
    const TSelectionLook look = SelectionLookOf(item->Selected(), list.HideSelection(), list.Widget());
    return RunCustomDraw(*list.Canvas(), *list.Font(), look, [&] {
        if (!list.OnAdvancedCustomDrawItem) return;
        bool defaultDraw = true;
        Guarded([&] {
            list.OnAdvancedCustomDrawItem(&list, item,
                                          StateOf(item->Selected(), item->Selected() && list.Focused(), list.Enabled()),
                                          cdPrePaint, defaultDraw);
        }, &list);
    });
}

bool IsNavy(TColor color) { return ColorToRGB(color) == clNavy; }
