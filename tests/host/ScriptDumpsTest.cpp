// The dump formats of scripted sessions, on the IDE's own windows and on a
// small fixture for what the IDE's windows do not hold.
#include "IDEFixture.h"

#include "ActnList.h"
#include "Dialogs.h"
#include "ListViews.h"
#include "Menus.h"
#include "OutsideText.h"
#include "StatusBars.h"
#include "StdCtrls.h"
#include "TreeViews.h"

#include <algorithm>

#include <memory>

namespace {

using ScriptDumps = IDETest;

// Each line is two blanks a level, the picture's index in brackets (-1 for none), the caption and
// then the flags. The script makes Project1.exe the active node itself, so the result does not
// depend on what was active before. It then selects the root, so that Project1.exe is expected
// with {navy} alone.
TEST_F(ScriptDumps, ATreeGivesEveryNodeInIndexOrderWithItsPictureAndFlags)
{
    const TScriptResult r = Run("dump EditWindow_0.ClassExplorer\n"
                                "menu View/Project Manager\n"
                                "select ProjectManager.ProjectTree ProjectGroup1 > Project1.exe\n"
                                "popup ProjectManager.ProjectTree Activate\n"
                                "select ProjectManager.ProjectTree #0\n"
                                "dump ProjectManager.ProjectTree\n");
    ASSERT_EQ(r.Status, 0) << r;
    // The range taken below needs four lines to be there; a shorter output must stop the test
    // here.
    ASSERT_GE(r.Lines.size(), 4u);
    // Collapsed nodes' children are listed too, each with its picture.
    EXPECT_EQ(std::vector<std::string>(r.Lines.begin(), r.Lines.begin() + 4),
              (std::vector<std::string>{"[-1] TForm1", "  [-1] Published {collapsed}", "    [0] ToolBar1: TToolBar",
                                        "    [0] ToolButton1: TToolButton"}))
        << r;
    for (const char* line : {"    [3] Label1: TLabel", "    [6] Button1: TButton", "    [14] ListView1: TListView",
                             "[-1] Uses {collapsed}", "  [-1] Windows"})
        EXPECT_TRUE(r.Has(line)) << line << '\n' << r;
    // The project manager draws its active node in navy.
    EXPECT_TRUE(r.Has("[-1] ProjectGroup1 {selected}")) << r;
    EXPECT_TRUE(r.Has("  [-1] Project1.exe {navy}")) << r;
}

// The header line comes first, then each row as its picture, its caption and its sub-items, parted
// by " | ". A row whose value is an ordinary text, such as Caption, carries no colour flag.
TEST_F(ScriptDumps, AListGivesItsColumnsThenEveryRowWithItsSubItems)
{
    const TScriptResult r = Run("dump PropertyInspector.PropertyList\n");
    ASSERT_EQ(r.Status, 0) << r;
    ASSERT_FALSE(r.Lines.empty());
    EXPECT_EQ(r.Lines[0], "columns: Property | Value");
    // The inspector draws the values that are components in navy.
    EXPECT_TRUE(r.Has("[-1] Caption | Form1")) << r;
    EXPECT_TRUE(r.Has("[-1] Menu | MainMenu1 {navy}")) << r;
    EXPECT_TRUE(r.Has("[-1] PopupMenu | PopupMenu1 {navy}")) << r;
}

// What the IDE's views do not hold: pictures, several sub-items with line
// feeds in them, a selected row and node in one dump.
TEST_F(ScriptDumps, LineFeedsAreWrittenAsBackslashNAndSelectionIsFlagged)
{
    // Application owns the form, and the script finds it by the name it is given here. It is never
    // shown: a dump works on hidden forms too. The controls made below belong to the form and go
    // with it.
    auto form = std::make_unique<TForm>(Application);
    form->SetName("DumpFixture");
    auto* list = new TListView(form.get());
    list->SetName("List");
    list->SetParent(form.get());
    list->Columns()->Add()->SetCaption("A");
    list->Columns()->Add()->SetCaption("B\nC");
    TListItem* row = list->Items()->Add();
    row->SetCaption("one\ntwo");
    row->SetImageIndex(3);
    // Both characters of this line break must show in the output, as \r\n, while the bare line
    // feeds elsewhere give \n.
    row->SubItems()->Add("x\r\ny");
    // An empty sub-item keeps its place: the row is written "x\r\ny |  | z", so the later values
    // stay under their columns.
    row->SubItems()->Add("");
    row->SubItems()->Add("z");
    list->SetSelected(row);
    auto* tree = new TTreeView(form.get());
    tree->SetName("Tree");
    tree->SetParent(form.get());
    TTreeNode* root = tree->Items()->Add(nullptr, "root\nnode");
    root->SetImageIndex(7);
    // The leaf is given no picture, so its line starts with [-1] beside the root's [7].
    tree->Items()->AddChild(root, "leaf")->SetSelected(true);

    const TScriptResult r = Run("dump DumpFixture.List\ndump DumpFixture.Tree\n");
    ASSERT_EQ(r.Status, 0) << r;
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"columns: A | B\\nC", "[3] one\\ntwo | x\\r\\ny |  | z {selected}",
                                                 "[7] root\\nnode", "  [-1] leaf {selected}"}));
}

