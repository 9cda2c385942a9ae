// The property-info window: a text above a Close button.
#pragma once

#include "SysInit.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TForm2 : public TForm {
    DECLARE_CLASS(TForm2, TForm)
public:
    TMemo* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;

    explicit TForm2(TComponent* AOwner);
};

// The unit's window variable; each window lives only in the command that
// creates it, so it stays none.
extern PACKAGE TForm2* Form2;
