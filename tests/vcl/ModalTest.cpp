/*
 * Checks modal forms: how ShowModal ends, which result it returns, which button a key reaches, and
 * what happens to the other windows meanwhile. ShowModal blocks until its loop ends, so each test
 * first hands WhenModal a callback that acts from inside the loop, and that callback must bring
 * about the close or the test hangs. What can be seen just while the form is modal is stored in
 * locals and checked after ShowModal returns.
 */
#include "VclTest.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A dialog with a memo and OK (Default) and Cancel buttons, counting its events.
class TDialog : public TForm {
public:
    explicit TDialog(TComponent* owner) : TForm(owner)
    {
        SetClientWidth(300);
        SetClientHeight(200);
        Memo->SetParent(this);
        Memo->SetBounds(8, 8, 284, 100);
        Ok->SetParent(this);
        Ok->SetBounds(140, 160, 75, 25);
        Ok->SetCaption("OK");
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Cancel->SetParent(this);
        Cancel->SetBounds(220, 160, 75, 25);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        OnClose = MakeClosure<&TDialog::FormClose>(this);
        OnActivate = MakeClosure<&TDialog::FormActivate>(this);
    }

    // Leaving action alone lets the close go ahead; caNone refuses it. RefuseCloses counts down,
    // so a value of 1 refuses the first close and lets the second through. Closes counts refused
    // attempts too.
    void FormClose(TObject*, TCloseAction& action)
    {
        ++Closes;
        if (RefuseCloses > 0) {
            --RefuseCloses;
            action = caNone;
        }
    }
    void FormActivate(TObject*) { ++Activations; }

    // These initializers run before the constructor body, which relies on the controls being
    // there. Passing this makes the form their owner, so it frees them.
    TMemo* Memo = new TMemo(this);
    TButton* Ok = new TButton(this);
    TButton* Cancel = new TButton(this);
    int Closes = 0;
    int RefuseCloses = 0;
    int Activations = 0;
};

TEST(Modal, CloseEndsTheLoopHidesTheFormAndKeepsIt)
{
    TDialog dialog(nullptr);
    bool sawModal = false;
    WhenModal([&] {
        sawModal = dialog.Modal() && dialog.Visible() && dialog.Widget()->isVisible();
        dialog.Close();
    });
    // Close was called without a modal result being set, and the loop reports that as mrCancel.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Widget()->isVisible());
    EXPECT_FALSE(dialog.Modal());
    EXPECT_EQ(dialog.Closes, 1);

    // The same object shows modally again.
    WhenModal([&] { dialog.SetModalResult(mrYes); });
    EXPECT_EQ(dialog.ShowModal(), mrYes);
    // Ending the loop by setting ModalResult goes through OnClose as well, so the count rises from
    // 1 to 2.
    EXPECT_EQ(dialog.Closes, 2);
}

