/*
 * Publishes a small form's properties and handler, and builds its controls in code. An action ties
 * Button1 to SayHelloExecute, which counts its runs and logs the current greeting in Memo1;
 * SetGreeting changes that text for later runs.
 */
#include "HelloForm.h"


IMPLEMENT_CLASS(THelloForm, HelloForm)
{
    // Clicks is given no setter: only SayHelloExecute changes the count here.
    p.Property("Greeting", &THelloForm::Greeting, &THelloForm::SetGreeting);
    p.Property("Clicks", &THelloForm::Clicks);
    p.Method<&THelloForm::SayHelloExecute>("SayHelloExecute");

}

THelloForm::THelloForm(TComponent* AOwner) : TForm(AOwner)
{
    // Made in code: every component is owned by the form (so the browser
    // shows it under the form, and it goes with it) and every control has
    // a parent (so it is shown).
    SetName("HelloForm");
    SetCaption("Hello");
    SetBounds(200, 200, 320, 240);

    ActionList1 = new TActionList(this);
    ActionList1->SetName("ActionList1");
    SayHello = new TAction(this);
    SayHello->SetName("SayHello");
    SayHello->SetActionList(ActionList1);
    SayHello->SetCaption("Say hello");
    SayHello->OnExecute = MakeClosure<&THelloForm::SayHelloExecute>(this);

    Panel1 = new TPanel(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(41);
    Panel1->SetCaption("");

    Label1 = new TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(Panel1);
    Label1->SetBounds(8, 12, 130, 16);
    Label1->SetCaption(FGreeting);

    Button1 = new TButton(this);
    Button1->SetName("Button1");
    Button1->SetParent(Panel1);
    Button1->SetBounds(144, 8, 80, 25);
    // The button takes its caption and click handler from the action, so neither is set here.
    Button1->SetAction(SayHello);

    CloseButton = new TButton(this);
    CloseButton->SetName("CloseButton");
    CloseButton->SetParent(Panel1);
    // Button1 ends at 144 + 80 = 224; a gap of 8 gives 232.
    CloseButton->SetBounds(232, 8, 80, 25);
    CloseButton->SetCaption("Close");
    CloseButton->SetCancel(true);
    CloseButton->SetModalResult(mrCancel);

    Memo1 = new TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetAlign(alClient);
    Memo1->SetReadOnly(true);
}

void THelloForm::SetGreeting(const AnsiString& greeting)
{
    // Needs Label1, so it can't run before the constructor has made it. Lines already in Memo1
    // keep the old greeting.
    FGreeting = greeting;
    Label1->SetCaption(greeting);
}

void THelloForm::SayHelloExecute(TObject*)
{
    // Counted before the text is made, so a count of 0 gives "(1)".
    ++FClicks;
    Memo1->Lines()->Add(FGreeting + " (" + IntToStr(FClicks) + ")");
}
