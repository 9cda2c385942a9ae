// The main window's commands as the user meets them: each either does what
// its caption says or tells that this IDE does not offer it, and each page of
// the component palette shows its own buttons.
#include "IDEFixture.h"

#include "ActnList.h"
#include "AppBuilder.h"
#include "Menus.h"

#include <functional>

namespace {

// Walks the menu depth first and calls f for the items a user can choose. An item with children
// only opens a submenu, so it is entered but not passed on, and separator lines are left out.
void ForEachLeaf(TMenuItem* parent, const std::function<void(TMenuItem*)>& f)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (item->Count() > 0)
            ForEachLeaf(item, f);
        else if (!item->IsLine())
            f(item);
    }
}

// A handler can sit on the item itself or on the action it is linked to, and either will do. For
// an item without an action the cast gives nullptr, so the answer is false.
bool Runs(const TMenuItem* item)
{
    if (item->OnClick) return true;
    const auto* action = dynamic_cast<const TBasicAction*>(item->Action());
    return action && action->OnExecute;
}

// Every command of the IDE's own windows, in their menus, context menus and
// action lists, runs a handler.
TEST_F(IDETest, EveryCommandOfTheIDEsWindowsRunsAHandler)
{
    for (const char* name : {"AppBuilder", "PropertyInspector", "EditWindow_0", "ProjectManager"}) {
        // The cast also turns a component that is missing or is not a form into nullptr, so one
        // check covers both.
        const auto* window = dynamic_cast<TCustomForm*>(Application->FindComponent(name));
        ASSERT_NE(window, nullptr) << name;
        int commands = 0;
        // Goes through the components the window owns. Menus are opened up into their items and
        // actions are checked directly; other components are passed over.
        for (int i = 0; i < window->GetComponentCount(); ++i) {
            TComponent* c = window->GetComponent(i);
            if (auto* menu = dynamic_cast<TMenu*>(c)) {
                ForEachLeaf(menu->Items(), [&](TMenuItem* item) {
                    ++commands;
                    // EXPECT rather than ASSERT, so that one run names every command that lacks a
                    // handler.
                    EXPECT_TRUE(Runs(item)) << name << "." << item->Name();
                });
            } else if (const auto* action = dynamic_cast<const TBasicAction*>(c)) {
                ++commands;
                EXPECT_TRUE(action->OnExecute) << name << "." << action->Name();
            }
        }
        // Guards against passing on nothing: a window in which no menu item or action was found
        // would otherwise look fine.
        EXPECT_GT(commands, 0) << name;
    }
}

struct TNotOffered {
    const char* Script;
    const char* Message;
};

// Chosen from a menu, the command is named by its path; from a tool button,
// by its action's caption.
TEST_F(IDETest, ACommandTheIDEHasNoPartForSaysSo)
{
    // A menu path turns its slashes into " > " and loses the trailing dots: "File/Reopen/0
    // Project1.dpr" is reported as "File > Reopen > 0 Project1.dpr", and "File/New..." as "File >
    // New". Commands from a popup or a tool button are named by the caption alone.
    const TNotOffered cases[] = {
        {"menu File/New...", "File > New is not offered by this IDE."},
        {"menu File/Open...", "File > Open is not offered by this IDE."},
        {"menu File/Reopen/0 Project1.dpr", "File > Reopen > 0 Project1.dpr is not offered by this IDE."},
        {"menu Tools/Environment Options...", "Tools > Environment Options is not offered by this IDE."},
        {"menu Edit/Redo", "Edit > Redo is not offered by this IDE."},
        {"menu Search/Find...", "Search > Find is not offered by this IDE."},
        {"click AppBuilder.StandardOpenButton", "Open is not offered by this IDE."},
        {"popup AppBuilder.ToolbarsPanel Customize...", "Customize is not offered by this IDE."},
        {"popup EditWindow_0.Editor Message View", "Message View is not offered by this IDE."},
        {"popup PropertyInspector.PropertyList Expand", "Expand is not offered by this IDE."},
        {"popup ProjectManager.ProjectTree Options...", "Options is not offered by this IDE."},
    };
    for (const TNotOffered& c : cases) {
        const TScriptResult r = Run(std::string(c.Script) + "\n");
        // Telling the user that a command is not offered is a normal outcome, so the script still
        // ends with status 0. The message must be its only line.
        EXPECT_EQ(r.Status, 0) << c.Script << "\n" << r;
        EXPECT_EQ(r.Lines, std::vector<std::string>{std::string("message: mtInformation: ") + c.Message}) << c.Script;
    }
}

