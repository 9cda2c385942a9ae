// The object tree's ownership branches over small fixture graphs: what each
// view toggle shows, chosen from the tool bar or the View menu; rebuilds
// that leave only the root expanded and nothing selected; a failure in the
// middle of a build.
#include "BrowserTest.h"
#include "FixtureGraph.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tool button linked to action.
TToolButton* ButtonOf(const TPropsView& view, const TBasicAction* action)
{
    // The scan goes in button order, so the first button linked to the action wins. A null result
    // means that the bar has no such button, as with "No names".
    for (int i = 0; i < view.ToolBar1->ButtonCount(); ++i)
        if (view.ToolBar1->Buttons(i)->Action() == action) return view.ToolBar1->Buttons(i);
    return nullptr;
}

// The first item below parent, depth first, linked to action.
TMenuItem* ItemOf(TMenuItem* parent, const TBasicAction* action)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        // The item itself is tested before what lies below it, so a match here ends the search
        // without entering its submenu.
        if (item->Action() == action) return item;
        // A null from the subtree is not the final answer. The loop goes on with the next sibling,
        // and only when the siblings run out does the caller get null.
        if (TMenuItem* found = ItemOf(item, action)) return found;
    }
    return nullptr;
}

// One flip of a view toggle, by its tool button or by its item in the View
// menu ("No names" has no button).
struct TFlip {
    // A pointer to member rather than to an action, because the tables are built before a view
    // exists. Flip binds it to the view of the running test.
    TAction* TPropsView::*Toggle;
    bool ByMenu;
};

// Returns void because the ASSERT_ macros leave a function with a plain return. A missing button
// or item is therefore reported by the toggle's name and never dereferenced.
void Flip(TPropsView& view, const TFlip& flip)
{
    TAction* toggle = view.*flip.Toggle;
    if (flip.ByMenu) {
        TMenuItem* item = ItemOf(view.MainMenu1->Items(), toggle);
        ASSERT_NE(item, nullptr) << toggle->Name();
        // ItemOf searches the whole main menu, so this pins the item it found to the top level of
        // the View menu.
        ASSERT_EQ(item->Parent(), view.ObjectsView1);
        ChooseFromMenu(view, item);
    } else {
        TToolButton* button = ButtonOf(view, toggle);
        ASSERT_NE(button, nullptr) << toggle->Name();
        ClickButton(button);
    }
}

// Drives ViewClassesAction, the toggle behind the "Objects" groups. It is on at the start, so a
// single flip hides them.
constexpr TFlip ObjectsButton{&TPropsView::ViewClassesAction, false};
constexpr TFlip ComponentsButton{&TPropsView::ViewComponentsAction, false};
constexpr TFlip ComponentsItem{&TPropsView::ViewComponentsAction, true};
constexpr TFlip ControlsButton{&TPropsView::ViewControlsAction, false};
constexpr TFlip ControlsItem{&TPropsView::ViewControlsAction, true};
// The one toggle that is off at the start, so a single flip adds the unnamed components where the
// other flips take something away.
constexpr TFlip NonamesItem{&TPropsView::ViewNonamesAction, true};

// Things the graph refers to that it does not own are owned by the keeper.
using TBuild = void (*)(TFixtureThing* root, TComponent* keeper);

// Made out of text order, so that the tree's order shows the sort:
//   Root (Partner: Alpha)
//     Zulu owns Yankee and an unnamed thing
//     Panel1 (a panel) owns Label2 (a label) and Store
//     Alpha
//     Label1 (a label)
//     an unnamed thing, owning Hidden
//     an unnamed label
void Mixed(TFixtureThing* root, TComponent*)
{
    // Made first, yet listed after Alpha in the expected trees.
    auto* zulu = Make<TFixtureThing>(root, "Zulu");
    Make<TFixtureThing>(zulu, "Yankee");
    // Left out until "No names" is on. Zulu then lists it before Yankee, because the bare text
    // "TFixtureThing* " sorts ahead of a longer text that begins with it.
    Make<TFixtureThing>(zulu, "");
    auto* panel = Make<TPanel>(root, "Panel1");
    Make<TLabel>(panel, "Label2");
    // A plain component below a control. With controls off it disappears together with Panel1,
    // although the "Components" toggle is still on.
    Make<TFixtureThing>(panel, "Store");
    // Alpha is reached in two ways: as an owned component, shown as "TFixtureThing* Alpha", and
    // through the root's property, shown under "Objects" as "TComponent* Alpha". Turning
    // components off removes only the first.
    root->FPartner = Make<TFixtureThing>(root, "Alpha");
    Make<TLabel>(root, "Label1");
    // Hidden has a name, but its owner has none. While "No names" is off the owner is skipped with
    // what it owns, so Hidden does not appear either.
    Make<TFixtureThing>(Make<TFixtureThing>(root, ""), "Hidden");
    Make<TLabel>(root, "");
}

