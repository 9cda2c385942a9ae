// Keys in the browser window: Esc closes it from wherever the focus is, and
// the next showing finds it as the user left it with its contents rebuilt;
// the type filters' shortcuts work with the focus in the tree and the list.
#include "BrowserTest.h"
#include "FixtureGraph.h"

#include "ExtCtrls.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// The pane that SelectAlpha leaves with the focus, and so the one a test's key press starts from.
enum class TFocusIn { Tree, List };

// Root (Partner: Alpha) owns Alpha and a panel, Panel1.
struct TSmallGraph {
    TFixtureThing Root{nullptr};
    TFixtureThing* Alpha;

    TSmallGraph()
    {
        Root.SetName("Root");
        Alpha = Make<TFixtureThing>(&Root, "Alpha");
        // As Root's Partner, Alpha gets a second line in the tree, under Objects and typed
        // TComponent*. The text "TFixtureThing* Alpha" therefore still names only the line under
        // Components.
        Root.FPartner = Alpha;
        Make<TPanel>(&Root, "Panel1");
    }
};

// Selects Alpha's line with a click, and with the focus in the list also
// the first row of the pane.
void SelectAlpha(TPropsView& view, TFocusIn focus)
{
    // Alpha's line lies under Components, which starts out collapsed, so that node has to be
    // opened before a click can land on the line.
    TTreeNode* components = NodeByText(*view.TreeView1, "Components");
    ASSERT_NE(components, nullptr);
    components->Expand(false);
    TTreeNode* alpha = NodeByText(*view.TreeView1, "TFixtureThing* Alpha");
    ASSERT_NE(alpha, nullptr);
    ClickNode(view.TreeView1, alpha);
    ASSERT_EQ(view.TreeView1->Selected(), alpha);
    // The click has to have filled the pane by now, because the list case below takes row 0
    // without asking whether there is one.
    ASSERT_GT(view.ListView1->Items()->Count(), 0);
    if (focus == TFocusIn::List) {
        ClickRow(view.ListView1, view.ListView1->Items()->Item(0));
        EXPECT_TRUE(view.ListView1->Focused());
    } else {
        view.TreeView1->SetFocus();
        EXPECT_TRUE(view.TreeView1->Focused());
    }
}

// Every command's Checked flag, by name.
std::vector<std::pair<std::string, bool>> CommandStates(const TPropsView& view)
{
    std::vector<std::pair<std::string, bool>> states;
    // The order is fixed, the first list and then the second, each by index, so two results can be
    // compared whole with ==. The cast below relies on both lists holding nothing but
    // TCustomAction descendants.
    for (const TActionList* list : {view.ActionList1, view.ActionList2})
        for (int i = 0; i < list->ActionCount(); ++i) {
            const auto* action = static_cast<const TCustomAction*>(list->Actions(i));
            states.emplace_back(action->Name(), action->Checked());
        }
    return states;
}

// Drags the splitter by dx with the left button held.
void DragSplitter(TPropsView& view, int dx)
{
    QWidget* splitter = view.Splitter1->Widget();
    const QPoint from(2, splitter->height() / 2);
    QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, from);
    // The target is kept in global coordinates because the splitter may move under the pointer
    // during the drag. Mapping it back for the move and again for the release keeps both at the
    // same place on the screen.
    const QPoint global = splitter->mapToGlobal(from) + QPoint(dx, 0);
    // A move event has no button of its own, hence NoButton; the left button goes in as the one
    // held, which is what makes this a drag.
    QMouseEvent move(QEvent::MouseMove, splitter->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, splitter->mapFromGlobal(global));
}

// One run of the Esc test; Name becomes the last part of the test's name.
struct TEscCase {
    const char* Name;
    TFocusIn Focus;
};

class EscapeCloses : public testing::TestWithParam<TEscCase> {};

