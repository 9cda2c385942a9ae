// The status bar shows the long hint of what is under the mouse or
// highlighted in an open menu, and nothing otherwise.
#include "CommandTest.h"

#include "ExtCtrls.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A move of the mouse or a key in an open menu, and the status text it leaves.
struct THintStep {
    const char* Step;
    // Runs only when the loop reaches the step. The lambdas capture by reference, so what they use
    // must outlive the table.
    std::function<void()> Move;
    // Compared with the whole text; an empty string means that no hint may be left over.
    const char* Shown;
};

// Moves the mouse over control.
void MoveOver(TControl* control, QPoint at = QPoint(4, 4)) { QTest::mouseMove(control->Widget(), at); }

TEST(StatusHints, AHighlightedMenuEntryShowsItsLongHintUntilTheMenuCloses)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    HighlightEntry(filter, w.CharactersItem);
    EXPECT_EQ(w.Status->SimpleText(), "Show/hide character properties");
    // The hint reaches the application object as well as the bar, so both are checked for the same
    // text.
    EXPECT_EQ(Application->Hint(), "Show/hide character properties");

    HoverEntry(filter, w.VariantsItem);
    EXPECT_EQ(w.Status->SimpleText(), "Show/hide variants properties") << "under the mouse";
    HoverEntry(filter, w.IntegersItem);
    EXPECT_EQ(w.Status->SimpleText(), "Show/hide integer properties") << "under the mouse";

    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(w.Status->SimpleText(), "");
    EXPECT_TRUE(w.Calls.Senders.empty()) << "Esc closed the menu, not the window's Close command";
}

// The bar follows the highlight onto a disabled entry too, by mouse and by
// key, and shows nothing while the highlight is on no entry.
TEST(StatusHints, TheHighlightShowsTheHintOfEveryEntryItLandsOnAndNoneOffThem)
{
    TCommandWindow w;
    w.Characters->SetEnabled(false);
    // The bar character splits a hint into a short and a long part; the status bar shows only what
    // follows it, here "Closes the window".
    w.Close->SetHint("Close|Closes the window");
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    // The order matters: the Up key starts from Arrays, where the mouse left the highlight, and
    // moves one entry up to Characters, the disabled one.
    const THintStep filterSteps[] = {
        {"mouse on an enabled entry", [&] { HoverEntry(filter, w.IntegersItem); }, "Show/hide integer properties"},
        {"mouse on a disabled entry", [&] { HoverEntry(filter, w.CharactersItem); }, "Show/hide character properties"},
        {"mouse on the next entry", [&] { HoverEntry(filter, w.ArraysItem); }, "Show/hide arrays properties"},
        {"key up onto the disabled entry", [&] { QTest::keyClick(filter, Qt::Key_Up); }, "Show/hide character properties"},
    };
    for (const auto& s : filterSteps) {
        s.Move();
        // Checked at each step, so that the hint is known to come from an entry that is still
        // disabled.
        EXPECT_EQ(QtAction(filter, w.CharactersItem)->isEnabled(), false) << s.Step;
        EXPECT_EQ(w.Status->SimpleText(), s.Shown) << s.Step;
    }
    CloseMenus();

    QMenu* view = OpenBarMenu(w.Menu, w.View);
    ASSERT_NE(view, nullptr);
    // Returns to Close after the line, so that the last step has a text to clear; straight from
    // the line the bar would already be empty.
    const THintStep viewSteps[] = {
        {"mouse on an entry", [&] { HoverEntry(view, w.Close); }, "Closes the window"},
        {"mouse on the line", [&] { HoverEntry(view, w.Line); }, ""},
        {"mouse back on the entry", [&] { HoverEntry(view, w.Close); }, "Closes the window"},
        {"mouse out of the menu",
         [&] {
             // Twenty pixels past the right edge at half height: for a menu 100 wide, x is 120.
             const QPoint outside(view->width() + 20, view->height() / 2);
             // Four moves, each one pixel further on, so that the menu sees real movement outside
             // and not a single event.
             for (int i = 0; i < 4; ++i) QTest::mouseMove(view, outside + QPoint(i, 0));
         },
         ""},
    };
    for (const auto& s : viewSteps) {
        s.Move();
        EXPECT_EQ(w.Status->SimpleText(), s.Shown) << s.Step;
    }
    CloseMenus();
}

TEST(StatusHints, AnItemsOwnHintShowsInPlaceOfItsActions)
{
    TCommandWindow w;
    // Objects brings a hint through its action too; the text set on the item itself must win.
    w.ObjectsItem->SetHint("Controls");
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* view = OpenBarMenu(w.Menu, w.View);
    ASSERT_NE(view, nullptr);
    HighlightEntry(view, w.ObjectsItem);
    EXPECT_EQ(w.Status->SimpleText(), "Controls");
    HighlightEntry(view, w.Close);
    EXPECT_EQ(w.Status->SimpleText(), "Close");
    CloseMenus();
    EXPECT_EQ(w.Status->SimpleText(), "");
}

