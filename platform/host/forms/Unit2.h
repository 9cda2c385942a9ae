// Form2 of the project being designed: the shared actions, pictures and
// context menu that Form1 uses. It is never shown.
#pragma once

#include "ActnList.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "StdCtrls.h"

class TForm2 : public TForm {
    DECLARE_CLASS(TForm2, TForm)
public:
    explicit TForm2(TComponent* AOwner);
    ~TForm2() override;
};
