// The IDE's About box.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TAboutBox : public TForm {
    DECLARE_CLASS(TAboutBox, TForm)
public:
    explicit TAboutBox(TComponent* AOwner);
    ~TAboutBox() override;

    // HomePageLabelClick opens this label's caption as it stands, so the caption must be a
    // complete address.
    TLabel* HomePageLabel = nullptr;

    void HomePageLabelClick(TObject* Sender);
};
