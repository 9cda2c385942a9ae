// The About box: the package's name, version and its maker's address.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TAboutBox : public TForm {
    DECLARE_CLASS(TAboutBox, TForm)
public:
    TButton* OKButton = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* ProgramIcon = nullptr;
    TLabel* ProgramName = nullptr;
    TLabel* Copyright = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;

    explicit TAboutBox(TComponent* AOwner);

    // Opens a new mail message to the address the sending label shows.
    void CopyrightDblClick(TObject* Sender);
    // The copyright line passes a double-click on to the address below it.
    void CopyrightLineDblClick(TObject* Sender);
};
