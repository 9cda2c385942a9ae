/*
 * Draws a framed container with a centred or side-aligned caption and keeps aligned child controls
 * clear of the frame. Paint finds the inner area by shrinking a rectangle as it draws, while
 * AdjustClientRect reaches the same inset by arithmetic, so a change to the frame's geometry has
 * to be made in both. Setters that alter the geometry go through BordersChanged, which realigns
 * the children and repaints; a new caption or alignment only repaints.
 */
#include "ExtCtrls.h"

#include "ClassBuilder.h"

#include <QPainter>

IMPLEMENT_CLASS(TPanel, ExtCtrls)
{
    p.Property("Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(taCenter);
    p.Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone);
    p.Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
    p.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
    p.Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 185, 41); }

TPanel::~TPanel() { BeginDestroy(); }

namespace {

// A bevel of the given cut and width along the inside of r; r shrinks past it.
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut, int width)
{
    // bvNone takes up no room, whereas bvSpace draws nothing below but still shrinks r by width.
    if (cut == bvNone) return;
    const QColor light = ColorToQColor(clBtnHighlight), dark = ColorToQColor(clBtnShadow);
    const QColor topLeft = cut == bvRaised ? light : dark, bottomRight = cut == bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        if (cut != bvSpace) {
            p.setPen(topLeft);
            p.drawLine(r.left(), r.top(), r.right(), r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(bottomRight);
            p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
        // Each pass draws a ring one pixel thick, then steps inside it, so the next ring or the
        // caller starts on fresh pixels.
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

void TPanel::Paint()
{
    QPainter& p = *Canvas()->Painter();
    QRect r(0, 0, Width(), Height());
    p.fillRect(r, ColorToQColor(Color()));
    DrawBevel(p, r, FBevelOuter, FBevelWidth);
    // With BevelWidth 2, BorderWidth 3 and both bevels on, r starts at 0, then 2, 5 and finally 7
    // pixels in, which leaves the caption 171 by 27 of a 185 by 41 panel.
    r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    DrawBevel(p, r, FBevelInner, FBevelWidth);
    if (Caption().empty()) return;
    const int h = FAlignment == taLeftJustify ? Qt::AlignLeft : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    p.setFont(Font()->ToQFont());
    p.setPen(ColorToQColor(Font()->Color()));
    p.drawText(r, h | Qt::AlignVCenter, QString::fromStdString(Caption()));
}

void TPanel::AdjustClientRect(TRect& rect) const
{
    inherited::AdjustClientRect(rect);
    int inset = FBorderWidth;
    // The test is against bvNone, not for a visible cut, because a bvSpace bevel takes its width
    // too.
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    rect = {rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

void TPanel::BordersChanged()
{
    Realign();
    Invalidate();
}

void TPanel::TextChanged() { Invalidate(); }

void TPanel::SetBevelInner(TBevelCut value)
{
    FBevelInner = value;
    BordersChanged();
}

void TPanel::SetBevelOuter(TBevelCut value)
{
    FBevelOuter = value;
    BordersChanged();
}

void TPanel::SetBevelWidth(int value)
{
    // Never below 1: a bevel is taken away through its cut, not its width.
    FBevelWidth = std::max(1, value);
    BordersChanged();
}

void TPanel::SetBorderWidth(int value)
{
    FBorderWidth = std::max(0, value);
    BordersChanged();
}

void TPanel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}
