// Scripted sessions on the IDE's own windows: each command as a user would
// give it, modal windows, and failures.
#include "IDEFixture.h"

#include "AboutBox.h"
#include "AppBuilder.h"
#include "EditWindow.h"
#include "PropertyInspector.h"
#include "ScriptMenuPath.h"
#include "Unit1.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

using ScriptCommands = IDETest;

// Builds the line that a form's dump writes for its place, as in "bounds: 300 190 448 366": left,
// top, width, height. Reading the live control keeps window positions out of the expected lines.
std::string BoundsLine(const TControl& c)
{
    return Format("bounds: %d %d %d %d", c.Left(), c.Top(), c.Width(), c.Height());
}

// The menu command opens the About box modally, and the next lines of the script run while it is
// open. So the first "dump @" finds the About box as the active window, and the last one, after
// Esc has closed it, finds the main window.
TEST_F(ScriptCommands, TheCommandsAfterAModalMenuCommandRunInsideItsWindow)
{
    const TScriptResult r = Run("menu Help/About...\n"
                                "dump @\n"
                                "click AboutBox.HomePageLabel\n"
                                "key Esc\n"
                                "dump AboutBox\n"
                                "dump @\n");
    ASSERT_EQ(r.Status, 0) << r;
    // Read after the session, when the box is already closed: the form outlives its modal run. The
    // same string is expected in both dumps of the box, so closing it must not move or resize it.
    const std::string about = BoundsLine(*IDEForm<TAboutBox>("AboutBox"));
    // Five lines for each of the three dumps, and between the first and the second the "open:"
    // line that the click on the label writes. Once closed, the box reports visible and modal as 0
    // but still names OKButton as its active control.
    EXPECT_EQ(r.Lines, (std::vector<std::string>{
                           "caption: About IDE5", about, "visible: 1", "modal: 1", "active-control: OKButton",
                           "open: https://ide5.example.org/", "caption: About IDE5", about, "visible: 0",
                           "modal: 0", "active-control: OKButton", "caption: IDE5 - Project1",
                           BoundsLine(*IDE().MainWindow()), "visible: 1", "modal: 0", "active-control: "}));
}

// The second command fails while the About box is open. The session must then stop, so that "dump
// @" adds nothing after the error line, and must also close the box, which no command of the
// script does.
TEST_F(ScriptCommands, AFailureEndsTheSessionAndClosesTheModalWindowsItLeavesOpen)
{
    const TScriptResult r = Run("menu Help/About...\n"
                                "click AboutBox.NoSuchButton\n"
                                "dump @\n");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"error: 2: AboutBox has no component NoSuchButton"}));
    // Asked of the form itself, since the failed session writes nothing about the window it
    // closed.
    const auto* about = IDEForm<TAboutBox>("AboutBox");
    EXPECT_FALSE(about->Visible());
    EXPECT_FALSE(about->Modal());
}

// Comment lines, blank lines and a comment after a command are all passed over without a failure.
// Since "dump @" would have written lines, the empty output shows that nothing after "quit" ran,
// and the status is 0 as for a script that reaches its end.
TEST_F(ScriptCommands, QuitEndsTheSessionAndTheRestIsNotRun)
{
    const TScriptResult r = Run("# nothing but a comment\n\nidle  # and one after a command\nquit\ndump @\n");
    EXPECT_EQ(r.Status, 0);
    EXPECT_TRUE(r.Lines.empty()) << r;
}

// One command that must fail, with the reason it must give. A new case needs only another entry in
// the list below.
struct TFailingCommand {
    // Becomes the end of the test's name, so it has to be unique among the cases and made of
    // letters and digits.
    const char* Name;
    std::string Script;
    // The reason alone; the test puts "error: 2: " before it.
    std::string Error;
};

class FailingCommand : public IDETest, public ::testing::WithParamInterface<TFailingCommand> {};

TEST_P(FailingCommand, WritesItsLineAndReason)
{
    const TScriptResult r = Run("idle\n" + GetParam().Script + "\ndump @\n");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"error: 2: " + GetParam().Error}));
}

