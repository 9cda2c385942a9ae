// Tool bars: the layout of their buttons, tooltips, and buttons and menu
// items showing one action's state both ways.
#include "CommandTest.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The expected places all follow from the widths before a button. The separator and the hidden,
// deleted and resized buttons each change that sum, and the bar must lay out again at once, since
// no event loop runs between a change and its check.
TEST(ToolBars, ButtonsLineUpLeftToRightWithSeparatorGaps)
{
    TCommandWindow w;  // Integers, Characters, a separator, Objects
    EXPECT_EQ(w.Bar->Align(), alTop) << "a bar sits along the top unless told otherwise";
    EXPECT_EQ(w.Bar->Top(), 0);
    EXPECT_EQ(w.Bar->Width(), w.Form->ClientWidth());
    EXPECT_EQ(w.Bar->Height(), 24) << "AutoSize: the 22 pixel buttons below the edge";
    ASSERT_EQ(w.Bar->ButtonCount(), 4);
    EXPECT_EQ(w.Bar->Buttons(3), w.ObjectsButton);

    // Each left edge is the sum of the widths before it: 23, 23 + 23 = 46, then 46 + 8 = 54 after
    // the separator.
    const TRect expected[] = {Bounds(0, 2, 23, 22), Bounds(23, 2, 23, 22), Bounds(46, 2, 8, 22), Bounds(54, 2, 23, 22)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Bar->Buttons(i)->BoundsRect(), expected[i]) << "button " << i;

    w.Separator->SetWidth(12);
    EXPECT_EQ(w.ObjectsButton->Left(), 58) << "a wider gap moves what follows";
    // With the second button out, the separator moves from 46 to 23, the right edge of the first.
    w.CharactersButton->Hide();
    EXPECT_EQ(w.Separator->Left(), 23) << "a hidden button leaves no gap";
    // The button must take itself out of the bar as it is destroyed. Its pointer in w dangles from
    // here on, so the checks below use only the separator and the last button.
    delete w.IntegersButton;
    EXPECT_EQ(w.Separator->Left(), 0);
    EXPECT_EQ(w.ObjectsButton->Left(), 12);

    // The new width goes to real buttons only: the separator keeps its 12 pixels, so Objects still
    // starts at 12. The bar grows to 2 + 26 = 28.
    w.Bar->SetButtonWidth(30);
    w.Bar->SetButtonHeight(26);
    EXPECT_EQ(w.ObjectsButton->BoundsRect(), Bounds(12, 2, 30, 26));
    EXPECT_EQ(w.Bar->Height(), 28);
}

TEST(ToolBars, ATooltipIsTheShortHint)
{
    TCommandWindow w;
    EXPECT_EQ(w.IntegersButton->Widget()->toolTip(), "Integers");
    EXPECT_EQ(w.ObjectsButton->Widget()->toolTip(), "View Objects");
    // The hint is set on the action, yet the button's tooltip must follow, cut at the bar
    // character.
    w.Integers->SetHint("Whole numbers|Show/hide integer properties");
    EXPECT_EQ(w.IntegersButton->Widget()->toolTip(), "Whole numbers");
    w.Bar->SetShowHint(false);
    EXPECT_EQ(w.IntegersButton->Widget()->toolTip(), "") << "the buttons take the bar's ShowHint";
}

// The check mark of an action, set by its handler, shows on its menu item and
// its button whichever of them the user chose.
TEST(ToolBars, AButtonAndAMenuItemShowOneActionsStateBothWays)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QWidget* button = w.IntegersButton->Widget();
    // Taken before any choice, as the picture to compare with once the action is checked.
    const QImage released = button->grab().toImage();

    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    ClickEntry(filter, w.IntegersItem);
    EXPECT_TRUE(w.Integers->Checked());
    EXPECT_TRUE(w.IntegersButton->Down()) << "chosen by the menu: the button looks pressed";
    const QImage pressed = button->grab().toImage();
    EXPECT_NE(pressed, released);

    // The point lies near the middle of the 23 by 22 button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(11, 11));
    // Both ways of choosing report the action as sender, not the menu item or the button.
    EXPECT_EQ(w.Calls.Senders, (std::vector<TObject*>{w.Integers, w.Integers}));
    EXPECT_FALSE(w.Integers->Checked());
    EXPECT_FALSE(w.IntegersButton->Down());
    EXPECT_FALSE(w.IntegersItem->Checked());
    // The third choice puts the mark back on, so that the reopened menu has one to show.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(11, 11));
    filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(QtAction(filter, w.IntegersItem)->isChecked()) << "chosen by the button: the menu shows the mark";
    CloseMenus();
}

