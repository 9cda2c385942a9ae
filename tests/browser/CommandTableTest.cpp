// The browser's commands as its window description makes them: every
// action's texts, picture, shortcut and start state, in list order; the
// main menu, the tool bar and the three context menus that offer them.
#include "BrowserTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the browser without showing it and compares its commands with tables and text dumps of
// what they should be. The two row tables give the expected actions, and ExpectRows walks an
// action list beside its table, index by index. The menu tests turn each menu into text and
// compare it whole, while the tool bar test checks each button against the action it carries.
// These checks see start values, before any idle update. The last test alone shows the window, to
// right-click its controls. A command that is added, moved or reworded needs the same change in
// its table and in the dumps that list it.
struct TCommandRow {
    const char* Name;
    const char* Category;
    const char* Caption;
    const char* ShortHint;
    const char* LongHint;
    int Image;
    const char* ShortCut;  // "" for none
    bool Checked;
    bool Enabled;
};

// Row i is compared with action i, so the order here is part of the expectation. Image is an index
// into ImageList1: 0 is a real picture, and -1 stands for none.
const TCommandRow ActionList1Rows[] = {
    {"UnknownAction", "Properties", "Unknowns", "Unknowns", "Show/hide unknown properties", 0, "Ctrl+U", false, true},
    {"IntegerAction", "Properties", "Integers", "Integers", "Show/hide integer properties", 1, "Ctrl+I", false, true},
    {"CharAction", "Properties", "Characters", "Characters", "Show/hide character properties", 2, "Ctrl+C", false, true},
    {"EnumAction", "Properties", "Enumerations", "Enumerations", "Show/hide enumeration properties", 3, "Ctrl+E", false,
     true},
    {"FloatAction", "Properties", "Floats", "Floats", "Show/hide float properties", 4, "Ctrl+F", false, true},
    {"StringAction", "Properties", "Strings", "Strings", "Show/hide string properties", 5, "Ctrl+S", true, true},
    {"SetAction", "Properties", "Sets", "Sets", "Show/hide \"set\" properties", 6, "Ctrl+T", false, true},
    {"ClassAction", "Properties", "Classes", "Classes", "Show/hide class properties", 7, "Ctrl+L", true, true},
    {"MethodAction", "Properties", "Methods", "Methods", "Show/hide methods properties", 8, "Ctrl+M", true, true},
    {"VariantAction", "Properties", "Variants", "Variants", "Show/hide variants properties", 12, "Ctrl+V", true, true},
    {"ArrayAction", "Properties", "Arrays", "Arrays", "Show/hide arrays properties", 13, "Ctrl+A", false, true},
    {"RecordAction", "Properties", "Records", "Records", "Show/hide records properties", 14, "Ctrl+R", false, true},
    // The description gives Interfaces a key of its own.
    {"InterfacesAction", "Properties", "Interfaces", "Interfaces", "Show/hide interfaces properties", 15, "Ctrl+N",
     false, true},
    {"GotoSourceAction", "Actions", "Goto Object", "Goto Object", "Go to referenced object", 17, "", false, false},
    {"ViewClassesAction", "View", "Objects", "View Objects", "View Objects", 18, "", true, true},
    {"ViewComponentsAction", "View", "Components", "View Components", "View Components", 16, "", true, true},
    {"ViewControlsAction", "View", "Controls", "View Controls", "View Controls", 19, "", true, true},
    {"ViewNonamesAction", "View", "No names", "View comonents without names", "View comonents without names", -1, "",
     false, true},
    {"GoBackAction", "Actions", "Go back", "Go back", "Go back", 21, "", false, true},
    {"ViewHierarhyAction", "Actions", "Class hierarchy", "Class hierarchy",
     " View the class inharitance of the selected object", 22, "", false, true},
    {"ViewPropInfoAction", "Actions", "View PropInfo", "View PropInfo", "View property info", -1, "", false, true},
    {"RefreshAction", "Actions", "Refresh", "Refresh", "Refresh current list or tree", 23, "", false, true},
};

// This list has no image list, so its rows have -1 for the picture, and none has a shortcut. Texts
// must match to the character, including leading and doubled spaces.
const TCommandRow ActionList2Rows[] = {
    {"SimpleAction", "Properties", "Simple properties", "Simple properties", " Integers, strings, chars, floats...", -1,
     "", false, true},
    {"ComlexAction", "Properties", "Complex properies", "Complex properies", " Arrays, enums, sets", -1, "", false, true},
    {"AllCalssesAction", "Properties", "Classes Properties", "Classes Properties", "  Classes and methods", -1, "", false,
     true},
    {"AllPropertiesAction", "Properties", "Common Properties", "Common  properies", "  Properties by seleced filter", -1,
     "", false, true},
};

