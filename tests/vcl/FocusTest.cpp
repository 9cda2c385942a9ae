/*
 * Checks that the form's active control and the widget with the keyboard focus stay one and the
 * same, whichever way the focus moves: by code, mouse or Tab. Controls are placed on a hidden form
 * first, since focus can be taken only once ShowActive has shown it. The first test logs enter and
 * exit events, the second follows the tab order.
 */
#include "VclTest.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

namespace {

// Logs the sender by its name, so a control bound to it needs SetName first.
struct TEnterExit : TObject {
    std::vector<AnsiString> Log;
    void Enter(TObject* sender) { Log.push_back("enter " + static_cast<TComponent*>(sender)->Name()); }
    void Exit(TObject* sender) { Log.push_back("exit " + static_cast<TComponent*>(sender)->Name()); }
};

TEST(Focus, ActiveControlIsTheFocusedControl)
{
    TEnterExit log;
    auto form = MakeForm(300, 200);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 300, 100);
    auto* memo = new TMemo(form.get());
    memo->SetName("Memo1");
    memo->SetParent(panel);
    auto* button = new TButton(form.get());
    button->SetName("Button1");
    button->SetParent(form.get());
    button->SetTop(150);
    // The casts give the list a single element type; from a TMemo* and a TButton* the compiler
    // could deduce none.
    for (TWinControl* c : {static_cast<TWinControl*>(memo), static_cast<TWinControl*>(button)}) {
        c->OnEnter = MakeClosure<&TEnterExit::Enter>(&log);
        c->OnExit = MakeClosure<&TEnterExit::Exit>(&log);
    }

    EXPECT_THROW(memo->SetFocus(), EInvalidOperation) << "a hidden form's control cannot take the focus";
    // The memo was created first, so a button that has the focus after showing got it from this
    // call.
    form->SetActiveControl(button);  // taken when the form shows
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_TRUE(button->Focused());
    EXPECT_EQ(form->ActiveControl(), button);

    memo->SetFocus();
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ(form->ActiveControl(), memo);
    // Clicking moves the focus too, and the form follows.
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(form->ActiveControl(), button);
    // The control that loses the focus reports before the one that gains it. Showing gives the
    // first entry, memo->SetFocus() the next two and the click the last two.
    EXPECT_EQ(log.Log, (std::vector<AnsiString>{"enter Button1", "exit Button1", "enter Memo1", "exit Memo1",
                                                "enter Button1"}));

    button->SetEnabled(false);
    EXPECT_FALSE(button->CanFocus());
    EXPECT_THROW(button->SetFocus(), EInvalidOperation);
    EXPECT_THROW(form->SetActiveControl(panel), EInvalidOperation) << "a panel takes no focus";
    EXPECT_THROW(form->SetActiveControl(form.get()), EInvalidOperation);
}

TEST(Focus, TabOrderIsThePositionAmongTheParentsWindowedControls)
{
    auto form = MakeForm(300, 200);
    TButton* b[3];
    // Taken by reference, so that the new buttons land in the array.
    for (auto*& button : b) {
        button = new TButton(form.get());
        button->SetParent(form.get());
    }
    EXPECT_EQ(b[2]->TabOrder(), 2);
    // Moving the last button to the front pushes the others back by one: b[0] goes from 0 to 1,
    // b[1] from 1 to 2.
    b[2]->SetTabOrder(0);
    EXPECT_EQ(form->TabOrderList(), (std::vector<TWinControl*>{b[2], b[0], b[1]}));
    EXPECT_EQ(b[0]->TabOrder(), 1);

    ASSERT_TRUE(ShowActive(*form));
    EXPECT_TRUE(b[2]->Focused()) << "the first tab stop takes the focus";
    // The key goes to whichever widget has the focus now, so it is looked up afresh for each
    // press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(b[0]->Focused());
    // The order is b[2], b[0], b[1]. From b[0] the next would be b[1]; as that is no longer a
    // stop, Tab wraps round to b[2].
    b[1]->SetTabStop(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(b[2]->Focused()) << "Tab passes over a control that is no tab stop";
}

} // namespace
