// The keyboard's way into a form's menu bar: F10, and Alt pressed and
// released alone, open the first menu; Esc leaves the bar.
#include "CommandTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void PressF10() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); }

// Nothing comes between press and release, which is what makes it Alt alone. The release carries
// no modifier, as the key is already up by then.
void PressAltAlone()
{
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
}

TEST(MenuBarKeys, F10OrAltAloneOpensTheFirstMenuAndEscLeavesTheBar)
{
    const struct {
        const char* Name;
        std::function<void()> Open;
    } ways[] = {{"F10", PressF10}, {"Alt alone", PressAltAlone}};
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenuBar* bar = BarOf(w.Menu);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        // Set again for each way in, because the keys go to whatever widget has the focus and the
        // check after Esc needs to know where the keyboard started.
        w.Tree->SetFocus();
        way.Open();
        QMenu* view = QtAction(bar, w.View)->menu();
        ASSERT_EQ(QApplication::activePopupWidget(), view);
        EXPECT_EQ(view->activeAction(), QtAction(view, w.ObjectsItem)) << "its first item highlighted";

        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar->activeAction(), nullptr) << "no title left highlighted";
        EXPECT_TRUE(w.Tree->Focused()) << "the keyboard is back where it was";
        EXPECT_EQ(w.Calls.Count(w.Close), 0) << "Esc left the menu; it did not choose Close";
        EXPECT_TRUE(w.Form->Visible());
    }
}

TEST(MenuBarKeys, AltWithAnotherKeyOrAClickBetweenOpensNothing)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    w.Tree->SetFocus();
    // Held for the whole test, so that each Alt release reaches the widget that got the press,
    // whatever the click in between does to the focus.
    QWidget* tree = QApplication::focusWidget();

    QTest::keyPress(tree, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(tree, Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(tree, Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyPress(tree, Qt::Key_Alt, Qt::AltModifier);
    QTest::mouseClick(Rows(w.Tree), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
    QTest::keyRelease(tree, Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A command on F10 comes first.
    w.Close->SetShortCut(TShortCut(VK_F1 + 9));
    // The function keys have consecutive codes, so VK_F1 + 9 is F10. The same press that opens the
    // menu elsewhere must now run the command once and leave the menu shut.
    PressF10();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.Calls.Count(w.Close), 1);
}

} // namespace