// Reasons name the step that failed. "View/Toggle Form/Unit" splits into three steps and fails at
// the second, so it reports 'Toggle Form' in View; with the slash escaped,
// "Run/Evaluate\/Modify..." is found, and the reason writes its path without the backslash. The
// cases on Form2 and AboutBox count on those forms being hidden when the test starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingCommand,
    ::testing::Values(
        TFailingCommand{"UnknownCommand", "frobnicate now", "unknown command 'frobnicate'"},
        TFailingCommand{"NoSuchMenuItem", "menu Help/Nothing", "no menu item 'Nothing' in Help"},
        TFailingCommand{"SlashOfACaptionNotEscaped", "menu View/Toggle Form/Unit", "no menu item 'Toggle Form' in View"},
        TFailingCommand{"EscapedSlashInTheReason", "menu Run/Evaluate\\/Modify.../More",
                        "menu item 'Run/Evaluate/Modify...' opens no submenu"},
        TFailingCommand{"DisabledMenuItem", "menu Run/Program Pause", "menu item 'Run/Program Pause' is disabled"},
        TFailingCommand{"SubmenuChosen", "menu View/Toolbars", "menu item 'View/Toolbars' opens a submenu"},
        TFailingCommand{"NoContextMenu", "popup AppBuilder.StatusBar1 Anything", "AppBuilder.StatusBar1 has no context menu"},
        TFailingCommand{"NoSuchPopupItem", "popup AppBuilder.ToolbarsPanel Nothing", "no menu item 'Nothing'"},
        TFailingCommand{"DisabledButton", "click AppBuilder.DebugPauseButton", "AppBuilder.DebugPauseButton is disabled"},
        TFailingCommand{"HiddenControl", "click Form2.Label1", "Form2.Label1 is not visible"},
        TFailingCommand{"NotClickable", "click AppBuilder.ImageList1", "AppBuilder.ImageList1 cannot be clicked"},
        TFailingCommand{"NoSuchForm", "click Nowhere.Button1", "there is no form Nowhere"},
        TFailingCommand{"NotWindowed", "focus AppBuilder.ActionList1", "AppBuilder.ActionList1 is not a windowed control (it is a TActionList)"},
        TFailingCommand{"NotAView", "select AppBuilder.StatusBar1 #0", "AppBuilder.StatusBar1 is not a tree view, a list view or a tab control"},
        TFailingCommand{"NoSuchNode", "select EditWindow_0.ClassExplorer TForm1 > Nope", "no node 'Nope' under 'TForm1'"},
        TFailingCommand{"NodeIndexOutOfRange", "select EditWindow_0.ClassExplorer #999", "the tree has no node #999"},
        TFailingCommand{"NoSuchRow", "select PropertyInspector.PropertyList Nope", "no row 'Nope'"},
        TFailingCommand{"UnknownKey", "key Ctrl+Nonsense", "unknown key 'Ctrl+Nonsense'"},
        TFailingCommand{"NoActionList", "dump-actions AboutBox", "AboutBox has no action list"},
        TFailingCommand{"NoMainMenu", "dump-menu EditWindow_0", "EditWindow_0 has no main menu"},
        TFailingCommand{"ActivateHiddenForm", "activate AboutBox", "AboutBox is not visible"},
        TFailingCommand{"ScreenshotOfHiddenForm", "screenshot /tmp/never.png Form2", "Form2 is not visible"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A modeless window's commands, then the main menu's again; a window
// behind a modal one cannot be activated.
TEST_F(ScriptCommands, ActivateReachesAModelessWindowAndComesBackToTheMainMenu)
{
    // First and Last are the first and the last line the session writes; what lies between them is
    // not compared.
    struct TSession {
        std::string Script, First, Last;
    };
    for (const TSession& session :
         {TSession{"activate PropertyInspector\ndump @\nmenu Help/About...\n", "caption: Object Inspector",
                   "error: 3: PropertyInspector has no main menu"},
          TSession{"activate EditWindow_0\nfocus EditWindow_0.Editor\nactivate AppBuilder\nmenu Help/About...\ndump @\n"
                   "activate PropertyInspector\n",
                   "caption: About IDE5", "error: 6: PropertyInspector is blocked by the modal window AboutBox"}}) {
        const TScriptResult r = Run(session.Script);
        // Each session is built to fail at its last command, so 1 is the expected status for both.
        EXPECT_EQ(r.Status, 1);
        ASSERT_FALSE(r.Lines.empty()) << session.Script;
        EXPECT_EQ(r.Lines.front(), session.First);
        EXPECT_EQ(r.Lines.back(), session.Last);
    }
    // Whatever window a session activated, the main window is the active one again afterwards.
    EXPECT_EQ(Application->ActiveForm(), IDE().MainWindow());
}

// The context menu hides the toolbar and the first menu dump shows it unchecked; the main menu
// then shows the bar again and chooses the other layout before the second dump. The last command
// returns to the default layout, which the menu dump in the dump tests expects to find marked.
TEST_F(ScriptCommands, MenuAndPopupChooseItemsAsTheUserWould)
{
    const TScriptResult r = Run("popup AppBuilder.ToolbarsPanel Standard\n"
                                "dump AppBuilder.StandardToolBar\n"
                                "dump-menu AppBuilder\n"
                                "menu View/Toolbars/Standard\n"
                                "menu View/Desktops/Debug Layout\n"
                                "dump-menu AppBuilder\n"
                                "menu View/Desktops/Default Layout\n");
    ASSERT_EQ(r.Status, 0) << r;
    // A toolbar has no dump form of its own, so its state comes out as a published property.
    EXPECT_TRUE(r.Has("Visible = False")) << r;
    // Hidden by the context menu, the bar is unchecked in the main menu too;
    // then the main menu shows it again.
    EXPECT_TRUE(r.Has("    &Standard")) << r;
    EXPECT_TRUE(r.Has("    &Standard [x]")) << r;
    EXPECT_TRUE(r.Has("    D&ebug Layout (o)")) << r;
    EXPECT_TRUE(r.Has("    &Default Layout")) << r;
    EXPECT_TRUE(IDE().MainWindow()->StandardToolBar->Visible());
}

// A path as a script writes it, and the captions it must split into, with the escapes already
// taken out.
struct TMenuPathCase {
    const char* Name;
    std::string Path;
    std::vector<AnsiString> Captions;
};

// Needs no IDE fixture: the function is called directly, without a session.
class MenuPathCases : public ::testing::TestWithParam<TMenuPathCase> {};

TEST_P(MenuPathCases, SplitAtSlashesThatAreNotEscaped)
{
    const std::vector<AnsiString> captions = SplitMenuPath(GetParam().Path);
    EXPECT_EQ(captions, GetParam().Captions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPathCases,
    ::testing::Values(TMenuPathCase{"Plain", "Help/About...", {"Help", "About..."}},
                      TMenuPathCase{"EscapedSlash", "View/Toggle Form\\/Unit", {"View", "Toggle Form/Unit"}},
                      TMenuPathCase{"EscapedBackslashBeforeASlash", "a\\\\/b", {"a\\", "b"}},
                      TMenuPathCase{"OtherBackslashesStay", "C:\\x\\", {"C:\\x\\"}},
                      TMenuPathCase{"EmptySteps", "/a//", {"", "a", "", ""}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Unescaped, these paths fail (see the failing commands).
TEST_F(ScriptCommands, AMenuPathReachesCaptionsWithASlash)
{
    // Toggle Form/Unit writes nothing, so the one line comes from the second command. It is the
    // text of a message box, which the session writes out and does not wait on.
    const TScriptResult r = Run("menu View/Toggle Form\\/Unit\nmenu Run/Evaluate\\/Modify...\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_EQ(r.Lines, std::vector<std::string>{"message: mtInformation: Run > Evaluate/Modify is not offered by this IDE."})
        << r;
}

// The tool button and the shortcut lead to the same command, so the same message must come twice,
// and nothing else.
TEST_F(ScriptCommands, ToolButtonsAndKeysReachTheirCommands)
{
    const TScriptResult r = Run("click AppBuilder.DebugRunButton\n"
                                "key F9\n");
    ASSERT_EQ(r.Status, 0) << r;
    const std::string message = "message: mtInformation: Project1 cannot be run: this IDE compiles nothing.";
    EXPECT_EQ(r.Lines, (std::vector<std::string>{message, message}));
}

TEST_F(ScriptCommands, FocusTypeAndShortCutsWorkInTheEditorWindow)
{
    TMemo* editor = IDEForm<TEditWindow>("EditWindow_0")->Editor;
    // Kept to be put back at the end, since typing over the selection destroys the unit's text.
    const AnsiString unit = editor->Text();
    const TScriptResult r = Run("focus EditWindow_0.Editor\n"
                                "dump @\n"
                                "key Ctrl+A\n"
                                "type Hello\n"
                                "dump EditWindow_0.Editor\n"
                                "dump EditWindow_0.EditorStatus\n"
                                "key Ctrl+S\n"
                                "dump EditWindow_0.EditorStatus\n"
                                "key F9\n");
    ASSERT_EQ(r.Status, 0) << r;
    // Written by the "dump @" right after "focus": focusing a control also makes its window the
    // active one.
    EXPECT_TRUE(r.Has("caption: Unit1.pas")) << r;
    // Ctrl+A is the main menu's Select All, working on the editor: typing replaces the whole unit.
    EXPECT_TRUE(r.Has("Hello")) << r;
    EXPECT_FALSE(r.Has("unit Unit1;")) << r;
    EXPECT_EQ(editor->Text(), "Hello");
    // The status bar is dumped before and after Ctrl+S. "Modified" belongs to the first dump and
    // is gone from the second.
    EXPECT_TRUE(r.Has("text:   1: 1   Modified   Insert")) << r;
    EXPECT_TRUE(r.Has("text:   1: 1   Insert")) << r;
    // F9 is a command of the main window, yet it works while the editor has the focus.
    EXPECT_TRUE(r.Has("message: mtInformation: Project1 cannot be run: this IDE compiles nothing.")) << r;
    // Other tests read this editor and expect the original unit, from "unit Unit1;" to "end.".
    editor->SetText(unit);
}

TEST_F(ScriptCommands, AClickOnAMenuItemChoosesIt)
{
    const TScriptResult r = Run("click AppBuilder.EditLockControlsItem\n"
                                "dump-menu AppBuilder\n"
                                "click AppBuilder.EditLockControlsItem\n"
                                "dump-menu AppBuilder\n");
    ASSERT_EQ(r.Status, 0) << r;
    // CountStarting goes by the beginning of a line, so the checked line also counts for the
    // shorter text. One checked line in the first dump and one unchecked in the second give 1 and
    // 2. The second click thus also leaves the item as it was found.
    EXPECT_EQ(r.CountStarting("  Loc&k Controls [x]"), 1) << r;
    EXPECT_EQ(r.CountStarting("  Loc&k Controls"), 2) << r;
}

TEST_F(ScriptCommands, AButtonClickRunsItsHandler)
{
    const TScriptResult r = Run("click Form1.Button1\ndump Form1.Memo1\n");
    ASSERT_EQ(r.Status, 0) << r;
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"Memo1", "Hello"}));
    // The click added "Hello" below the memo's first line; this takes it out again, so that a
    // second run starts from the same text.
    IDEForm<TForm1>("Form1")->Memo1->SetText("Memo1");
}

// A hint holds a short and a long part, as in "Save|Saves the current file", and the status bar
// shows the part after the bar. The second hover is on a menu item, which the command takes as
// well as a button.
TEST_F(ScriptCommands, HoverShowsTheLongHintInTheStatusBar)
{
    const TScriptResult r = Run("hover AppBuilder.DebugRunButton\n"
                                "dump AppBuilder.StatusBar1\n"
                                "hover AppBuilder.FileSaveItem\n"
                                "dump AppBuilder.StatusBar1\n");
    ASSERT_EQ(r.Status, 0) << r;
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"text: Compiles and runs the project", "text: Saves the current file"}));
}

TEST_F(ScriptCommands, SelectAndDoubleClickActOnTreeNodesAndListRows)
{
    // A node is named by its captions joined with " > " or by its index, where #0 is the root and
    // so #1 is Project1.exe. "dblclick" names no node and acts on the selected one, which makes
    // Unit2 active. In the list the second selection replaces the first, so the Caption row is
    // expected without a flag.
    const TScriptResult r = Run("menu View/Project Manager\n"
                                "select ProjectManager.ProjectTree ProjectGroup1 > Project1.exe > Unit2\n"
                                "dblclick ProjectManager.ProjectTree\n"
                                "dump ProjectManager.ProjectStatus\n"
                                "select ProjectManager.ProjectTree #1\n"
                                "dump ProjectManager.ProjectTree\n"
                                "select PropertyInspector.PropertyList Caption\n"
                                "select PropertyInspector.PropertyList #0\n"
                                "dump PropertyInspector.PropertyList\n");
    ASSERT_EQ(r.Status, 0) << r;
    EXPECT_TRUE(r.Has("text: Active: Unit2")) << r;
    EXPECT_TRUE(r.Has("  [-1] Project1.exe {selected}")) << r;
    EXPECT_TRUE(r.Has("[-1] ActiveControl | Button1 {selected}")) << r;
    EXPECT_TRUE(r.Has("[-1] Caption | Form1")) << r;
    // Clears the row selection the script left, because the list's dump would go on flagging that
    // row.
    IDEForm<TPropertyInspector>("PropertyInspector")->PropertyList->SetSelected(nullptr);
}

TEST_F(ScriptCommands, AScreenshotIsTheFormAsDrawn)
{
    const QTemporaryDir dir;
    const std::string file = dir.filePath("main.png").toStdString();
    const TScriptResult r = Run("screenshot " + file + " AppBuilder\n");
    ASSERT_EQ(r.Status, 0) << r;
    const QImage shot(QString::fromStdString(file));
    // Compares sizes, not pixels. An image that could not be loaded has size 0 x 0, so this also
    // catches a file that was never written.
    EXPECT_EQ(shot.size(), IDE().MainWindow()->Grab().size());
    EXPECT_EQ(shot.width(), IDE().MainWindow()->ClientWidth());
}

// Forms of one name: the active one is meant, then the one shown last.
TEST_F(ScriptCommands, OfFormsOfOneNameTheActiveOneThenTheLastShownIsMeant)
{
    // One form belongs to Application and the other to nobody, so the lookup by name has to find
    // forms with and without an owner.
    auto owned = std::make_unique<TForm>(Application);
    auto unowned = std::make_unique<TForm>(nullptr);
    owned->SetName("Twin");
    owned->SetCaption("owned");
    unowned->SetName("Twin");
    unowned->SetCaption("unowned");
    owned->Show();
    unowned->Show();
    // With the main window active neither twin is, so the order of showing decides, and the
    // unowned form was shown last.
    Activate(IDE().MainWindow());
    EXPECT_TRUE(Run("dump Twin\n").Has("caption: unowned"));
    // Now the active form wins, although the other one was shown after it.
    Activate(owned.get());
    EXPECT_TRUE(Run("dump Twin\n").Has("caption: owned"));
    Activate(IDE().MainWindow());
    // Hiding and showing makes this form the last shown. The main window is activated afterwards,
    // so that the answer cannot come from the form being active.
    owned->Hide();
    owned->Show();
    Activate(IDE().MainWindow());
    EXPECT_TRUE(Run("dump Twin\n").Has("caption: owned"));
}

} // namespace
