/*
 * Makes event handlers, painting and idle hooks fail and checks that the failure is reported and
 * the program runs on. Real mouse clicks carry the control to a handler that throws; what escapes
 * it ends up in Application->OnException if that is set, and otherwise as a request in a
 * TPromptRecorder. Application is shared by the tests, so each handler or hook put on it is taken
 * off again before the local objects it uses are gone.
 */
#include "VclTest.h"

#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Handlers that fail in the ways handlers fail.
struct THandlers : TObject {
    // Raised before a handler throws, so failed calls count too.
    int Calls = 0;
    void ThrowsException(TObject*)
    {
        ++Calls;
        throw EInvalidOperation("Boom");
    }
    void ThrowsOther(TObject*)
    {
        ++Calls;
        throw std::runtime_error("not a library exception");
    }
    void Aborts(TObject*)
    {
        ++Calls;
        throw EAbort("quiet");
    }
    void Counts(TObject*) { ++Calls; }
    // Deletes the button whose click is still being handled. The THandlers object is not the
    // sender, so Calls stays valid.
    void FreesItsSenderAndThrows(TObject* sender)
    {
        ++Calls;
        delete sender;
        throw EInvalidOperation("Freed");
    }
    std::vector<AnsiString> Caught;
    std::vector<TObject*> CaughtSenders;
    void OnException(TObject* sender, Exception* e)
    {
        Caught.push_back(e->Message());
        CaughtSenders.push_back(sender);
    }
};

// Keeps the texts of exception prompts in the order they came and passes over requests of other
// kinds.
std::vector<AnsiString> ExceptionTexts(const TPromptRecorder& recorder)
{
    std::vector<AnsiString> texts;
    for (const auto& r : recorder.Requests)
        if (r.Kind == TPromptKind::Exception) texts.push_back(r.Text);
    return texts;
}

TEST(Guard, AFailingClickHandlerIsShownAndTheApplicationGoesOn)
{
    TPromptRecorder prompts;
    THandlers handlers;
    auto form = MakeForm(200, 100);
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    ASSERT_TRUE(ShowActive(*form));

    // One button gets four handlers in turn. Each further click also proves that the failure
    // before it left the button working.
    button->OnClick = MakeClosure<&THandlers::ThrowsException>(&handlers);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    button->OnClick = MakeClosure<&THandlers::ThrowsOther>(&handlers);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    button->OnClick = MakeClosure<&THandlers::Aborts>(&handlers);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    button->OnClick = MakeClosure<&THandlers::Counts>(&handlers);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);

    EXPECT_EQ(handlers.Calls, 4);
    // Four calls leave two messages: a library exception shows its own text, a foreign one a
    // general sentence without its what(), and EAbort and the handler that succeeds show nothing.
    EXPECT_EQ(ExceptionTexts(prompts), (std::vector<AnsiString>{"Boom", "An unexpected error occurred."}));
    EXPECT_EQ(prompts.Requests.at(0).DlgType, mtError);
}

TEST(Guard, OnExceptionTakesThePlaceOfTheMessageBox)
{
    TPromptRecorder prompts;
    THandlers handlers;
    Application->OnException = MakeClosure<&THandlers::OnException>(&handlers);
    auto form = MakeForm(200, 100);
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    button->OnClick = MakeClosure<&THandlers::ThrowsException>(&handlers);
    ASSERT_TRUE(ShowActive(*form));
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    // Cleared before handlers goes out of scope, since the closure points into it and Application
    // lives on.
    Application->OnException = {};
    EXPECT_EQ(handlers.Caught, std::vector<AnsiString>{"Boom"});
    EXPECT_TRUE(prompts.Requests.empty());
}

