#include "StatusBars.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Forms.h"

#include <QApplication>

IMPLEMENT_CLASS(TStatusBar, ComCtrls)
{
    p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alBottom);
    p.Property("AutoHint", &TStatusBar::AutoHint, &TStatusBar::SetAutoHint).Default(1);
    p.Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(0);
    p.Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
}

namespace {
[[maybe_unused]] const bool Registered = [] {
    RegisterClass(__classid<TStatusBar>());
    return true;
}();

// The application's hint is the active form's and the main form's: the
// bars of other forms show none. With no window active (a window manager
// that moves the focus with the pointer leaves none while a menu is open),
// the modal form is the active one.
bool ShowsApplicationHint(const TStatusBar& bar)
{
    const TCustomForm* form = GetParentForm(&bar);
    if (!form || form == Application->MainForm()) return form != nullptr;
    const TCustomForm* active = Application->ActiveForm();
    if (!active && qApp) active = GetParentForm(TControl::FromWidget(QApplication::activeModalWidget()));
    return form == active;
}
} // namespace

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetAlign(alBottom);
    SetBounds(0, 0, 150, 19);
    if (Application)
        Application->AddHintListener(this, [this](const AnsiString& hint) {
            if (FAutoHint) SetSimpleText(ShowsApplicationHint(*this) ? hint : AnsiString());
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