void OwnsNothing(TFixtureThing*, TComponent*) {}

void OwnsNothingButHoldsOne(TFixtureThing* root, TComponent* keeper)
{
    // Owned by the keeper, so the root gets no "Components" group. The thing can only show up
    // under the root's "Objects".
    root->FPartner = Make<TFixtureThing>(keeper, "Elsewhere");
}

// Quiet owns an unnamed thing and a label, Tiny.
void QuietOwner(TFixtureThing* root, TComponent*)
{
    // The two children depend on different toggles: the unnamed thing needs "No names", Tiny needs
    // controls. With both off nothing is left below Quiet, and the expected tree gives it no empty
    // group.
    auto* quiet = Make<TFixtureThing>(root, "Quiet");
    Make<TFixtureThing>(quiet, "");
    Make<TLabel>(quiet, "Tiny");
}

void OnlyControls(TFixtureThing* root, TComponent*)
{
    Make<TPanel>(root, "Panel1");
    Make<TLabel>(root, "Label1");
}

// An unnamed thing owns Hidden and a panel, Deep; Seen is named.
void UnnamedOwner(TFixtureThing* root, TComponent*)
{
    // What a skipped owner owns is not moved up to the root: at the start only Seen is listed.
    // With "No names" on, Hidden and Deep appear in separate groups below the unnamed node.
    auto* unnamed = Make<TFixtureThing>(root, "");
    Make<TFixtureThing>(unnamed, "Hidden");
    Make<TPanel>(unnamed, "Deep");
    Make<TFixtureThing>(root, "Seen");
}

// A form, which is a control, owns a thing and a panel.
void FormOwner(TFixtureThing* root, TComponent*)
{
    // As a control the form goes under "Controls". Turning controls off removes it and Timer1 with
    // it, which leaves the root alone.
    auto* form = Make<TForm>(root, "Form1");
    Make<TFixtureThing>(form, "Timer1");
    Make<TPanel>(form, "Panel1");
}

struct TTreeCase {
    // Also becomes the test's name through the generator at the instantiation, so it must be
    // unique and hold only letters, digits and underscores.
    const char* Name;
    TBuild Build;
    // Applied in order once the window is shown, so each flip acts on a tree that is already
    // built. An empty list checks the first build.
    std::vector<TFlip> Flips;
    // Compared as a whole with QuotedDump, so indentation, picture numbers and the final line
    // break count.
    const char* Expected;
};

