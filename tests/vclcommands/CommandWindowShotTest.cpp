// A picture of a window with a menu bar, a tool bar with a pressed button and
// a status bar, written beside the test for a look, and checked for the
// parts it must show.
#include "CommandTest.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandWindowShot, MenuBarToolBarAndStatusBarDraw)
{
    TCommandWindow w;
    w.Integers->SetChecked(true);
    w.Characters->SetEnabled(false);
    w.Status->SetSimpleText("Show/hide integer properties");
    ASSERT_TRUE(ShowActive(*w.Form));
    RunLoop(20);
    const QImage shot = w.Form->Grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(w.Form->SaveImage(VCL_TEST_OUTPUT_DIR "/command-window.png"));

    // The bar and the buttons lie where the layout put them.
    const QPoint barOrigin = w.Bar->Widget()->mapTo(w.Form->Widget(), QPoint(0, 0));
    EXPECT_EQ(barOrigin.y(), MenuBarHeight);
    // A pressed button differs from a released one with the same picture.
    const QImage pressed = w.IntegersButton->Widget()->grab().toImage();
    w.Integers->SetChecked(false);
    EXPECT_NE(w.IntegersButton->Widget()->grab().toImage(), pressed);
    // The status bar's text is drawn: its picture changes with it.
    const QImage withText = w.Status->Widget()->grab().toImage();
    w.Status->SetSimpleText("");
    EXPECT_NE(w.Status->Widget()->grab().toImage(), withText);
}

} // namespace