// Whatever a package puts in names, captions and values reaches the output
// escaped and cut: one line each, no control characters, none too long.
TEST_F(ScriptDumps, OutsideTextCannotForgeALineOrDriveTheTerminal)
{
    // Holds a terminal sequence that clears the screen, a bell, a line feed followed by what looks
    // like an error line, and a carriage return. Printed raw, it would add a line that a reader of
    // the output could take for a real failure.
    const std::string hostile = "\x1b[2J\a\nerror: 1: forged\r";
    // Line feed and carriage return are written as \n and \r, other control characters as \x and
    // two hex digits. The rest of the text stays readable.
    const std::string escaped = "\\x1b[2J\\x07\\nerror: 1: forged\\r";
    // Exactly 100 bytes over the limit, so the cut text must end in "[100 more bytes]".
    const std::string huge(OutsideTextLimit + 100, 'x');
    const std::string cut = std::string(OutsideTextLimit, 'x') + "...[100 more bytes]";
    auto form = std::make_unique<TForm>(Application);
    form->SetName("HostileFixture");
    form->SetCaption(hostile);
    auto* label = new TLabel(form.get());
    label->SetName("Label");
    label->SetCaption(huge);
    auto* bar = new TStatusBar(form.get());
    bar->SetName("Bar");
    bar->SetSimpleText(hostile);
    auto* memo = new TMemo(form.get());
    memo->SetName("Memo");
    // The sequence in the first line would set a terminal's title. The line feed is the memo's own
    // line break: it parts two output lines and is not escaped.
    memo->SetText("one\x1b]0;title\a\ntwo");
    auto* actions = new TActionList(form.get());
    actions->SetName("Actions");
    auto* action = new TAction(form.get());
    action->SetName("Action");
    action->SetCaption(hostile);
    action->SetHint(huge);
    action->SetActionList(actions);
    auto* menu = new TMainMenu(form.get());
    menu->SetName("Menu");
    auto* item = new TMenuItem(form.get());
    item->SetCaption(hostile);
    menu->Items()->Add(item);
    form->SetMenu(menu);

    // Each command brings outside text through another dump format. The last one clicks a
    // component whose name is itself too long, so the session ends with status 1 and the error
    // line is tested as well.
    const TScriptResult r = Run("dump HostileFixture\ndump HostileFixture.Label\ndump HostileFixture.Bar\n"
                                "dump HostileFixture.Memo\ndump-actions HostileFixture\ndump-menu HostileFixture\n"
                                "dump HostileFixture.Action\nclick HostileFixture." + huge + "\n");
    EXPECT_EQ(r.Status, 1);
    for (const std::string& line : r.Lines) {
        // An action's line holds a caption and a hint, each cut on its own, hence twice the limit,
        // with 100 bytes to spare for the words around them.
        EXPECT_LT(line.size(), 2 * OutsideTextLimit + 100) << line.substr(0, 80);
        // The unsigned type matters: as a signed char, a byte of 0x80 or more would be negative
        // and be counted as a control character.
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }), 0)
            << line.substr(0, 80);
    }
    EXPECT_TRUE(r.Has("caption: " + escaped)) << r;
    EXPECT_TRUE(r.Has(cut)) << r;
    EXPECT_TRUE(r.Has("text: " + escaped)) << r;
    EXPECT_TRUE(r.Has("one\\x1b]0;title\\x07")) << r;
    EXPECT_TRUE(r.Has("Action caption=\"" + escaped + "\" category=\"\" hint=\"" + cut +
                      "\" image=-1 shortcut=none checked=0 enabled=1"))
        << r;
    EXPECT_TRUE(r.Has(escaped)) << r;
    EXPECT_TRUE(r.Has("Caption = " + escaped)) << r;
    const std::string missing = "HostileFixture has no component ";
    // The limit holds for the whole reason, not for the name alone. The words before the name take
    // 32 bytes, so 32 fewer bytes of the name fit and the count at the end is 132 instead of 100.
    // The "error: 8: " in front is not counted.
    EXPECT_EQ(r.Lines.back(), "error: 8: " + missing + std::string(OutsideTextLimit - missing.size(), 'x') + "...[" +
                                  std::to_string(missing.size() + huge.size() - OutsideTextLimit) + " more bytes]");
}

