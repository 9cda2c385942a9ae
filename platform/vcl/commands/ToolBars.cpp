// TToolBar: lays its buttons out left to right below an etched top edge.
#include "ToolBars.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "ImgList.h"

IMPLEMENT_CLASS(TToolBar, ComCtrls)
{
    // The defaults below repeat the starting values set by the constructor and the field
    // initializers; change them together.
    p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alTop);
    p.Property("AutoSize", &TToolBar::AutoSize, &TToolBar::SetAutoSize).Default(0);
    p.Property("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight).Default(22);
    p.Property("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth).Default(23);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Property("Flat", &TToolBar::Flat, &TToolBar::SetFlat).Default(0);
    p.Property("Images", &TToolBar::Images, &TToolBar::SetImages);
}

namespace {
// The variable exists for its initializer, which registers both classes during static
// initialization.
[[maybe_unused]] const bool Registered = [] {
    RegisterClasses({__classid<TToolBar>(), __classid<TToolButton>()});
    return true;
}();
} // namespace

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetAlign(alTop);
    SetBounds(0, 0, 150, 29);
}

TToolBar::~TToolBar()
{
    BeginDestroy();
}

void TToolBar::SetButtonWidth(int width)
{
    if (width == FButtonWidth) return;
    FButtonWidth = width;
    Realign();
}

void TToolBar::SetButtonHeight(int height)
{
    if (height == FButtonHeight) return;
    FButtonHeight = height;
    // The bar takes its new height before the buttons are placed in it.
    AdjustHeight();
    Realign();
}

void TToolBar::SetImages(TCustomImageList* images) { FImages.SetImages(images); }

void TToolBar::SetFlat(bool flat)
{
    if (flat == FFlat) return;
    FFlat = flat;
    ButtonsChanged();
}

void TToolBar::SetAutoSize(bool autoSize)
{
    if (autoSize == FAutoSize) return;
    FAutoSize = autoSize;
    // Turning AutoSize off leaves the height as it stands. Turning it on with the default buttons
    // gives 2 + 22 = 24.
    AdjustHeight();
}

void TToolBar::AdjustHeight()
{
    if (FAutoSize) SetHeight(EdgeHeight + FButtonHeight);
}

void TToolBar::ButtonsChanged()
{
    // Flat and the pictures do not affect the layout, so a repaint is enough and no Realign is
    // needed.
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Invalidate();
}

int TToolBar::ButtonCount() const
{
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<const TToolButton*>(Controls(i))) ++count;
    return count;
}

TToolButton* TToolBar::Buttons(int index) const
{
    // n advances only for tool buttons, since the cast is tested first. With a label, button A and
    // button B on the bar, index 1 is B. A negative index never matches and ends in the exception.
    for (int i = 0, n = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i)); button && n++ == index) return button;
    throw EListError(Format("List index out of bounds (%d)", index));
}

void TToolBar::AdjustClientRect(TRect& rect) const { rect.Top += EdgeHeight; }

void TToolBar::AlignControls(TControl* cause, TRect& rect)
{
    TCustomControl::AlignControls(cause, rect);
    // Read after the base class has run, because rect is passed to it by reference.
    int x = rect.Left;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* button = dynamic_cast<TToolButton*>(Controls(i));
        // Hidden buttons take no room, and other kinds of control do not move x.
        if (!button || !button->Visible()) continue;
        // A separator uses the width asked for, not its current one. A button, a separator of 8
        // and another button stand at offsets 0, 23 and 31.
        const int width = button->IsSeparator() ? button->FAskedWidth : FButtonWidth;
        // Place bypasses TToolButton::SetBounds, which would overwrite FAskedWidth and start
        // another layout from within this one.
        button->Place(x, rect.Top, width, FButtonHeight);
        x += width;
    }
}

void TToolBar::Paint()
{
    TCanvas* canvas = Canvas();
    // The shadow line and the highlight line fill the two rows that EdgeHeight reserves; a thicker
    // edge needs both changed.
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->MoveTo(0, 0);
    canvas->LineTo(Width(), 0);
    canvas->Pen()->SetColor(clBtnHighlight);
    canvas->MoveTo(0, 1);
    canvas->LineTo(Width(), 1);
}

void TToolBar::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    // The image link is a member, not a component, so the bar passes notifications on to it.
    FImages.Notification(component, operation);
}