void ExpectRows(const TActionList& list, std::span<const TCommandRow> rows)
{
    // Checked first so that the index below stays valid for the list. A failure returns from this
    // helper alone, and the caller goes on to the next list.
    ASSERT_EQ(list.ActionCount(), int(rows.size())) << list.Name();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TCommandRow& row = rows[i];
        SCOPED_TRACE(row.Name);
        // The cast gives a null pointer when the entry is not a TAction, and the assertion then
        // leaves before it is used.
        const auto* action = dynamic_cast<const TAction*>(list.Actions(int(i)));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->Name(), row.Name) << "list order";
        EXPECT_EQ(action->Category(), row.Category);
        EXPECT_EQ(action->Caption(), row.Caption);
        // The action keeps both texts in one Hint string, from which the two functions take the
        // short and the long part.
        EXPECT_EQ(GetShortHint(action->Hint()), row.ShortHint);
        EXPECT_EQ(GetLongHint(action->Hint()), row.LongHint);
        EXPECT_EQ(action->ImageIndex(), row.Image);
        // Zero means no shortcut and is turned into an empty text here, so rows with "" do not
        // depend on how ShortCutToText writes zero.
        EXPECT_EQ(action->ShortCut() == TShortCut(0) ? AnsiString() : ShortCutToText(action->ShortCut()), row.ShortCut);
        EXPECT_EQ(action->Checked(), row.Checked);
        EXPECT_EQ(action->Enabled(), row.Enabled);
    }
}

TEST(CommandTable, EveryCommandAsTheDescriptionMakesIt)
{
    // The window is not shown, so the table describes the state before update handlers run. That
    // is why GoBackAction is expected enabled here, although it becomes disabled once the loop is
    // idle with no node to go back to.
    const auto view = std::make_unique<TPropsView>(nullptr);
    ExpectRows(*view->ActionList1, ActionList1Rows);
    ExpectRows(*view->ActionList2, ActionList2Rows);
    EXPECT_EQ(view->ActionList1->Images(), view->ImageList1);
    EXPECT_EQ(view->ActionList2->Images(), nullptr);
}

TEST(CommandTable, TheMainMenuOffersTheCommandsInItsOrder)
{
    const auto view = std::make_unique<TPropsView>(nullptr);
    EXPECT_EQ(view->Menu(), view->MainMenu1);
    EXPECT_EQ(view->MainMenu1->Images(), view->ImageList1);
    // The dump has a line per item, indented two spaces per level, with its action in angle
    // brackets, its picture after #, and its shortcut in square brackets. Integers thus reads #1
    // [Ctrl+I], matching its table row. The literal is compared as it stands, so its indentation,
    // its & signs and its final newline all count.
    EXPECT_EQ(MenuDump(*view->MainMenu1->Items()), R"(View hint="View"
  Objects <ViewClassesAction> #18 checked
  Components <ViewComponentsAction> #16 checked
  Controls <ViewControlsAction> #19 hint="Controls" checked
  -
  No names <ViewNonamesAction>
  -
  Close [Esc] hint="Close"
Property &Filter
  Preset Filters...
    Common Properties <AllPropertiesAction> radio 1
    Simple properties <SimpleAction> radio 1
    Complex properies <ComlexAction> radio 1
    Classes Properties <AllCalssesAction> radio 1
  -
  Integers <IntegerAction> #1 [Ctrl+I]
  Floats <FloatAction> #4 [Ctrl+F]
  Strings <StringAction> #5 [Ctrl+S] checked
  Characters <CharAction> #2 [Ctrl+C]
  -
  Enumerations <EnumAction> #3 [Ctrl+E]
  Sets <SetAction> #6 [Ctrl+T]
  Arrays <ArrayAction> #13 [Ctrl+A]
  -
  Classes <ClassAction> #7 [Ctrl+L] checked
  Methods <MethodAction> #8 [Ctrl+M] checked
  -
  Records <RecordAction> #14 [Ctrl+R]
  Variants <VariantAction> #12 [Ctrl+V] checked
  Unknowns <UnknownAction> #0 [Ctrl+U]
  Interfaces <InterfacesAction> #15 [Ctrl+N]
Actions
  Refresh <RefreshAction> #23
  -
  Goto Object <GotoSourceAction> #17 disabled
  Go back <GoBackAction> #21
  -
  Class hierarchy <ViewHierarhyAction> #22
  -
  View PropInfo <ViewPropInfoAction>
Help
  About hint="About QTV IDE Quillex Expert"
)");
}