// A message box's text of several lines is written as one.
TEST_F(ScriptDumps, AMessageOfSeveralLinesIsOneLine)
{
    // ShowMessage gives no dialog type, so the text follows "message: " directly, without a word
    // such as mtInformation between them.
    EXPECT_EQ(Prompts([] { ShowMessage("first\nerror: 1: forged"); }),
              (std::vector<std::string>{"message: first\\nerror: 1: forged"}));
}

// The four dumps follow each other in one output: five lines for the form, one for the status bar,
// one for the label, then the editor's text line by line, with its empty second line kept.
TEST_F(ScriptDumps, FormsStatusBarsMemosAndLabelsHaveTheirOwnForms)
{
    const TScriptResult r = Run("dump Form1\n"
                                "dump PropertyInspector.InspectorStatus\n"
                                "dump PropertyInspector.ObjectLabel\n"
                                "dump EditWindow_0.Editor\n");
    ASSERT_EQ(r.Status, 0) << r;
    ASSERT_GE(r.Lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(r.Lines.begin(), r.Lines.begin() + 10),
              (std::vector<std::string>{"caption: Form1", "bounds: 300 190 448 366", "visible: 1", "modal: 0",
                                        "active-control: Button1", "text: All shown", "Form1: TForm1", "unit Unit1;",
                                        "", "interface"}));
    // The editor is dumped last, so the last line of the output is the last line of the unit.
    EXPECT_EQ(r.Lines.back(), "end.");
}

// Nested as in the window: controls on their parents, menu items under
// their parent items and menus, the rest under the form.
TEST_F(ScriptDumps, AFormsComponentsAreListedByNameAndClassAsTheyNest)
{
    // This window is small enough to compare whole, which fixes the order as well as the nesting.
    const TScriptResult about = Run("dump-components AboutBox\n");
    ASSERT_EQ(about.Status, 0) << about;
    EXPECT_EQ(about.Lines, (std::vector<std::string>{"Panel1: TPanel", "  ProductLabel: TLabel", "  VersionLabel: TLabel",
                                                     "  CopyrightLabel: TLabel", "  HomePageLabel: TLabel",
                                                     "OKButton: TButton"}));

    const TScriptResult main = Run("dump-components AppBuilder\n");
    ASSERT_EQ(main.Status, 0) << main;
    // Finds the first line equal to the text, indent included, so a match also proves the level.
    // It gives end() when there is none, which is why results that are read from are asserted
    // first.
    const auto at = [&](const std::string& line) { return std::find(main.Lines.begin(), main.Lines.end(), line); };
    const auto menu = at("MainMenu1: TMainMenu");
    ASSERT_NE(menu, main.Lines.end()) << main;
    EXPECT_EQ(std::vector<std::string>(menu + 1, menu + 3), (std::vector<std::string>{"  FileMenu: TMenuItem",
                                                                                      "    FileNewItem: TMenuItem"}));
    const auto toolbars = at("    ViewToolbarsItem: TMenuItem");
    ASSERT_NE(toolbars, main.Lines.end()) << main;
    // The line right after the submenu's own, two blanks deeper: an item's children follow it
    // directly.
    EXPECT_EQ(toolbars[1], "      ViewStandardBarItem: TMenuItem");
    EXPECT_NE(at("  StandardToolBar: TToolBar"), main.Lines.end());
    EXPECT_NE(at("    StandardNewButton: TToolButton"), main.Lines.end());
    EXPECT_NE(at("ActionList1: TActionList"), main.Lines.end());
}

