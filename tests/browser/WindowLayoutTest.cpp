// The browser window's place, size and panes as it opens, its caption for
// a root, and what it shows on its own when it is activated without one.
#include "BrowserTest.h"
#include "FixtureGraph.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Looks at the view twice: as constructed, with no root, no nodes and an empty property list, and
// then while shown over a bare component.
TEST(WindowLayout, OpensWhereAndAsTheDescriptionPlacesIt)
{
    // Declared before the view, so it is destroyed after it and outlives whatever the view still
    // points to.
    TComponent root(nullptr);
    const auto view = std::make_unique<TPropsView>(nullptr);
    EXPECT_EQ(view->GetText(), "PropsView") << "until ShowFor sets it";
    EXPECT_EQ(view->Owner(), nullptr);
    EXPECT_EQ(view->RootNode, nullptr);
    EXPECT_EQ(view->RootComponent, nullptr);
    EXPECT_EQ(view->BackNode, nullptr);
    ASSERT_NE(view->PropList, nullptr);
    EXPECT_EQ(view->PropList->Count, 0);
    EXPECT_FALSE(view->Visible());

    WhileShown(*view, &root, [&] {
        const TPropsView& v = *view;
        EXPECT_EQ(v.BoundsRect(), Bounds(60, 75, 901, 623));
        EXPECT_EQ(v.BorderStyle(), bsSizeable);
        EXPECT_EQ(v.Font()->Name(), "MS Sans Serif");
        EXPECT_EQ(v.Font()->Size(), 8);
        EXPECT_EQ(v.Color(), clBtnFace);

        // The panes are measured against the client area, because the 901 by 623 above are the
        // bounds of the whole window.
        const int width = v.ClientWidth(), height = v.ClientHeight();
        EXPECT_EQ(v.ToolBar1->BoundsRect(), Bounds(0, 0, width, 24));
        EXPECT_TRUE(v.ToolBar1->Flat());
        EXPECT_TRUE(v.ToolBar1->ShowHint());
        EXPECT_EQ(v.StatusBar1->BoundsRect(), Bounds(0, height - 19, width, 19));
        EXPECT_TRUE(v.StatusBar1->SimplePanel());
        // With a client height of 500, for example, the band between toolbar and status bar would
        // be 500 - 24 - 19 = 457.
        const int band = height - 24 - 19;
        EXPECT_EQ(v.TreeView1->BoundsRect(), Bounds(0, 24, 343, band));
        EXPECT_EQ(v.Splitter1->BoundsRect(), Bounds(343, 24, 4, band));
        // 347 is the tree's 343 plus the splitter's 4; the list takes whatever width remains.
        EXPECT_EQ(v.ListView1->BoundsRect(), Bounds(347, 24, width - 347, band)) << "the list fills the rest";

        EXPECT_TRUE(v.TreeView1->ReadOnly());
        EXPECT_TRUE(v.TreeView1->RowSelect());
        EXPECT_FALSE(v.TreeView1->HideSelection());
        EXPECT_EQ(v.TreeView1->Indent(), 19);
        EXPECT_EQ(v.TreeView1->Images(), v.ImageList1);
        EXPECT_EQ(v.TreeView1->SortType(), stText);

        EXPECT_EQ(v.ListView1->ViewStyle(), vsReport);
        EXPECT_TRUE(v.ListView1->GridLines());
        EXPECT_TRUE(v.ListView1->RowSelect());
        EXPECT_FALSE(v.ListView1->MultiSelect());
        EXPECT_TRUE(v.ListView1->FlatScrollBars());
        EXPECT_EQ(v.ListView1->SmallImages(), v.ImageList1);
        // Collected into one vector so that a single comparison covers the number of columns,
        // their order, captions and widths.
        std::vector<std::pair<std::string, int>> columns;
        for (int i = 0; i < v.ListView1->Columns()->Count(); ++i)
            columns.emplace_back(v.ListView1->Columns()->Items(i)->Caption(), v.ListView1->Columns()->Items(i)->Width());
        EXPECT_EQ(columns, (std::vector<std::pair<std::string, int>>{{"Name", 170}, {"Value", 170}, {"Type", 90}, {"Class", 90}}));

        EXPECT_EQ(v.ImageList1->Count(), 24);
        EXPECT_EQ(v.ImageList1->Width(), 16);
        EXPECT_EQ(v.ImageList1->Height(), 16);
    });
}

// An unnamed root keeps the space after the asterisk, in the caption and in its tree line alike.
// One view serves both cases, so the second also shows that a new root replaces the former caption
// and node.
TEST(WindowLayout, TheCaptionQuotesTheRootsLine)
{
    const struct {
        const char* Name;
        const char* Caption;
    } cases[] = {
        {"", "\"TFixtureThing* \" : Published Properies"},
        {"Root", "\"TFixtureThing* Root\" : Published Properies"},
    };
    TIdeWindow ide;
    const auto view = std::make_unique<TPropsView>(nullptr);
    for (const auto& c : cases) {
        // Each round starts with the IDE's window active again, so the previous showing has fully
        // given way before the next begins.
        ASSERT_TRUE(WaitActive(ide.Form()));
        // Lives for one round only, while the view goes on to the next; the showing has to end
        // before this object does.
        TFixtureThing root(nullptr);
        root.SetName(c.Name);
        WhileShown(*view, &root, [&] {
            EXPECT_EQ(view->GetText(), c.Caption);
            EXPECT_EQ(view->RootComponent, &root);
            ASSERT_NE(view->RootNode, nullptr);
            EXPECT_EQ(view->RootNode->Text(), std::string("TFixtureThing* ") + c.Name);
            // The node's Data is the address of the object it stands for, which ties the line to
            // this root and not just to its text.
            EXPECT_EQ(view->RootNode->Data(), &root);
        });
    }
}

// Shown without ShowFor, the window shows itself for the application.
TEST(WindowLayout, ActivatedWithoutARootItShowsTheApplication)
{
    // Nothing is passed as a root here: activation alone has to set RootComponent, the caption and
    // the root node.
    const auto view = std::make_unique<TPropsView>(nullptr);
    ASSERT_TRUE(ShowActive(*view));
    EXPECT_EQ(view->RootComponent, Application);
    EXPECT_EQ(view->GetText(), "\"TApplication* \" : Published Properies");
    ASSERT_NE(view->RootNode, nullptr);
    EXPECT_EQ(view->RootNode->Text(), "TApplication* ");
    EXPECT_FALSE(view->Modal()) << "no second, modal showing";
    // This showing is not modal and no helper ends it, so the test closes the window itself.
    view->Close();
}

} // namespace
