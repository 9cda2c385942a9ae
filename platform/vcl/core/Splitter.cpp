/*
 * Lets the user resize the neighbouring control of the same alignment by dragging. MouseDown picks
 * that control and fixes the start position, start size and upper limit; MouseMove computes each
 * size from those values, so rounding or clamping never builds up; MouseUp ends the drag and fires
 * OnMoved. FDragControl doubles as the flag for a drag in progress and is null otherwise. Only the
 * neighbour's size is set here, not the splitter's own position.
 */
#include "ExtCtrls.h"

#include "ClassBuilder.h"

#include <QPainter>
#include <QWidget>

IMPLEMENT_CLASS(TSplitter, ExtCtrls)
{
    p.Property("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled).Default(0);
    p.Property("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
    p.Property("OnMoved", &TSplitter::OnMoved);
}

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetAlign(alLeft);
    SetBounds(0, 0, 3, 100);
}

TSplitter::~TSplitter() { BeginDestroy(); }

QWidget* TSplitter::CreateWidget(QWidget* parent)
{
    QWidget* widget = inherited::CreateWidget(parent);
    // Horizontal() speaks of the drag, not the bar's shape: when true, the bar stands upright,
    // moves sideways and changes widths.
    widget->setCursor(Horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
    return widget;
}

void TSplitter::SetBeveled(bool value)
{
    FBeveled = value;
    Invalidate();
}

void TSplitter::Paint()
{
    QPainter& p = *Canvas()->Painter();
    p.fillRect(0, 0, Width(), Height(), ColorToQColor(Color()));
    if (!FBeveled) return;
    p.setPen(ColorToQColor(clBtnHighlight));
    if (Horizontal())
        p.drawLine(0, 0, 0, Height() - 1);
    else
        p.drawLine(0, 0, Width() - 1, 0);
    p.setPen(ColorToQColor(clBtnShadow));
    if (Horizontal())
        p.drawLine(Width() - 1, 0, Width() - 1, Height() - 1);
    else
        p.drawLine(0, Height() - 1, Width() - 1, Height() - 1);
}

TControl* TSplitter::ResizeControl() const
{
    const TWinControl* parent = Parent();
    if (!parent || Align() == alNone || Align() == alClient) return nullptr;
    TControl* best = nullptr;
    int bestEdge = 0;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        // The nearest control on the splitter's side of it.
        int edge = 0;
        bool before = false;
        // edge is measured so that the larger value is nearer. For alLeft with the splitter at
        // 100, right edges of 60 and 100 both qualify and 100 wins; for alRight the sign is
        // turned, so a control at 203 (-203) beats one at 260 (-260).
        switch (Align()) {
        case alLeft: edge = c->Left() + c->Width(); before = edge <= Left(); break;
        case alRight: edge = -c->Left(); before = c->Left() >= Left() + Width(); break;
        case alTop: edge = c->Top() + c->Height(); before = edge <= Top(); break;
        default: edge = -c->Top(); before = c->Top() >= Top() + Height(); break;
        }
        // The test for no best yet is needed because right and bottom edges are negative and would
        // not beat the initial 0.
        if (before && (!best || edge > bestEdge)) {
            best = c;
            bestEdge = edge;
        }
    }
    return best;
}

// Room not taken by visible controls aligned along the drag axis, the splitter included;
// client-aligned controls are not subtracted. Needs a parent, which MouseDown ensures by calling
// ResizeControl first.
int TSplitter::SpaceLeft() const
{
    const TWinControl* parent = Parent();
    int space = Horizontal() ? parent->ClientWidth() : parent->ClientHeight();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* c = parent->Controls(i);
        if (!c->Visible()) continue;
        if (Horizontal() && (c->Align() == alLeft || c->Align() == alRight)) space -= c->Width();
        if (!Horizontal() && (c->Align() == alTop || c->Align() == alBottom)) space -= c->Height();
    }
    return std::max(0, space);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    FDragControl = ResizeControl();
    if (!FDragControl) return;
    // Kept in the parent's coordinates, since x and y are relative to a splitter that may itself
    // move during the drag.
    FDownPos = {Left() + x, Top() + y};
    FStartSize = Horizontal() ? FDragControl->Width() : FDragControl->Height();
    // In a 400 wide parent with a control of 100, a splitter of 3 and MinSize 30, 297 is left and
    // the limit is 100 + 297 - 30 = 367. The outer max keeps the limit from falling below
    // FMinSize, as std::clamp requires.
    FMaxSize = std::max(FMinSize, FStartSize + SpaceLeft() - FMinSize);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y)
{
    inherited::MouseMove(shift, x, y);
    if (!FDragControl) return;
    int delta = Horizontal() ? Left() + x - FDownPos.X : Top() + y - FDownPos.Y;
    // A control on the right or bottom grows when the mouse moves left or up.
    if (Align() == alRight || Align() == alBottom) delta = -delta;
    const int size = std::clamp(FStartSize + delta, FMinSize, FMaxSize);
    if (Horizontal())
        FDragControl->SetWidth(size);
    else
        FDragControl->SetHeight(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseUp(button, shift, x, y);
    if (button != mbLeft || !FDragControl) return;
    // Cleared before the event, so the handler runs with the drag already over.
    FDragControl = nullptr;
    OnMoved(this);
}