TEST_F(ScriptDumps, AnythingElseGivesItsPublishedPropertiesByName)
{
    // Neither an action nor an action list has a dump form of its own. Event properties give the
    // handler's name and shortcuts their key text. "Images" comes from the editor's action list
    // and is written with its form's name, as the image list sits on another form.
    const TScriptResult r = Run("dump AppBuilder.FileSaveAction\ndump EditWindow_0.EditorActions\n");
    ASSERT_EQ(r.Status, 0) << r;
    for (const char* line : {"Caption = &Save", "Category = File", "Checked = False", "Hint = Save|Saves the current file",
                             "ImageIndex = 2", "Name = FileSaveAction", "OnExecute = FileSaveActionExecute",
                             "ShortCut = Ctrl+S", "Images = AppBuilder.ImageList1"})
        EXPECT_TRUE(r.Has(line)) << line << '\n' << r;
}

// Captions keep their "&", and {disabled} stands before the shortcut. The random sessions take
// their menu paths from this same format and cut each caption at these marks, so a change here
// must be made there too.
TEST_F(ScriptDumps, AMenuGivesCaptionsMarksStatesAndShortCuts)
{
    const TScriptResult r = Run("dump-menu AppBuilder\n");
    ASSERT_EQ(r.Status, 0) << r;
    for (const char* line : {"&File", "  &Save <Ctrl+S>", "  -", "  &Reopen", "    &0 Project1.dpr",
                             "    &Default Layout (o)", "    D&ebug Layout", "    &Standard [x]",
                             "  Program &Pause {disabled}", "  Program R&eset {disabled} <Ctrl+F2>",
                             "    &Breakpoints <Ctrl+Alt+B>"})
        EXPECT_TRUE(r.Has(line)) << line << '\n' << r;
}

TEST_F(ScriptDumps, ActionsAreListedInListOrderWithEveryAttribute)
{
    // The first popup command checks Read Only, so that the dump has an action with checked=1; the
    // second takes it back before the main window is dumped.
    const TScriptResult r = Run("popup EditWindow_0.Editor Read Only\n"
                                "dump-actions EditWindow_0\n"
                                "popup EditWindow_0.Editor Read Only\n"
                                "dump-actions AppBuilder\n");
    ASSERT_EQ(r.Status, 0) << r;
    EXPECT_TRUE(r.Has("EditorReadOnlyAction caption=\"Read On&ly\" category=\"Editor\" hint=\"Read Only|Keeps the "
                      "file from being changed\" image=-1 shortcut=none checked=1 enabled=1"))
        << r;
    EXPECT_TRUE(r.Has("EditorEvaluateAction caption=\"&Evaluate/Modify...\" category=\"Editor\" "
                      "hint=\"Evaluate/Modify|Evaluates the expression at the cursor\" image=-1 shortcut=Ctrl+F7 "
                      "checked=0 enabled=0"))
        << r;
    // The blank after the name keeps a longer name with the same beginning from matching.
    const auto first = std::find_if(r.Lines.begin(), r.Lines.end(),
                                    [](const std::string& l) { return l.starts_with("FileNewAction "); });
    ASSERT_NE(first, r.Lines.end()) << r;
    EXPECT_EQ(*first, "FileNewAction caption=\"&New...\" category=\"File\" hint=\"New|Creates a new item from the "
                      "repository\" image=0 shortcut=none checked=0 enabled=1");
    // The next line must be the next action of the list, which is what shows the order.
    EXPECT_TRUE((first + 1)->starts_with("FileOpenAction caption=\"&Open...\"")) << r;
    EXPECT_TRUE(r.Has("RunPauseAction caption=\"Program &Pause\" category=\"Run\" hint=\"Pause|Pauses the running "
                      "program\" image=10 shortcut=none checked=0 enabled=0"))
        << r;
}

} // namespace