TEST(StatusHints, AToolButtonOrControlUnderTheMouseShowsItsLongHint)
{
    TCommandWindow w;
    auto* panel = new TPanel(w.Form.get());
    panel->SetParent(w.Form.get());
    panel->SetAlign(alRight);
    panel->SetWidth(60);
    // Both parts differ, so showing the short one by mistake would be noticed.
    panel->SetHint("Panel|The panel's long hint");
    ASSERT_TRUE(ShowActive(*w.Form));

    MoveOver(w.IntegersButton);
    EXPECT_EQ(w.Status->SimpleText(), "Show/hide integer properties");
    // A point on the bar away from the buttons, so the hint of the button just left must be
    // cleared.
    MoveOver(w.Bar, QPoint(300, 10));
    EXPECT_EQ(w.Status->SimpleText(), "") << "the bar itself has no hint";
    MoveOver(w.ObjectsButton);
    EXPECT_EQ(w.Status->SimpleText(), "View Objects") << "a hint without a bar is its own long part";
    MoveOver(panel);
    EXPECT_EQ(w.Status->SimpleText(), "The panel's long hint");
    // The tree has no hint, so moving onto it has to remove the panel's.
    MoveOver(w.Tree);
    EXPECT_EQ(w.Status->SimpleText(), "");
}

TEST(StatusHints, ATitleOfTheMenuBarShowsItsHintWhileUnderTheMouse)
{
    TCommandWindow w;
    w.View->SetHint("View");
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenuBar* bar = BarOf(w.Menu);
    // A title is an action and not a widget, so the mouse is moved to the middle of its rectangle
    // on the bar. There is no click, so no menu opens.
    QTest::mouseMove(bar, bar->actionGeometry(QtAction(bar, w.View)).center());
    EXPECT_EQ(w.Status->SimpleText(), "View");
    MoveOver(w.Tree);
    EXPECT_EQ(w.Status->SimpleText(), "");
}

TEST(StatusHints, WithoutAutoHintTheBarKeepsItsText)
{
    TCommandWindow w;
    w.Status->SetAutoHint(false);
    w.Status->SetSimpleText("Ready");
    ASSERT_TRUE(ShowActive(*w.Form));
    MoveOver(w.IntegersButton);
    // Shows that the mouse move was noticed: the application's hint changes, and only the bar
    // stays out of it.
    EXPECT_EQ(Application->Hint(), "Show/hide integer properties");
    EXPECT_EQ(w.Status->SimpleText(), "Ready");
}

// The hint is the active form's and the main form's, as the class library
// sends it; a bar on any other form shows none, and drops what it showed.
TEST(StatusHints, OnlyTheBarsOfTheActiveFormAndTheMainFormShowTheHint)
{
    // The form made by CreateForm below becomes the main form only if there is none yet, so one
    // left over from another test would spoil this one.
    ASSERT_EQ(Application->MainForm(), nullptr);
    TForm* main = nullptr;
    Application->CreateForm(main);
    // Takes over the form so that it is deleted at the end of the test. Declared before the other
    // two, it is destroyed after them.
    const std::unique_ptr<TForm> freed(main);
    auto first = MakeForm(), second = MakeForm();
    const auto barOn = [](TForm* form) {
        auto* bar = new TStatusBar(form);
        bar->SetParent(form);
        return bar;
    };
    TStatusBar* mainBar = barOn(main);
    TStatusBar* firstBar = barOn(first.get());
    TStatusBar* secondBar = barOn(second.get());
    main->Show();
    second->Show();
    // Shown last, so that this form and not the second is active when the hint is set.
    ASSERT_TRUE(ShowActive(*first));

    Application->SetHint("first's");
    EXPECT_EQ(firstBar->SimpleText(), "first's");
    EXPECT_EQ(mainBar->SimpleText(), "first's");
    // Visible, but neither active nor the main form, so it shows nothing.
    EXPECT_EQ(secondBar->SimpleText(), "");

    second->Widget()->activateWindow();
    // Activation comes from the window system with a delay; setting the hint before it arrives
    // would still send it to the first form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(second->Widget()));
    Application->SetHint("second's");
    EXPECT_EQ(secondBar->SimpleText(), "second's");
    // The main form's bar follows both times, although that form is active neither time.
    EXPECT_EQ(mainBar->SimpleText(), "second's");
    EXPECT_EQ(firstBar->SimpleText(), "") << "the hint it showed goes";
}

} // namespace
