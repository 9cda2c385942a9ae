// Form1 of the project being designed: the form the designer shows, with
// sample components of many kinds. Its menu items and tool buttons use the
// actions and pictures of Form2 (Unit2), as a data module's would be used.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "ListViews.h"
#include "Menus.h"
#include "StatusBars.h"
#include "StdCtrls.h"
#include "ToolBars.h"
#include "TreeViews.h"

class TForm1 : public TForm {
    DECLARE_CLASS(TForm1, TForm)
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    TButton* Button1 = nullptr;
    TMemo* Memo1 = nullptr;
    TTreeView* TreeView1 = nullptr;
    TListView* ListView1 = nullptr;

    void Button1Click(TObject* Sender);
    void Clear1Click(TObject* Sender);
};
