// The sample's form: a panel holding a label and two buttons, a memo below,
// and an action list whose action the first button runs: each run counts
// and adds a greeting to the memo. The form is shown modally; the second
// button (or Esc) ends that, and the form stays, hidden, until the IDE
// frees it with the package.
#pragma once

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class THelloForm : public TForm {
    DECLARE_CLASS(THelloForm, TForm)
public:
    explicit THelloForm(TComponent* AOwner);

    // Published, so the object browser lists them with the form's own.
    AnsiString Greeting() const { return FGreeting; }
    void SetGreeting(const AnsiString& greeting);
    int Clicks() const { return FClicks; }

    void SayHelloExecute(TObject* Sender);

    TPanel* Panel1;
    TLabel* Label1;
    TButton* Button1;
    TButton* CloseButton;
    TMemo* Memo1;
    TActionList* ActionList1;
    TAction* SayHello;

private:
    AnsiString FGreeting = "Hello from a package";
    int FClicks = 0;
};
