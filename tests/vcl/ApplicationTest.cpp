/*
 * Runs forms through a live Qt event loop and checks how the application object follows them:
 * which form is the main one, when Run returns, and which window counts as active. Steps that must
 * happen while Run blocks are queued as timers beforehand. The last two tests use the shared
 * Application and forms from MakeForm, shown with ShowActive.
 */
#include "VclTest.h"

#include <gtest/gtest.h>

namespace {

// Records whether the sender's widget is already visible at the moment OnShow runs. The sender is
// cast unchecked, so Show may be bound only to events of a control.
struct TShowLog : TObject {
    std::vector<AnsiString> Log;
    void Show(TObject* sender) { Log.push_back(static_cast<TControl*>(sender)->Widget()->isVisible() ? "shown" : "before"); }
};

TEST(Application, RunShowsTheMainFormAndEndsWhenItCloses)
{
    // An application of its own, so that its end does not end the shared one.
    TApplication app(nullptr);
    TForm* main = nullptr;
    TForm* second = nullptr;
    // The first form created becomes the main form; the second is merely owned by the application.
    app.CreateForm(main);
    app.CreateForm(__classid<TForm>(), &second);
    EXPECT_EQ(app.MainForm(), main);
    EXPECT_EQ(second->Owner(), &app);
    EXPECT_EQ(app.ComponentCount(), 2);
    EXPECT_THROW(app.CreateForm(__classid<TComponent>(), nullptr), EInvalidCast);

    TShowLog log;
    main->OnShow = MakeClosure<&TShowLog::Show>(&log);
    bool shownWhileRunning = false;
    // Queued before Run, so it fires once the loop turns. The main form is closed from a further
    // timer, a turn later, which is reached only if closing the second form did not end the loop.
    QTimer::singleShot(0, [&] {
        shownWhileRunning = main->Visible() && main->Widget()->isVisible();
        second->Close();  // not the main form: the application goes on
        QTimer::singleShot(0, [&] { main->Close(); });
    });
    app.Run();
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(log.Log, std::vector<AnsiString>{"before"}) << "OnShow runs before the window appears";
    EXPECT_FALSE(Application->Terminated());
}

TEST(Application, ADialogFrameHasAFixedSize)
{
    auto form = MakeForm(327, 178);
    form->SetBorderStyle(bsDialog);
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_EQ(form->Widget()->minimumSize(), QSize(327, 178));
    EXPECT_EQ(form->Widget()->maximumSize(), QSize(327, 178));
    // A sizeable frame lifts the limits again, the minimum falling back to 0 by 0, while the
    // client width stays 327.
    form->SetBorderStyle(bsSizeable);
    EXPECT_EQ(form->ClientWidth(), 327);
    EXPECT_EQ(form->Widget()->minimumSize(), QSize(0, 0));
}

TEST(Application, TheActiveFormIsTheActiveWindow)
{
    auto first = MakeForm(100, 100);
    auto second = MakeForm(100, 100);
    ASSERT_TRUE(ShowActive(*first));
    EXPECT_EQ(Application->ActiveForm(), first.get());
    ASSERT_TRUE(ShowActive(*second));
    EXPECT_EQ(Application->ActiveForm(), second.get());
    // The first form may learn of its deactivation later than the second becomes active, so this
    // is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->Active(); }));
}

} // namespace