// Groups come in the order "Components", "Controls", "Objects", and one with nothing to show is
// absent. Within a group the nodes are sorted by their full text, class name included, so "TLabel*
// Label1" precedes "TPanel* Panel1".
const TTreeCase TreeCases[] = {
    {"MixedAtStart", Mixed, {},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* Alpha" 7
    "TFixtureThing* Zulu" 7
      "Components" 16
        "TFixtureThing* Yankee" 7
  "Controls" 20
    "TLabel* Label1" 19
      "Objects" 18
        "TFont* Font" 7
    "TPanel* Panel1" 20
      "Components" 16
        "TFixtureThing* Store" 7
      "Controls" 20
        "TLabel* Label2" 19
          "Objects" 18
            "TFont* Font" 7
      "Objects" 18
        "TFont* Font" 7
  "Objects" 18
    "TComponent* Alpha" 7
)"},
    {"MixedObjectsOff", Mixed, {ObjectsButton},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* Alpha" 7
    "TFixtureThing* Zulu" 7
      "Components" 16
        "TFixtureThing* Yankee" 7
  "Controls" 20
    "TLabel* Label1" 19
    "TPanel* Panel1" 20
      "Components" 16
        "TFixtureThing* Store" 7
      "Controls" 20
        "TLabel* Label2" 19
)"},
    {"MixedComponentsOff", Mixed, {ComponentsButton},
     R"("TFixtureThing* Root" 7
  "Controls" 20
    "TLabel* Label1" 19
      "Objects" 18
        "TFont* Font" 7
    "TPanel* Panel1" 20
      "Controls" 20
        "TLabel* Label2" 19
          "Objects" 18
            "TFont* Font" 7
      "Objects" 18
        "TFont* Font" 7
  "Objects" 18
    "TComponent* Alpha" 7
)"},
    {"MixedControlsOff", Mixed, {ControlsItem},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* Alpha" 7
    "TFixtureThing* Zulu" 7
      "Components" 16
        "TFixtureThing* Yankee" 7
  "Objects" 18
    "TComponent* Alpha" 7
)"},
    {"MixedComponentsAndControlsOff", Mixed, {ComponentsItem, ControlsButton},
     R"("TFixtureThing* Root" 7
  "Objects" 18
    "TComponent* Alpha" 7
)"},
    {"MixedEverythingOff", Mixed, {ComponentsButton, ControlsButton, ObjectsButton},
     R"("TFixtureThing* Root" 7
)"},
    {"MixedWithoutNames", Mixed, {NonamesItem, ObjectsButton},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* " 7
      "Components" 16
        "TFixtureThing* Hidden" 7
    "TFixtureThing* Alpha" 7
    "TFixtureThing* Zulu" 7
      "Components" 16
        "TFixtureThing* " 7
        "TFixtureThing* Yankee" 7
  "Controls" 20
    "TLabel* " 19
    "TLabel* Label1" 19
    "TPanel* Panel1" 20
      "Components" 16
        "TFixtureThing* Store" 7
      "Controls" 20
        "TLabel* Label2" 19
)"},
    {"RootOwningNothing", OwnsNothing, {},
     R"("TFixtureThing* Root" 7
)"},
    {"RootOwningNothingHoldingAnObject", OwnsNothingButHoldsOne, {},
     R"("TFixtureThing* Root" 7
  "Objects" 18
    "TComponent* Elsewhere" 7
)"},
    {"RootOwningNothingHoldingAnObjectObjectsOff", OwnsNothingButHoldsOne, {ObjectsButton},
     R"("TFixtureThing* Root" 7
)"},
    {"OwnerWithAControlShown", QuietOwner, {},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* Quiet" 7
      "Controls" 20
        "TLabel* Tiny" 19
          "Objects" 18
            "TFont* Font" 7
)"},
    {"OwnerWhoseComponentsAreAllSkipped", QuietOwner, {ControlsButton},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* Quiet" 7
)"},
    {"OnlyControls", OnlyControls, {ObjectsButton},
     R"("TFixtureThing* Root" 7
  "Controls" 20
    "TLabel* Label1" 19
    "TPanel* Panel1" 20
)"},
    {"UnnamedOwnerOfNamedOnes", UnnamedOwner, {},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* Seen" 7
)"},
    {"UnnamedOwnerOfNamedOnesWithNoNames", UnnamedOwner, {NonamesItem, ObjectsButton},
     R"("TFixtureThing* Root" 7
  "Components" 16
    "TFixtureThing* " 7
      "Components" 16
        "TFixtureThing* Hidden" 7
      "Controls" 20
        "TPanel* Deep" 20
    "TFixtureThing* Seen" 7
)"},
    {"FormWithWhatItOwns", FormOwner, {ObjectsButton},
     R"("TFixtureThing* Root" 7
  "Controls" 20
    "TForm* Form1" 20
      "Components" 16
        "TFixtureThing* Timer1" 7
      "Controls" 20
        "TPanel* Panel1" 20
)"},
    {"FormGoneWithControlsOff", FormOwner, {ObjectsButton, ControlsItem},
     R"("TFixtureThing* Root" 7
)"},
};

// The dump with every text in quotes, so that trailing blanks show.
std::string QuotedDump(const TTreeView& tree)
{
    std::string dump;
    const TTreeNodes& nodes = *tree.Items();
    for (int i = 0; i < nodes.Count(); ++i) {
        const TTreeNode* node = nodes[i];
        // Two blanks for each level: the root, at level 0, starts at the margin, and a node at
        // level 2 is indented by four.
        dump += std::string(2 * std::size_t(node->Level()), ' ') + "\"" + node->Text().c_str() + "\" " +
                std::to_string(node->ImageIndex());
        // The selected picture is written only when it differs, as in "7/8". The expected texts
        // hold no slash, so they also require both pictures to be the same.
        if (node->SelectedIndex() != node->ImageIndex()) dump += "/" + std::to_string(node->SelectedIndex());
        dump += "\n";
    }
    return dump;
}

class OwnershipTree : public testing::TestWithParam<TTreeCase> {
protected:
    // Declared before the view, so it exists from the view's construction until after its
    // destruction.
    TPromptRecorder Prompts;
    // Declared before Root and so destroyed after it: a thing the root refers to without owning
    // outlives the root.
    TComponent Keeper{nullptr};
    TFixtureThing Root{nullptr};
    std::unique_ptr<TPropsView> View = std::make_unique<TPropsView>(nullptr);

