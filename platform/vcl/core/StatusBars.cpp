/*
 * Paints a sunken strip with one line of text and feeds the application's hints into it. The
 * constructor registers a listener that captures this, and the destructor must remove it, or a
 * later hint would reach a dead bar. Hints go through SetSimpleText like text set by the program,
 * so with AutoHint on each new hint replaces that text.
 */
#include "StatusBars.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Forms.h"

IMPLEMENT_CLASS(TStatusBar, ComCtrls)
{
    p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alBottom);
    p.Property("AutoHint", &TStatusBar::AutoHint, &TStatusBar::SetAutoHint).Default(1);
    p.Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(0);
    p.Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
}

namespace {
// Evaluated during static initialisation for its side effect; nothing reads the value.
[[maybe_unused]] const bool Registered = [] {
    RegisterClass(__classid<TStatusBar>());
    return true;
}();
} // namespace

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetAlign(alBottom);
    SetBounds(0, 0, 150, 19);
    if (Application)
        Application->AddHintListener(this, [this](const AnsiString& hint) {
            // FAutoHint is read at each hint, so switching it needs no new registration.
            if (FAutoHint) SetSimpleText(hint);
        });
}

TStatusBar::~TStatusBar()
{
    BeginDestroy();
    if (Application) Application->RemoveHintListener(this);
}

void TStatusBar::SetSimplePanel(bool simple)
{
    if (simple == FSimplePanel) return;
    FSimplePanel = simple;
    Invalidate();
}

void TStatusBar::SetSimpleText(const AnsiString& text)
{
    if (text == FSimpleText) return;
    FSimpleText = text;
    // Text set while the simple panel is off is kept, and shows once SetSimplePanel turns it on.
    if (FSimplePanel) Invalidate();
}

// A sunken panel over the whole bar, the text inside it.
void TStatusBar::Paint()
{
    TCanvas* canvas = Canvas();
    const int right = Width() - 1, bottom = Height() - 1;
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->MoveTo(0, bottom);
    canvas->LineTo(0, 0);
    canvas->LineTo(right, 0);
    canvas->Pen()->SetColor(clBtnHighlight);
    // Starts one pixel down, leaving the top row to the shadow line.
    canvas->MoveTo(right, 1);
    canvas->LineTo(right, bottom);
    canvas->LineTo(0, bottom);
    if (!FSimplePanel || FSimpleText.empty()) return;
    canvas->Brush()->SetStyle(bsClear);
    // Centres the text: a height of 19 and text of 13 give y = 3.
    const int y = (Height() - canvas->TextHeight(FSimpleText)) / 2;
    canvas->TextRect(Rect(2, 1, right, bottom), 4, y, FSimpleText);
}