// The hints of the palette's buttons shown, in order.
std::vector<std::string> ShownPalette()
{
    std::vector<std::string> hints;
    const TToolBar* palette = IDETest::IDE().MainWindow()->PaletteToolBar;
    // Buttons on the other pages are skipped by their visibility, so the result is what the user
    // sees from left to right.
    for (int i = 0; i < palette->ButtonCount(); ++i)
        if (const TToolButton* button = palette->Buttons(i); button->Visible() && !button->IsSeparator())
            hints.push_back(button->Hint());
    return hints;
}

TEST_F(IDETest, EachPaletteTabShowsItsOwnButtons)
{
    // Standard comes last on purpose for the loop: it is the page at the start, so selecting it
    // first would change nothing, whereas after Dialogs it has to bring its buttons back.
    const struct {
        const char* Tab;
        std::vector<std::string> Buttons;
    } cases[] = {
        {"Win32", {"Pointer", "TreeView", "ListView"}},
        {"Additional", {"Pointer", "Image"}},
        {"Dialogs", {"Pointer"}},
        {"Standard",
         {"Pointer", "MainMenu", "PopupMenu", "Label", "Edit", "Memo", "Button", "CheckBox", "RadioButton", "ListBox",
          "ComboBox", "Panel", "ActionList"}},
    };
    // Relies on no earlier test in the process having changed the page.
    EXPECT_EQ(ShownPalette(), cases[3].Buttons) << "the Standard page at start";
    const auto* tabs = dynamic_cast<TTabControl*>(IDE().MainWindow()->FindComponent("PaletteTabs"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Tabs()->Count(), 7);
    for (const auto& c : cases) {
        // Selects through a script, the way a user's choice would arrive, and not by setting the
        // tab index from here.
        const TScriptResult r = Run(std::string("select AppBuilder.PaletteTabs ") + c.Tab + "\n");
        ASSERT_EQ(r.Status, 0) << r;
        EXPECT_EQ(ShownPalette(), c.Buttons) << c.Tab;
        EXPECT_EQ(tabs->Tabs()->Get(tabs->TabIndex()), c.Tab);
    }

    // A component chosen on a page is let go when another page is shown.
    auto button = [](const char* name) {
        // Looks the button up afresh at each call; a wrong name or type gives nullptr, which is
        // why the button is checked once before it is used.
        return dynamic_cast<TToolButton*>(IDETest::IDE().MainWindow()->FindComponent(name));
    };
    ASSERT_NE(button("PaletteTreeViewButton"), nullptr);
    // The TreeView button belongs to the Win32 page, so that page is shown before the click.
    ASSERT_EQ(Run("select AppBuilder.PaletteTabs Win32\nclick AppBuilder.PaletteTreeViewButton\n").Status, 0);
    EXPECT_TRUE(button("PaletteTreeViewButton")->Down());
    EXPECT_FALSE(button("PalettePointerButton")->Down());
    ASSERT_EQ(Run("select AppBuilder.PaletteTabs #0\n").Status, 0);
    // Both buttons are checked, since the choice has to move back to the pointer: seeing only that
    // TreeView is up would miss a palette with nothing chosen.
    EXPECT_FALSE(button("PaletteTreeViewButton")->Down());
    EXPECT_TRUE(button("PalettePointerButton")->Down());
    // Unlike a command that is not offered, a tab that does not exist is a mistake in the script
    // and gives a non-zero status.
    EXPECT_NE(Run("select AppBuilder.PaletteTabs Samples\n").Status, 0) << "no such tab";
}

} // namespace