TEST(Modal, ClickingAButtonWithAModalResultEndsTheLoopWithIt)
{
    TDialog dialog(nullptr);
    WhenModal([&] { QTest::mouseClick(dialog.Ok->Widget(), Qt::LeftButton); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.Visible());
}

TEST(Modal, EscAndEnterReachTheCancelAndDefaultButtons)
{
    struct TCase {
        const char* Name;
        int Key;
        bool FocusMemo;
        TModalResult Result;
    };
    // The memo here does not want Enter, so Enter in it is the default button's.
    const TCase cases[] = {
        {"Esc on a button", Qt::Key_Escape, false, mrCancel},
        {"Esc in the memo", Qt::Key_Escape, true, mrCancel},
        {"Enter in the memo", Qt::Key_Return, true, mrOk},
        {"Enter on the keypad in the memo", Qt::Key_Enter, true, mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDialog dialog(nullptr);
        dialog.Memo->SetWantReturns(false);
        dialog.Cancel->SetTabOrder(0);  // focus starts on Cancel, not on the default button
        WhenModal([&] {
            if (c.FocusMemo) dialog.Memo->SetFocus();
            // A key click needs a widget to go to, so the form's own stands in when nothing has
            // the focus.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.Widget();
            QTest::keyClick(target, Qt::Key(c.Key));
        });
        EXPECT_EQ(dialog.ShowModal(), c.Result);
    }
}

TEST(Modal, EnterInAMemoThatWantsReturnsIsTheMemosAndTheFocusedButtonTakesEnter)
{
    TDialog dialog(nullptr);
    bool stillModal = false;
    WhenModal([&] {
        dialog.Memo->SetFocus();
        QTest::keyClick(dialog.Memo->Widget(), Qt::Key_Return);
        // Taken between the two key presses: the second one ends the loop, after which neither
        // condition would hold.
        stillModal = dialog.Modal() && dialog.ModalResult() == mrNone;
        // Enter on a focused button presses that button, not the default one.
        dialog.Cancel->SetFocus();
        QTest::keyClick(dialog.Cancel->Widget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(stillModal);
    // One line break: the first Enter went into the memo, and the second, on the Cancel button,
    // did not.
    EXPECT_EQ(dialog.Memo->Text(), "\n");
}

TEST(Modal, OnCloseCanKeepTheFormOpen)
{
    TDialog dialog(nullptr);
    dialog.RefuseCloses = 1;
    bool openAfterRefusal = false;
    WhenModal([&] {
        dialog.Close();
        // The second half waits for a later turn of the event loop, so that the modal loop can
        // deal with the refused close first. Checked straight after Close, the result could not
        // show that the loop really went on.
        QTimer::singleShot(0, [&] {
            openAfterRefusal = dialog.Visible() && dialog.Modal() && dialog.ModalResult() == mrNone;
            dialog.Close();
        });
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(dialog.Closes, 2);
}

TEST(Modal, ShowModalIsRefusedOnAVisibleForm)
{
    TDialog dialog(nullptr);
    dialog.Show();
    EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(dialog.Modal());
    dialog.Hide();

    // Nor can a modal form be shown modally a second time from inside its loop.
    bool refused = false;
    // The exception is caught inside the callback because it must not travel out through Qt's
    // event loop. The dialog is then closed so that the outer ShowModal can return.
    WhenModal([&] {
        try {
            dialog.ShowModal();
        } catch (const EInvalidOperation&) {
            refused = true;
        }
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(refused);
}

TEST(Modal, TheOwnerIsActivatedAgainWhenItsModalChildCloses)
{
    TDialog owner(nullptr);
    ASSERT_TRUE(ShowActive(owner));
    // Showing the form may activate it more than once, so the later check counts from here instead
    // of expecting a fixed total.
    const int before = owner.Activations;
    EXPECT_GE(before, 1);
    EXPECT_TRUE(owner.Active());

    auto* child = new TDialog(&owner);
    child->SetPosition(poOwnerFormCenter);
    bool ownerInactive = false;
    bool childActive = false;
    WhenModal([&] {
        // Activation arrives through the window system, so the test waits for it before asking
        // either form whether it is active.
        childActive = QTest::qWaitForWindowActive(child->Widget()) && child->Active();
        ownerInactive = !owner.Active();
        child->Close();
    });
    child->ShowModal();
    EXPECT_TRUE(ownerInactive);
    EXPECT_TRUE(childActive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.Active(); }));
    EXPECT_EQ(owner.Activations, before + 1);
    // Centred over its owner.
    EXPECT_EQ(child->Left() + child->Width() / 2, owner.Left() + owner.Width() / 2);
    delete child;
}

// A modal window minimized by the window system takes the application's
// other windows along, so that none is left on screen that it blocks; any of
// them restored brings all back, the modal window on top. The window system
// reports changes late, so each step waits for the windows to settle.
TEST(Modal, MinimizedTheModalWindowTakesTheApplicationAlongAndComesBackOnTop)
{
    const auto main = MakeForm(300, 200);
    const auto tool = MakeForm(200, 100);
    ASSERT_TRUE(ShowActive(*tool));
    ASSERT_TRUE(ShowActive(*main));
    TDialog dialog(main.get());
    const std::vector<QWidget*> windows = {main->Widget(), tool->Widget(), dialog.Widget()};
    // Waits up to two seconds for every window to reach the given state, and returns false if one
    // of them does not.
    auto all = [&](bool minimized) {
        return QTest::qWaitFor([&] {
            return std::all_of(windows.begin(), windows.end(), [&](QWidget* w) { return w->isMinimized() == minimized; });
        }, 2000);
    };
    struct TStep {
        const char* Name;
        QWidget* Restored;  // the window the user brings back
    };
    const TStep steps[] = {{"the IDE's window restored", main->Widget()}, {"the modal window restored", dialog.Widget()}};
    std::vector<std::string> failures;
    // Failures are collected instead of asserted on the spot. A fatal assertion would leave the
    // callback before dialog.Close(), and ShowModal would never return. The step name tells the
    // two rounds apart.
    auto check = [&](bool ok, const char* step, const char* what) {
        if (!ok) failures.push_back(std::string(step) + ": " + what);
    };
    WhenModal([&] {
        for (const TStep& s : steps) {
            // Each round starts from the restored state that the round before it left, and
            // minimizes the modal window again.
            dialog.Widget()->setWindowState(Qt::WindowMinimized);
            check(all(true), s.Name, "all minimized");
            check(Application->Minimized(), s.Name, "the application minimized");
            s.Restored->setWindowState(Qt::WindowNoState);
            check(all(false), s.Name, "all back");
            check(QTest::qWaitForWindowActive(dialog.Widget()), s.Name, "the modal window on top");
            check(!Application->Minimized(), s.Name, "no longer minimized");
        }
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(failures, std::vector<std::string>{});

    // With no modal window open, a window minimizes alone.
    main->Widget()->setWindowState(Qt::WindowMinimized);
    // The point here is that nothing happens to the tool window, so there is no condition to wait
    // for; a fixed time gives a late change the chance to show up.
    RunLoop(150);
    EXPECT_TRUE(main->Widget()->isMinimized());
    EXPECT_FALSE(tool->Widget()->isMinimized());
    EXPECT_FALSE(Application->Minimized());
    main->Widget()->setWindowState(Qt::WindowNoState);
}

} // namespace
