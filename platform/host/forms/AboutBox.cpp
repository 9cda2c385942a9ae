/*
 * Ties the About form's link label to a click handler that hands the label's own caption to the
 * shell, so the text shown is also the target opened.
 */
#include "AboutBox.h"

#include "ClassBuilder.h"
#include "ShellAPI.h"

IMPLEMENT_CLASS(TAboutBox, AboutBox)
{
    p.Field("HomePageLabel", &TAboutBox::HomePageLabel);
    p.Method<&TAboutBox::HomePageLabelClick>("HomePageLabelClick");
}

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) { ReadFormDescription(); }

TAboutBox::~TAboutBox() = default;

void TAboutBox::HomePageLabelClick(TObject*)
{
    ShellExecuteA(nullptr, "open", HomePageLabel->Caption().c_str(), nullptr, nullptr, 1);
}
