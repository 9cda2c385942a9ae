/*
 * Opens the browser over the application object, with a zero-delay timer queued first to save a
 * picture and close the window from inside its loop.
 */
#include "PropViewMain.h"

#include <QTimer>

#include <gtest/gtest.h>

TEST(BrowserSmoke, OpensOverTheApplication)
{
    auto view = std::make_unique<TPropsView>(nullptr);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = view->Visible();
        view->SaveImage(BROWSER_TEST_OUTPUT_DIR "/browser.png");
        view->Close();
    });
    view->ShowFor(Application);
    EXPECT_TRUE(shown);
    EXPECT_EQ(view->GetText(), "\"TApplication* \" : Published Properies");
}
