// TControl's layout: its bounds, the edges it is anchored to and its
// alignment within the parent, and mapping points to and from the screen.
#include "Controls.h"

#include <QWidget>

#include <algorithm>

void TControl::SetBounds(int left, int top, int width, int height) { ApplyBounds(left, top, width, height, false); }

// Bounds set by the layout leave the anchor origin alone. Otherwise the halves rounded off in
// AnchorTo would add up over many small resizes and the control would drift.
void TControl::SetLayoutBounds(int left, int top, int width, int height)
{
    ApplyBounds(left, top, width, height, true);
}

void TControl::ApplyBounds(int left, int top, int width, int height, bool fromLayout)
{
    width = std::max(0, width);
    height = std::max(0, height);
    const bool resized = width != FWidth || height != FHeight;
    const bool moved = left != FLeft || top != FTop;
    if (!resized && !moved) {
        // Setting the same bounds again still counts as placing the control: the parent may have
        // another size by now.
        if (!fromLayout) RecordAnchorOrigin();
        return;
    }
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (!fromLayout) RecordAnchorOrigin();
    // The widget is placed before OnResize runs, so a handler finds it at its new size.
    if (FWidget) PlaceWidget();
    if (resized) Resized();
    // An aligned control does not choose its own place, so the parent lays it out again, unless
    // this change comes from that very layout.
    if (FParent && !FParent->FAligning && FAlign != alNone) FParent->RealignFor(this);
}

void TControl::PlaceWidget()
{
    if (FWidget) FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::Resized() { OnResize(this); }

void TControl::RecordAnchorOrigin()
{
    FAnchorBounds = BoundsRect();
    if (FParent)
        FAnchorParentSize = {FParent->ClientWidth(), FParent->ClientHeight()};
    else
        FAnchorParentSize = {-1, -1};
}

void TControl::AnchorTo(int parentWidth, int parentHeight)
{
    if (FAnchorParentSize.X < 0) {
        RecordAnchorOrigin();
        return;
    }
    const TRect& o = FAnchorBounds;
    // With start 10, size 50 and a parent grown from 200 to 260, delta is 60: both edges give size
    // 110, the far edge alone start 70, neither start 40, and the near edge alone changes nothing.
    auto place = [](bool near, bool far, int start, int size, int delta, int& outStart, int& outSize) {
        outStart = start;
        outSize = size;
        if (near && far)
            outSize = size + delta;
        else if (far)
            outStart = start + delta;
        else if (!near)
            outStart = start + delta / 2;
    };
    int left, width, top, height;
    place(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), o.Left, o.Width(), parentWidth - FAnchorParentSize.X,
          left, width);
    place(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), o.Top, o.Height(),
          parentHeight - FAnchorParentSize.Y, top, height);
    // A size below zero is cut to 0 in ApplyBounds. The origin keeps the full size, so the control
    // regains it when the parent grows back.
    SetLayoutBounds(left, top, width, height);
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign) return;
    const TAlign old = FAlign;
    FAlign = align;
    // An aligned control keeps the edges it is aligned to.
    switch (align) {
    case alTop: FAnchors = TAnchors{akLeft, akTop, akRight}; break;
    case alBottom: FAnchors = TAnchors{akLeft, akRight, akBottom}; break;
    case alLeft: FAnchors = TAnchors{akLeft, akTop, akBottom}; break;
    case alRight: FAnchors = TAnchors{akTop, akRight, akBottom}; break;
    case alClient: FAnchors = TAnchors{akLeft, akTop, akRight, akBottom}; break;
    case alNone:
        // Anchors held before the alignment are not remembered.
        if (old != alNone) FAnchors = TAnchors{akLeft, akTop};
        break;
    }
    if (FParent) FParent->RealignFor(this);
}

void TControl::SetAnchors(TAnchors anchors)
{
    if (anchors == FAnchors) return;
    FAnchors = anchors;
    // Measured from the old origin, the new anchors would make the control jump at the next resize
    // of the parent.
    RecordAnchorOrigin();
}

TPoint TControl::ClientToScreen(TPoint p)
{
    // Makes the widget if there is none yet.
    const QPoint g = Widget()->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p)
{
    const QPoint l = Widget()->mapFromGlobal(QPoint(p.X, p.Y));
    return {l.x(), l.y()};
}