TEST(CommandTable, TheToolBarHoldsEighteenButtonsInFiveGroups)
{
    const auto view = std::make_unique<TPropsView>(nullptr);
    const TToolBar& bar = *view->ToolBar1;
    EXPECT_EQ(bar.Images(), view->ImageList1);
    std::vector<std::string> buttons;
    // The right edge of the previous button, where the next one must start. If the first is 23
    // wide, the second must have Left 23. It is updated before the separator check, so separators
    // take part in the chain.
    int right = 0;
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        TToolButton* button = bar.Buttons(i);
        SCOPED_TRACE(button->Name());
        EXPECT_EQ(button->Left(), right) << "side by side";
        right = button->Left() + button->Width();
        // Separators carry no command, so they are noted by width and skipped before the action is
        // required.
        if (button->IsSeparator()) {
            buttons.push_back("| " + std::to_string(button->Width()));
            continue;
        }
        const auto* action = dynamic_cast<const TCustomAction*>(button->Action());
        ASSERT_NE(action, nullptr);
        buttons.emplace_back(action->Name().c_str());
        // Picture, tooltip, pressed state and enabled state are compared with the action and not
        // with literals, because the action's own values are covered by the row tables.
        EXPECT_EQ(button->ImageIndex(), action->ImageIndex()) << "the command's picture";
        EXPECT_EQ(button->Widget()->toolTip(), QString::fromStdString(GetShortHint(action->Hint())))
            << "the short hint as tooltip";
        EXPECT_EQ(button->Down(), action->Checked());
        EXPECT_EQ(button->Enabled(), action->Enabled());
    }
    // Lists 18 command buttons and five separators of width 8, 23 entries in total, from left to
    // right. Moving a button across a separator changes the result as much as reordering does.
    EXPECT_EQ(buttons, (std::vector<std::string>{
                           "IntegerAction", "FloatAction", "StringAction", "CharAction", "| 8",
                           "EnumAction", "SetAction", "ArrayAction", "| 8",
                           "ClassAction", "MethodAction", "| 8",
                           "RecordAction", "VariantAction", "UnknownAction", "InterfacesAction", "| 8",
                           "GotoSourceAction", "GoBackAction", "| 8",
                           "ViewClassesAction", "ViewComponentsAction", "ViewControlsAction"}));
}

TEST(CommandTable, EachContextMenuBelongsToItsControl)
{
    const auto view = std::make_unique<TPropsView>(nullptr);
    // Checks the link from control to menu. The numbers of the menus do not follow the order of
    // the controls: the tool bar has the second and the tree the third.
    EXPECT_EQ(view->ListView1->PopupMenu(), view->PopupMenu1);
    EXPECT_EQ(view->ToolBar1->PopupMenu(), view->PopupMenu2);
    EXPECT_EQ(view->TreeView1->PopupMenu(), view->PopupMenu3);
    EXPECT_EQ(view->PopupMenu1->Images(), view->ImageList1);
    // The tool bar's menu has no image list, unlike the other two, and its dump below shows no
    // pictures.
    EXPECT_EQ(view->PopupMenu2->Images(), nullptr);
    EXPECT_EQ(view->PopupMenu3->Images(), view->ImageList1);
    EXPECT_EQ(MenuDump(*view->PopupMenu1->Items()), R"(Refresh <RefreshAction> #23
-
Goto Object <GotoSourceAction> #17 disabled
-
View PropInfo <ViewPropInfoAction>
Class hierarchy <ViewHierarhyAction> #22
)");
    // Neither item has an action, so the dump holds the bare captions with the & of their access
    // keys.
    EXPECT_EQ(MenuDump(*view->PopupMenu2->Items()), "Select &All\n&Cear All\n");
    EXPECT_EQ(MenuDump(*view->PopupMenu3->Items()), R"(Refresh <RefreshAction> #23
-
Go back <GoBackAction> #21
-
Class hierarchy <ViewHierarhyAction> #22
)");
}

// A right click on each control opens its menu.
TEST(CommandTable, ARightClickOpensTheControlsMenu)
{
    // An empty component is enough, since the menus belong to the controls and not to the objects
    // shown. It is declared before the view, so it is destroyed after it.
    TComponent root(nullptr);
    const auto view = std::make_unique<TPropsView>(nullptr);
    WhileShown(*view, &root, [&] {
        const struct {
            TControl* Control;
            TPopupMenu* Menu;
        } cases[] = {{view->TreeView1, view->PopupMenu3},
                     {view->ListView1, view->PopupMenu1},
                     {view->ToolBar1, view->PopupMenu2}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Control->Name());
            const QWidget* w = c.Control->Widget();
            // Clicks 20 pixels in from the right edge at half height: on a control 300 wide and
            // 200 high that is the point (280, 100).
            RightClick(c.Control->Widget(), QPoint(w->width() - 20, w->height() / 2));
            EXPECT_TRUE(c.Menu->IsOpen());
            // Being open is not enough: the menu must also name the clicked control as the one it
            // was opened for.
            EXPECT_EQ(c.Menu->PopupComponent(), c.Control);
            // Closes the menu so that the next control is clicked with no popup open.
            CloseMenus();
        }
    });
}

} // namespace
