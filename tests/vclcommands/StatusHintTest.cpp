// The status bar shows the long hint of what is under the mouse or
// highlighted in an open menu, and nothing otherwise.
#include "CommandTest.h"

#include "ExtCtrls.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(Application->Hint(), "Show/hide character properties");

    QTest::mouseMove(filter, filter->actionGeometry(QtAction(filter, w.VariantsItem)).center());
    QTest::mouseMove(filter, filter->actionGeometry(QtAction(filter, w.IntegersItem)).center());
    EXPECT_EQ(w.Status->SimpleText(), "Show/hide integer properties") << "under the mouse";

    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(w.Status->SimpleText(), "");
    EXPECT_TRUE(w.Calls.Senders.empty()) << "Esc closed the menu, not the window's Close command";
}

TEST(StatusHints, AnItemsOwnHintShowsInPlaceOfItsActions)
{
    TCommandWindow w;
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
    panel->SetHint("Panel|The panel's long hint");
    ASSERT_TRUE(ShowActive(*w.Form));

    MoveOver(w.IntegersButton);
    EXPECT_EQ(w.Status->SimpleText(), "Show/hide integer properties");
    MoveOver(w.Bar, QPoint(300, 10));
    EXPECT_EQ(w.Status->SimpleText(), "") << "the bar itself has no hint";
    MoveOver(w.ObjectsButton);
    EXPECT_EQ(w.Status->SimpleText(), "View Objects") << "a hint without a bar is its own long part";
    MoveOver(panel);
    EXPECT_EQ(w.Status->SimpleText(), "The panel's long hint");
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
    EXPECT_EQ(Application->Hint(), "Show/hide integer properties");
    EXPECT_EQ(w.Status->SimpleText(), "Ready");
}

} // namespace