// The sender of a failure is what the handler ran for, while it lives: a
// handler that freed it first names none.
TEST(Guard, AFailureAfterTheHandlerFreedItsSenderNamesNoSender)
{
    TPromptRecorder prompts;
    THandlers handlers;
    Application->OnException = MakeClosure<&THandlers::OnException>(&handlers);
    auto form = MakeForm(200, 100);
    auto* kept = new TButton(form.get());
    kept->SetParent(form.get());
    kept->OnClick = MakeClosure<&THandlers::ThrowsException>(&handlers);
    auto* freed = new TButton(form.get());
    freed->SetParent(form.get());
    // Moved aside so that the two buttons do not lie on top of each other.
    freed->SetLeft(100);
    freed->OnClick = MakeClosure<&THandlers::FreesItsSenderAndThrows>(&handlers);
    ASSERT_TRUE(ShowActive(*form));
    QTest::mouseClick(kept->Widget(), Qt::LeftButton);
    QTest::mouseClick(freed->Widget(), Qt::LeftButton);
    Application->OnException = {};
    EXPECT_EQ(handlers.Caught, (std::vector<AnsiString>{"Boom", "Freed"}));
    // The button that lives is named. The deleted one is reported as null and not as a dangling
    // pointer.
    EXPECT_EQ(handlers.CaughtSenders, (std::vector<TObject*>{kept, nullptr}));
    // Deleting the button also took it off its parent, so only kept remains.
    EXPECT_EQ(form->ControlCount(), 1);
}

TEST(Guard, AFailureInsideAModalLoopLeavesTheLoopRunning)
{
    TPromptRecorder prompts;
    THandlers handlers;
    TForm dialog(nullptr);
    auto* failing = new TButton(&dialog);
    failing->SetParent(&dialog);
    // With mrNone the click does not end the modal loop by itself, so an early end could only come
    // from the failure.
    failing->SetModalResult(mrNone);
    failing->OnClick = MakeClosure<&THandlers::ThrowsException>(&handlers);
    bool stillModal = false;
    WhenModal([&] {
        QTest::mouseClick(failing->Widget(), Qt::LeftButton);
        // Runs in a later turn of the loop, after the failed click is done with. The dialog must
        // still be modal then, and closing it gives ShowModal its mrCancel.
        QTimer::singleShot(0, [&] {
            stillModal = dialog.Modal() && dialog.Visible();
            dialog.Close();
        });
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(stillModal);
    EXPECT_EQ(ExceptionTexts(prompts), std::vector<AnsiString>{"Boom"});
}

// A control whose painting fails.
class TBadPainter : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override { throw EInvalidOperation("Cannot paint"); }
};

TEST(Guard, FailuresInPaintingAndIdleWorkAreCaughtToo)
{
    TPromptRecorder prompts;
    auto form = MakeForm(100, 100);
    auto* bad = new TBadPainter(form.get());
    bad->SetParent(form.get());
    bad->SetBounds(0, 0, 50, 50);
    // Draws the form without showing it, which is enough to call the failing Paint.
    form->Grab();

    int later = 0;
    // The first argument is only the key for removing the hook. The failing hook is added first,
    // so the second one's count shows that the round went on after the exception.
    Application->AddIdleHook(&prompts, [] { throw EInvalidOperation("Idle failed"); });
    Application->AddIdleHook(&later, [&] { ++later; });
    Application->DoIdle();
    Application->RemoveIdleHook(&prompts);
    Application->RemoveIdleHook(&later);

    const auto texts = ExceptionTexts(prompts);
    // Painting may happen more than once, so the number of texts is left open and only the first
    // and the last are compared.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "Cannot paint");
    EXPECT_EQ(texts.back(), "Idle failed");
    EXPECT_EQ(later, 1) << "one failing hook does not stop the others";
}

TEST(Guard, IdleHooksRunWhenTheLoopRunsDryUntilRemoved)
{
    int runs = 0;
    Application->AddIdleHook(&runs, [&] { ++runs; });
    RunLoop(50);
    EXPECT_GT(runs, 0);
    Application->RemoveIdleHook(&runs);
    // How often the loop runs dry in 50 milliseconds varies, so the count is noted and must merely
    // stand still once the hook is gone.
    const int after = runs;
    RunLoop(50);
    EXPECT_EQ(runs, after);
}

} // namespace
