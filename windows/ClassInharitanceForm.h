// The class-hierarchy window: the chain of classes from one class up to the
// root of the class tree, one node per class.
#pragma once

#include "SysInit.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TForm1 : public TForm {
    DECLARE_CLASS(TForm1, TForm)
public:
    TTreeView* TreeView1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;

    explicit TForm1(TComponent* AOwner);

    // Fills the tree and the caption for cls.
    void ShowHierarchy(TClass cls);
};

// Creates the window owned by owner, fills it for cls, shows it modally and
// frees it when it closes.
void ShowClassHierarchy(TClass cls, TComponent* owner);

// The window while it is shown; none otherwise.
extern PACKAGE TForm1* Form1;
