/*
 * Registers the window's three controls by name and reads the form description when a window is
 * constructed.
 */
#include "ViewTextForm.h"

#include "ClassBuilder.h"

PACKAGE TForm2* Form2 = nullptr;

IMPLEMENT_CLASS(TForm2, ViewTextForm)
{
    p.Field("Memo1", &TForm2::Memo1);
    p.Field("Panel1", &TForm2::Panel1);
    p.Field("Button1", &TForm2::Button1);
}

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
}
