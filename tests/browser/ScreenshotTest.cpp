// A picture of the browser over a small graph, written beside the test for
// a person to look at: the tree opened out, a panel selected and its
// properties listed.
#include "BrowserTest.h"
#include "FixtureGraph.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(BrowserScreenshot, OverAGraphWithAPanelSelected)
{
    TPromptRecorder prompts;
    TFixtureThing root(nullptr);
    root.SetName("Root");
    auto* panel = Make<TPanel>(&root, "Panel1");
    Make<TLabel>(panel, "Label2");
    Make<TFixtureThing>(panel, "Store");
    root.FPartner = Make<TFixtureThing>(&root, "Alpha");
    Make<TLabel>(&root, "Label1");
    auto view = std::make_unique<TPropsView>(nullptr);

    WhileShown(*view, &root, [&] {
        for (int i = 0; i < view->TreeView1->Items()->Count(); ++i) view->TreeView1->Items()->Item(i)->Expand(false);
        TTreeNode* node = NodeByText(*view->TreeView1, "TPanel* Panel1");
        ASSERT_NE(node, nullptr);
        ClickNode(view->TreeView1, node);
        ASSERT_NE(RowByCaption(*view->ListView1, "Font"), nullptr) << "the panel's class-typed Font is listed";
        RunLoop(30);
        const QImage picture = view->Grab();
        EXPECT_EQ(picture.size(), QSize(view->ClientWidth(), view->ClientHeight() + MenuBarHeight));
        EXPECT_TRUE(view->SaveImage(BROWSER_TEST_OUTPUT_DIR "/browser-graph.png"));
    });
    EXPECT_TRUE(prompts.Requests.empty());
}

} // namespace
