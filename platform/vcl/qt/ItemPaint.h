// Drawing one item of a tree or list view in the colours its control and
// its custom-draw event chose (internal to the item views).
//
// The views draw the selection themselves, from the platform's selection:
// the Qt view's own highlight is switched off (ClearViewHighlight), and an
// item is drawn with the canvas font as the custom-draw handler left it.
#pragma once

#include "CustomDraw.h"
#include "Graphics.h"

#include <QStyleOptionViewItem>

class QPainter;
class QWidget;
class TCustomImageList;

// How a selected item looks: in the highlight colours while its view has the
// focus; without it, in the inactive colours (3-D light, button text) or,
// with hideSelection, not selected at all. Which pane has the focus shows so.
enum class TSelectionLook { None, Focused, Unfocused };
TSelectionLook SelectionLookOf(bool selected, bool hideSelection, const QWidget* view);

// The canvas as an item's custom drawing starts: the control's font, in the
// text colour of the selection look.
void ResetItemCanvas(TCanvas& canvas, const TFont& font, TSelectionLook look);

// What a custom-draw event is told of an item: selected and focused as the
// view has it, hot under the mouse, disabled with its control.
TCustomDrawState ItemDrawState(bool selected, bool focused, const QStyleOptionViewItem& option, bool enabled);

// Gives option the room of a picture of images, whether the item shows one or not.
void ReserveDecoration(QStyleOptionViewItem& option, const TCustomImageList& images);

struct TSelectionFill {
    enum TArea { None, Row, Text } Area = None;
    TSelectionLook Look = TSelectionLook::None;
};

// Where a cell is drawn on the selection background: nowhere unless the
// item looks selected; the whole row with rowSelect, else the text of the
// cell that carries the item's text (textCell).
TSelectionFill SelectionFillOf(TSelectionLook look, bool rowSelect, bool textCell);

// Draws the item of option with font (its colour included), on the
// selection background where fill says.
void DrawItem(QPainter& painter, QStyleOptionViewItem& option, const TFont& font, TSelectionFill fill,
              const QWidget* view);

// The background of a selected row outside its items (a tree's indentation).
void FillSelection(QPainter& painter, const QRect& rect, TSelectionLook look);

// Keeps Qt from drawing a selection of its own in view.
void ClearViewHighlight(QWidget* view);

// Saves the painter's state and restores it however the scope is left.
class TPainterState {
public:
    explicit TPainterState(QPainter& painter);
    ~TPainterState();
    TPainterState(const TPainterState&) = delete;
    TPainterState& operator=(const TPainterState&) = delete;

private:
    QPainter& FPainter;
};

// A custom-draw handler's run: the canvas draws on painter, whose state comes
// back however the handler ends.
class TItemCustomDraw {
public:
    TItemCustomDraw(TCanvas& canvas, QPainter& painter) : FSaved(painter), FBound(canvas, painter) {}

private:
    TPainterState FSaved;
    TCanvasPaint FBound;
};