    OwnershipTree() { Root.SetName("Root"); }
    ~OwnershipTree() override { View.reset(); }  // before the graph it shows
};

TEST_P(OwnershipTree, ShowsWhatTheViewTogglesSelect)
{
    const TTreeCase& c = GetParam();
    // The graph has to be complete before the window is shown, since the tree is a snapshot and
    // does not follow later changes.
    c.Build(&Root, &Keeper);
    WhileShown(*View, &Root, [&] {
        for (const TFlip& flip : c.Flips) Flip(*View, flip);
        EXPECT_EQ(QuotedDump(*View->TreeView1), c.Expected);
        const std::vector<std::string> rootOnly{"TFixtureThing* Root"};
        // A root without children cannot be expanded, so cases such as RootOwningNothing expect an
        // empty list here.
        EXPECT_EQ(ExpandedNodes(*View->TreeView1), View->RootNode->HasChildren() ? rootOnly : std::vector<std::string>{})
            << "only the root is expanded";
        EXPECT_EQ(View->TreeView1->Selected(), nullptr);
        EXPECT_EQ(View->ListView1->Items()->Count(), 0);
    });
    // Checked after the window has closed, so a prompt raised while closing would count too.
    EXPECT_TRUE(Prompts.Requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Graphs, OwnershipTree, testing::ValuesIn(TreeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A window over the mixed graph, for the tests below.
class OwnershipTreeWindow : public testing::Test {
protected:
    TPromptRecorder Prompts;
    TComponent Keeper{nullptr};
    TFixtureThing Root{nullptr};
    std::unique_ptr<TPropsView> View = std::make_unique<TPropsView>(nullptr);

    OwnershipTreeWindow()
    {
        Root.SetName("Root");
        Mixed(&Root, &Keeper);
    }
    ~OwnershipTreeWindow() override { View.reset(); }

    // Expands "Components" under the root and selects Alpha with a click:
    // the pane lists Alpha's properties.
    void SelectAlpha()
    {
        // Relies on the starting toggles. With components off the first child would be another
        // group, and with "No names" on an unnamed thing would sort ahead of Alpha.
        TTreeNode* components = View->RootNode->Item(0);
        ASSERT_EQ(components->Text(), "Components");
        // False opens this node alone, so the expanded nodes are then exactly the root and
        // "Components".
        components->Expand(false);
        TTreeNode* alpha = components->Item(0);
        ASSERT_EQ(alpha->Text(), "TFixtureThing* Alpha");
        ClickNode(View->TreeView1, alpha);
        ASSERT_EQ(View->TreeView1->Selected(), alpha);
        // Without rows here, the later checks that the pane was emptied would prove nothing.
        ASSERT_GT(View->ListView1->Items()->Count(), 0);
    }

    const TObject* Alpha() const { return Root.FindComponent("Alpha"); }

    // In the order objects, components, controls, "No names"; at the start true, true, true,
    // false.
    std::vector<bool> Toggles() const
    {
        return {View->ViewClassesAction->Checked(), View->ViewComponentsAction->Checked(),
                View->ViewControlsAction->Checked(), View->ViewNonamesAction->Checked()};
    }
};

TEST_F(OwnershipTreeWindow, FlippingAToggleTwiceGivesTheSameTreeCollapsedAndUnselected)
{
    WhileShown(*View, &Root, [&] {
        const std::string before = TreeDump(*View->TreeView1);
        // One flip takes nodes away and the other adds some. The second round needs the first to
        // have restored the starting tree, because SelectAlpha goes by position.
        for (const TFlip& flip : {ControlsButton, NonamesItem}) {
            SCOPED_TRACE(flip.ByMenu ? "by the menu" : "by the button");
            SelectAlpha();
            const int listed = View->PropList->Count;
            Flip(*View, flip);
            // Shows that the flip did rebuild the tree; otherwise the comparison after the second
            // flip would pass even if neither had any effect.
            EXPECT_NE(TreeDump(*View->TreeView1), before);
            EXPECT_EQ(View->ListView1->Items()->Count(), 0) << "a rebuild empties the pane";
            EXPECT_EQ(View->PropList->Instance, Alpha()) << "but leaves the property list";
            EXPECT_EQ(View->PropList->Count, listed);
            Flip(*View, flip);
            EXPECT_EQ(TreeDump(*View->TreeView1), before);
            EXPECT_EQ(ExpandedNodes(*View->TreeView1), std::vector<std::string>{"TFixtureThing* Root"});
            EXPECT_EQ(View->TreeView1->Selected(), nullptr);
            EXPECT_EQ(View->ListView1->Items()->Count(), 0);
        }
        EXPECT_EQ(Toggles(), (std::vector<bool>{true, true, true, false}));
    });
}

TEST_F(OwnershipTreeWindow, OpeningTheViewMenuChangesNoToggleAndKeepsTheTree)
{
    WhileShown(*View, &Root, [&] {
        SelectAlpha();
        const std::string tree = TreeDump(*View->TreeView1);
        const int rows = View->ListView1->Items()->Count();
        QMenu* menu = OpenBarMenu(View->MainMenu1, View->ObjectsView1);
        ASSERT_NE(menu, nullptr);
        CloseMenus();
        EXPECT_EQ(Toggles(), (std::vector<bool>{true, true, true, false}));
        EXPECT_EQ(TreeDump(*View->TreeView1), tree);
        ASSERT_NE(View->TreeView1->Selected(), nullptr) << "a rebuild would have dropped the selection";
        EXPECT_EQ(View->TreeView1->Selected()->Text(), "TFixtureThing* Alpha");
        EXPECT_EQ(ExpandedNodes(*View->TreeView1), (std::vector<std::string>{"TFixtureThing* Root", "Components"}));
        EXPECT_EQ(View->ListView1->Items()->Count(), rows);
    });
    EXPECT_TRUE(Prompts.Requests.empty());
}

TEST_F(OwnershipTreeWindow, RefreshFromTheTreeRebuildsItAndEmptiesThePane)
{
    WhileShown(*View, &Root, [&] {
        SelectAlpha();
        // Added while the window is open, so Bravo can reach the tree only through a rebuild.
        Make<TFixtureThing>(&Root, "Bravo");
        ChooseFromMenu(*View, View->Refresh1);
        EXPECT_NE(NodeByText(*View->TreeView1, "TFixtureThing* Bravo"), nullptr) << "the tree is a snapshot, rebuilt";
        EXPECT_EQ(View->TreeView1->Selected(), nullptr);
        EXPECT_EQ(View->ListView1->Items()->Count(), 0);
    });
}

// Root owns Alpha, then Broken, whose Held fails to read while its "Objects"
// group is filled, then a label and Zed: the build stops at Broken.
TEST(OwnershipTreeFailure, IsShownOnceAndKeepsWhatWasBuiltSortedWithTheRootExpanded)
{
    TPromptRecorder prompts;
    TFixtureThing root(nullptr);
    root.SetName("Root");
    Make<TFixtureThing>(&root, "Alpha");
    // Made after Alpha but expected before it, since "TFixtureBroken" sorts ahead of
    // "TFixtureThing". That order shows that the sort still runs when the build fails.
    Make<TFixtureBroken>(&root, "Broken");
    Make<TLabel>(&root, "Label1");
    Make<TFixtureThing>(&root, "Zed");
    auto view = std::make_unique<TPropsView>(nullptr);

    WhileShown(*view, &root, [&] {
        // The failure belongs to the build on showing the window, so its single message is already
        // recorded here.
        ASSERT_EQ(prompts.Requests.size(), 1u);
        EXPECT_EQ(prompts.Requests[0].Kind, TPromptKind::Message);
        EXPECT_EQ(prompts.Requests[0].Text, BrokenHeldMessage);
        EXPECT_EQ(TreeDump(*view->TreeView1),
                  "TFixtureThing* Root 7\n"
                  "  Components 16\n"
                  "    TFixtureBroken* Broken 7\n"
                  "      Objects 18\n"
                  "    TFixtureThing* Alpha 7\n"
                  "  Controls 20\n")
            << "the groups being filled stay, empty; nothing after Broken is added";
        EXPECT_EQ(ExpandedNodes(*view->TreeView1), std::vector<std::string>{"TFixtureThing* Root"});

        // Without "Objects" nothing reads Held: the whole graph is shown.
        ClickButton(view->ToolButton21);
        // Still one: the rebuild without "Objects" added no second message.
        EXPECT_EQ(prompts.Requests.size(), 1u);
        EXPECT_EQ(TreeDump(*view->TreeView1),
                  "TFixtureThing* Root 7\n"
                  "  Components 16\n"
                  "    TFixtureBroken* Broken 7\n"
                  "    TFixtureThing* Alpha 7\n"
                  "    TFixtureThing* Zed 7\n"
                  "  Controls 20\n"
                  "    TLabel* Label1 19\n");
    });
    view.reset();
}

} // namespace
