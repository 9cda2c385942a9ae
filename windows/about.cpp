/*
 * Registers the About box's controls and double-click handlers by name, and turns a label's text
 * into a mail link for the shell to open.
 */
#include "about.h"

#include "ClassBuilder.h"
#include "ShellAPI.h"
#include "Windows.h"

IMPLEMENT_CLASS(TAboutBox, about)
{
    p.Field("OKButton", &TAboutBox::OKButton);
    p.Field("Panel1", &TAboutBox::Panel1);
    p.Field("ProgramIcon", &TAboutBox::ProgramIcon);
    p.Field("ProgramName", &TAboutBox::ProgramName);
    p.Field("Copyright", &TAboutBox::Copyright);
    p.Field("Label2", &TAboutBox::Label2);
    p.Field("Label3", &TAboutBox::Label3);
    p.Method<&TAboutBox::CopyrightDblClick>("CopyrightDblClick");
    p.Method<&TAboutBox::CopyrightLineDblClick>("CopyrightLineDblClick");
}

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
}

void TAboutBox::CopyrightDblClick(TObject* Sender)
{
    const auto* label = dynamic_cast<const TLabel*>(Sender);
    // A sender that is null or not a label is ignored.
    if (!label) return;
    const AnsiString link = "mailto:" + label->GetText();
    ShellExecuteA(nullptr, nullptr, link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Passes Label3 instead of the real sender, so the link is built from that label's text.
void TAboutBox::CopyrightLineDblClick(TObject*) { CopyrightDblClick(Label3); }
