/*
 * Builds the form from its description alone, registering no fields or handlers.
 */
#include "Unit2.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TForm2, Unit2) {}

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) { ReadFormDescription(); }

TForm2::~TForm2() = default;