// Shows one view object twice. The first showing changes the window and closes it with Esc, the
// graph is changed while the window is hidden, and the second showing separates what must survive
// (bounds, panes, commands) from what must be built anew (caption, tree, selection, rows).
TEST_P(EscapeCloses, TheWindowWhichReopensAsTheUserLeftItWithItsContentsRebuilt)
{
    TPromptRecorder prompts;
    // Gives the activation a window to go back to once the browser closes, which is checked
    // between the two showings.
    TIdeWindow ide;
    TSmallGraph graph;
    auto view = std::make_unique<TPropsView>(nullptr);
    // Declared outside the showings because the first one fills it and the second compares against
    // it.
    std::vector<std::pair<std::string, bool>> commands;
    bool closedByEsc = false;

    WhileShown(*view, &graph.Root, [&] {
        // What the user changes: place and size, the panes, the commands.
        view->SetBounds(120, 90, 760, 540);
        DragSplitter(*view, -60);
        // The tree opens 343 wide, and dragging by -60 leaves 283.
        EXPECT_EQ(view->TreeView1->Width(), 283);
        view->ListView1->Columns()->Items(1)->SetWidth(200);
        ClickButton(view->ToolButton23);  // Controls off
        ChooseFromMenu(*view, view->SimpleProperties1);
        PressKey(Qt::Key_I, Qt::ControlModifier);  // Integers off again
        SelectAlpha(*view, GetParam().Focus);
        commands = CommandStates(*view);
        EXPECT_TRUE(view->SimpleAction->Checked());
        EXPECT_FALSE(view->IntegerAction->Checked());
        EXPECT_FALSE(view->ViewControlsAction->Checked());

        // Without a result the modal loop is still running, so a result found after the key press
        // can only come from Esc.
        ASSERT_EQ(view->ModalResult(), mrNone);
        PressKey(Qt::Key_Escape);
        closedByEsc = view->ModalResult() != mrNone;  // the modal showing ends with it
    });
    EXPECT_TRUE(closedByEsc);
    EXPECT_TRUE(view->ListView1->Items()->Count() > 0) << "closing only hides the window";
    EXPECT_TRUE(WaitActive(ide.Form())) << "back in the IDE's window";

    // Both changes happen while the window is hidden. Contents kept from the first showing would
    // have the old name and no line for Added.
    graph.Root.SetName("Renamed");
    Make<TFixtureThing>(&graph.Root, "Added");
    WhileShown(*view, &graph.Root, [&] {
        EXPECT_EQ(view->BoundsRect(), Bounds(120, 90, 760, 540));
        // The toolbar takes 24 at the top and the status bar 19 at the bottom; the panes share the
        // band between them.
        const int width = view->ClientWidth(), band = view->ClientHeight() - 24 - 19;
        EXPECT_EQ(view->TreeView1->BoundsRect(), Bounds(0, 24, 283, band));
        // The list starts at 287, the tree's 283 plus the splitter's 4.
        EXPECT_EQ(view->ListView1->BoundsRect(), Bounds(287, 24, width - 287, band)) << "the list fills the rest";
        EXPECT_EQ(view->StatusBar1->BoundsRect(), Bounds(0, 24 + band, width, 19));
        EXPECT_EQ(view->ListView1->Columns()->Items(1)->Width(), 200);
        EXPECT_EQ(CommandStates(*view), commands);
        EXPECT_TRUE(view->SimpleProperties1->Checked()) << "the preset's mark stays";

        EXPECT_EQ(view->GetText(), "\"TFixtureThing* Renamed\" : Published Properies");
        // Panel1 has no line because Controls is still off. Added stands before Alpha although it
        // was made later, since the tree sorts by text.
        EXPECT_EQ(TreeDump(*view->TreeView1), "TFixtureThing* Renamed 7\n"
                                              "  Components 16\n"
                                              "    TFixtureThing* Added 7\n"
                                              "    TFixtureThing* Alpha 7\n"
                                              "  Objects 18\n"
                                              "    TComponent* Alpha 7\n");
        // SelectAlpha had opened Components, but expansion belongs to the rebuilt contents and is
        // not carried over. The selection goes the same way, which leaves the pane without rows.
        EXPECT_EQ(ExpandedNodes(*view->TreeView1), std::vector<std::string>{"TFixtureThing* Renamed"});
        EXPECT_EQ(view->TreeView1->Selected(), nullptr);
        EXPECT_EQ(view->ListView1->Items()->Count(), 0);

        EXPECT_TRUE(view->Active());
        // Both cases go on from the tree here, whichever pane had the focus at the first closing.
        view->TreeView1->SetFocus();
        PressKey(Qt::Key_Escape);
        EXPECT_NE(view->ModalResult(), mrNone) << "Esc closes the reopened window too";
    });
    EXPECT_TRUE(prompts.Requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Focus, EscapeCloses,
                         testing::Values(TEscCase{"InTheTree", TFocusIn::Tree}, TEscCase{"InTheList", TFocusIn::List}),
                         [](const auto& info) { return std::string(info.param.Name); });

// One shortcut pressed from one pane. Command, Button and Item are pointers to members, so the
// table can be written before any view exists; the test applies them to its own view.
struct TKeyCase {
    const char* Name;
    TFocusIn Focus;
    Qt::Key Key;
    TAction* TPropsView::*Command;
    TToolButton* TPropsView::*Button;
    TMenuItem* TPropsView::*Item;
    const char* RowShown;  // a row of Alpha's that the command adds, or none
};

class FilterKeys : public testing::TestWithParam<TKeyCase> {};

// The key turns its command, and only it, both ways; the button and the
// menu item show it; the pane follows.
TEST_P(FilterKeys, TurnTheirCommandWhereverTheFocusIs)
{
    const TKeyCase& c = GetParam();
    TSmallGraph graph;
    auto view = std::make_unique<TPropsView>(nullptr);
    WhileShown(*view, &graph.Root, [&] {
        SelectAlpha(*view, c.Focus);
        TTreeNode* selected = view->TreeView1->Selected();
        TAction* command = view.get()->*c.Command;
        // A running copy of what every flag should be: each press flips one entry in it, and the
        // whole list is then compared, so a key that also touched another command fails.
        auto expected = CommandStates(*view);
        // Two presses bring the command back to where it began, so both directions are covered
        // whichever state it starts in.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            if (c.RowShown) {
                // Checked before the press as well, so that the same check afterwards proves the
                // row came or went with the key.
                EXPECT_EQ(RowByCaption(*view->ListView1, c.RowShown) != nullptr, command->Checked());
            }
            PressKey(c.Key, Qt::ControlModifier);
            for (auto& [name, checked] : expected)
                if (name == command->Name()) checked = !checked;
            EXPECT_EQ(CommandStates(*view), expected);
            EXPECT_EQ((view.get()->*c.Button)->Down(), command->Checked());
            EXPECT_EQ((view.get()->*c.Item)->Checked(), command->Checked());
            // The pane lists the selected object's properties, so with another line selected the
            // row checks would be about the wrong object.
            EXPECT_EQ(view->TreeView1->Selected(), selected) << "the tree kept its selection";
            EXPECT_GT(view->ListView1->Items()->Count(), 0);
            if (c.RowShown) {
                EXPECT_EQ(RowByCaption(*view->ListView1, c.RowShown) != nullptr, command->Checked());
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, FilterKeys,
    testing::Values(
        TKeyCase{"CtrlI_Tree", TFocusIn::Tree, Qt::Key_I, &TPropsView::IntegerAction, &TPropsView::ToolButton1,
                 &TPropsView::Integers1, "Tag"},
        TKeyCase{"CtrlI_List", TFocusIn::List, Qt::Key_I, &TPropsView::IntegerAction, &TPropsView::ToolButton1,
                 &TPropsView::Integers1, "Tag"},
        TKeyCase{"CtrlC_Tree", TFocusIn::Tree, Qt::Key_C, &TPropsView::CharAction, &TPropsView::ToolButton4,
                 &TPropsView::Characters1, nullptr},
        TKeyCase{"CtrlC_List", TFocusIn::List, Qt::Key_C, &TPropsView::CharAction, &TPropsView::ToolButton4,
                 &TPropsView::Characters1, nullptr},
        TKeyCase{"CtrlV_Tree", TFocusIn::Tree, Qt::Key_V, &TPropsView::VariantAction, &TPropsView::ToolButton14,
                 &TPropsView::Variants1, nullptr},
        TKeyCase{"CtrlV_List", TFocusIn::List, Qt::Key_V, &TPropsView::VariantAction, &TPropsView::ToolButton14,
                 &TPropsView::Variants1, nullptr},
        TKeyCase{"CtrlA_Tree", TFocusIn::Tree, Qt::Key_A, &TPropsView::ArrayAction, &TPropsView::ToolButton8,
                 &TPropsView::Arrays1, nullptr},
        TKeyCase{"CtrlA_List", TFocusIn::List, Qt::Key_A, &TPropsView::ArrayAction, &TPropsView::ToolButton8,
                 &TPropsView::Arrays1, nullptr},
        TKeyCase{"CtrlN_Tree", TFocusIn::Tree, Qt::Key_N, &TPropsView::InterfacesAction, &TPropsView::ToolButton16,
                 &TPropsView::Interfaces1, nullptr},
        TKeyCase{"CtrlN_List", TFocusIn::List, Qt::Key_N, &TPropsView::InterfacesAction, &TPropsView::ToolButton16,
                 &TPropsView::Interfaces1, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