TEST(ToolBars, ADisabledButtonDoesNothingWhenClicked)
{
    TCommandWindow w;
    // Only the action is disabled; the button has to take that over from it.
    w.Characters->SetEnabled(false);
    ASSERT_TRUE(ShowActive(*w.Form));
    EXPECT_FALSE(w.CharactersButton->Widget()->isEnabled());
    QTest::mouseClick(w.CharactersButton->Widget(), Qt::LeftButton, {}, QPoint(11, 11));
    EXPECT_TRUE(w.Calls.Senders.empty());
    // The same click now gets through, which shows that the empty list above came from the
    // disabled state and not from a click that missed.
    w.Characters->SetEnabled(true);
    QTest::mouseClick(w.CharactersButton->Widget(), Qt::LeftButton, {}, QPoint(11, 11));
    EXPECT_EQ(w.Calls.Senders, std::vector<TObject*>{w.Characters});
}

TEST(ToolBars, ACheckButtonWithoutActionTurnsItsOwnState)
{
    TCommandWindow w;
    auto* toggle = new TToolButton(w.Form.get());
    toggle->SetParent(w.Bar);
    toggle->SetStyle(tbsCheck);
    // The handler sits on the button itself, so the button is the sender that is counted.
    toggle->OnClick = MakeClosure<&TCalls::Execute>(&w.Calls);
    ASSERT_TRUE(ShowActive(*w.Form));
    QTest::mouseClick(toggle->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(toggle->Down());
    QTest::mouseClick(toggle->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(toggle->Down());
    EXPECT_EQ(w.Calls.Count(toggle), 2);
    // The point is inside the separator's 8 pixels. The total stays at the toggle's two calls.
    QTest::mouseClick(w.Separator->Widget(), Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(w.Calls.Senders.size(), 2u) << "a separator is no button";
}

TEST(ToolBars, ARightClickOnAButtonOpensTheBarsMenu)
{
    TCommandWindow w;
    // Declared after w, so it is destroyed while the form that owns it still stands.
    TPopupMenu popup(w.Form.get());
    NewItem(w.Form.get(), popup.Items(), "Select &All");
    w.Bar->SetPopupMenu(&popup);
    ASSERT_TRUE(ShowActive(*w.Form));
    RightClick(w.ObjectsButton->Widget(), QPoint(5, 5));
    EXPECT_TRUE(popup.IsOpen());
    // The click lands on a button, but the menu belongs to the bar, so the bar is the component
    // reported.
    EXPECT_EQ(popup.PopupComponent(), w.Bar);
    CloseMenus();
}

} // namespace

namespace {

// A bar narrower than its buttons shows those that fit and a » button whose
// menu holds the rest; given room again, it shows them all.
TEST(ToolBars, ButtonsWithoutRoomGoToTheMenuOfTheMoreButton)
{
    TCommandWindow w;  // Integers, Characters, a separator, Objects: 77 pixels
    // The first two buttons take 46 of the 60 pixels. Objects would end at 77, so it has to go.
    w.Form->SetClientWidth(60);
    ASSERT_TRUE(ShowActive(*w.Form));
    ASSERT_EQ(w.Bar->Width(), 60);
    QToolButton* more = w.Bar->MoreButton();
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    // QRect::right() is the last pixel inside, so a bar 60 wide ends at 59.
    EXPECT_EQ(more->geometry().right(), 59) << "at the bar's right end";
    EXPECT_TRUE(w.IntegersButton->Widget()->isVisible());
    EXPECT_TRUE(w.CharactersButton->Widget()->isVisible());
    EXPECT_FALSE(w.ObjectsButton->Widget()->isVisible());
    EXPECT_EQ(w.Bar->OverflowedButtons(), std::vector<TToolButton*>{w.ObjectsButton}) << "the separator stays out";

    QTest::mouseClick(more, Qt::LeftButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* objects = menu->actions().at(0);
    EXPECT_EQ(objects->text(), "Objects");
    // Objects starts out checked, so running it from this menu turns the mark off, as checked
    // below.
    EXPECT_TRUE(objects->isChecked()) << "its check mark";
    EXPECT_FALSE(objects->icon().isNull());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(objects).center());
    EXPECT_EQ(w.Calls.Senders, std::vector<TObject*>{w.Objects}) << "the button's action ran";
    EXPECT_FALSE(w.Objects->Checked());

    // 200 pixels hold all 77 again, and the buttons must come back without being asked for.
    w.Form->SetClientWidth(200);
    EXPECT_FALSE(more->isVisible());
    EXPECT_TRUE(w.ObjectsButton->Widget()->isVisible());
    EXPECT_TRUE(w.Bar->OverflowedButtons().empty());
}

} // namespace
