// Scripted sessions and modal windows: a session reaches what a person can
// while a modal window shows, and no sequence of commands keeps it waiting.
#include "IDEFixture.h"

#include "AppBuilder.h"
#include "EditWindow.h"
#include "ScriptRunner.h"
#include "StdCtrls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ScriptModal = IDETest;

// A window with one button whose click runs an action of the test's.
class TActionForm : public TForm {
public:
    TActionForm(std::string_view name, std::function<void()> action)
        : TForm(Application), Button(new TButton(this)), FAction(std::move(action))
    {
        SetName(AnsiString(name));
        SetCaption(AnsiString(name));
        Button->SetName("Button");
        Button->SetParent(this);
        Button->OnClick = MakeClosure<&TActionForm::ButtonClick>(this);
    }

    TButton* const Button;

    void Refuse(TObject*, bool& canClose) { canClose = false; }

private:
    void ButtonClick(TObject*) { FAction(); }
    std::function<void()> FAction;
};

struct TBlockedAction {
    const char* Name;
    std::string Command;
    std::string Error;
};

class BlockedAction : public IDETest, public ::testing::WithParamInterface<TBlockedAction> {};

// The About box is modal: everything behind it is out of a person's reach.
TEST_P(BlockedAction, FailsNamingTheModalWindowAndDoesNothing)
{
    TMemo* editor = IDEForm<TEditWindow>("EditWindow_0")->Editor;
    const AnsiString unit = editor->Text();
    const TScriptResult r = Run("menu Help/About...\n" + GetParam().Command + "\n");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"error: 2: " + GetParam().Error}));
    EXPECT_EQ(editor->Text(), unit);
    EXPECT_FALSE(IDEForm<TForm>("AboutBox")->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedAction,
    ::testing::Values(
        TBlockedAction{"ClickOnAToolButton", "click AppBuilder.DebugRunButton",
                       "AppBuilder.DebugRunButton is blocked by the modal window AboutBox"},
        TBlockedAction{"ClickOnAMenuItem", "click AppBuilder.FileSaveItem",
                       "AppBuilder.FileSaveItem is blocked by the modal window AboutBox"},
        TBlockedAction{"HoverOverAControl", "hover AppBuilder.DebugRunButton",
                       "AppBuilder.DebugRunButton is blocked by the modal window AboutBox"},
        TBlockedAction{"HoverOverAMenuItem", "hover AppBuilder.FileSaveItem",
                       "AppBuilder.FileSaveItem is blocked by the modal window AboutBox"},
        TBlockedAction{"Focus", "focus EditWindow_0.Editor", "EditWindow_0.Editor is blocked by the modal window AboutBox"},
        TBlockedAction{"DoubleClick", "dblclick EditWindow_0.ClassExplorer",
                       "EditWindow_0.ClassExplorer is blocked by the modal window AboutBox"},
        TBlockedAction{"Select", "select EditWindow_0.ClassExplorer #0",
                       "EditWindow_0.ClassExplorer is blocked by the modal window AboutBox"},
        TBlockedAction{"ContextMenu", "popup EditWindow_0.Editor Read Only",
                       "EditWindow_0.Editor is blocked by the modal window AboutBox"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ScriptModal, LookingBehindAModalWindowIsNoAction)
{
    const TScriptResult r = Run("menu Help/About...\n"
                                "dump AppBuilder.StatusBar1\n"
                                "dump-menu AppBuilder\n"
                                "key Esc\n"
                                "click AppBuilder.EditLockControlsItem\n"
                                "click AppBuilder.EditLockControlsItem\n");
    EXPECT_EQ(r.Status, 0) << r;
}

// The outer window is told to close while the inner one still runs: its
// loop cannot end before the inner one's, and the session goes on inside.
TEST_F(ScriptModal, AWindowToldToCloseUnderAnotherModalWindowKeepsTheSessionGoing)
{
    std::unique_ptr<TActionForm> outer;
    std::unique_ptr<TActionForm> inner;
    auto host = std::make_unique<TActionForm>("ModalHost", [&] { outer->ShowModal(); });
    outer = std::make_unique<TActionForm>("ModalOuter", [&] { inner->ShowModal(); });
    inner = std::make_unique<TActionForm>("ModalInner", [&] { outer->Close(); });
    host->Show();
    Activate(host.get());
    const TScriptResult r = Run("click ModalHost.Button\n"
                                "click ModalOuter.Button\n"
                                "click ModalInner.Button\n"
                                "dump @\n");
    EXPECT_EQ(r.Status, 0) << r;
    ASSERT_FALSE(r.Lines.empty()) << r;
    EXPECT_EQ(r.Lines[0], "caption: ModalInner") << r;
    EXPECT_FALSE(outer->Visible());
    EXPECT_FALSE(inner->Visible());
    EXPECT_FALSE(outer->Modal());
}

TEST_F(ScriptModal, CommandsWaitInsideAtMostSoManyModalWindows)
{
    std::vector<std::unique_ptr<TActionForm>> nest;
    std::function<void()> openNext = [&] {
        nest.push_back(std::make_unique<TActionForm>("Nest" + std::to_string(nest.size() + 1), openNext));
        nest.back()->ShowModal();
    };
    auto host = std::make_unique<TActionForm>("NestHost", openNext);
    host->Show();
    Activate(host.get());
    std::string script = "click NestHost.Button\n";
    for (int i = 1; i <= MaxScriptNesting + 5; ++i) script += "click Nest" + std::to_string(i) + ".Button\n";
    const TScriptResult r = Run(script);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"error: " + std::to_string(MaxScriptNesting + 1) + ": more than " +
                                                 std::to_string(MaxScriptNesting) +
                                                 " commands wait in modal windows inside one another"}));
    ASSERT_EQ(int(nest.size()), MaxScriptNesting);
    for (const auto& form : nest) EXPECT_FALSE(form->Modal()) << form->Name();
}

// A window that refuses to close keeps the session's commands waiting in
// its loop: the session gives up on it, says so and ends the application.
TEST_F(ScriptModal, AModalWindowThatRefusesToCloseEndsTheApplication)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::unique_ptr<TActionForm> stubborn;
            auto host = std::make_unique<TActionForm>("StubbornHost", [&] { stubborn->ShowModal(); });
            stubborn = std::make_unique<TActionForm>("Stubborn", [] {});
            stubborn->OnCloseQuery = MakeClosure<&TActionForm::Refuse>(stubborn.get());
            host->Show();
            Activate(host.get());
            const TScriptResult r = Run("click StubbornHost.Button\n");
            const bool reported = r.Lines == std::vector<std::string>{"error: 1: the modal window Stubborn does not close"};
            // Nothing is taken down: the application is ended, its windows are not.
            std::_Exit(r.Status == 1 && reported && Application->Terminated() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

#ifdef IDEQUILLEX5_BPL
// The browser's window is modal, and so are the windows it opens.
class BrowserModal : public IDETest {
public:
    static void SetUpTestSuite()
    {
        CapturePrompts([] { ASSERT_TRUE(IDE().Packages().Load(IDEQUILLEX5_BPL)); });
    }
    static void TearDownTestSuite()
    {
        CapturePrompts([] { IDE().Packages().Unload(IDEQUILLEX5_BPL); });
    }
};

TEST_F(BrowserModal, TheIDEBehindTheBrowserIsOutOfReach)
{
    TMemo* editor = IDEForm<TEditWindow>("EditWindow_0")->Editor;
    const AnsiString unit = editor->Text();
    const TScriptResult run = Run("menu Help/QTV IDE Quillex Expert\n"
                                  "click AppBuilder.DebugRunButton\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Lines,
              (std::vector<std::string>{"error: 2: AppBuilder.DebugRunButton is blocked by the modal window PropsView"}));
    const TScriptResult typed = Run("menu Help/QTV IDE Quillex Expert\n"
                                    "focus EditWindow_0.Editor\n"
                                    "type zzz\n");
    EXPECT_EQ(typed.Status, 1);
    EXPECT_EQ(typed.Lines,
              (std::vector<std::string>{"error: 2: EditWindow_0.Editor is blocked by the modal window PropsView"}));
    EXPECT_EQ(editor->Text(), unit);
}

// Focusing the browser's tree behind its class hierarchy, then Esc, kept
// the session waiting for ever.
TEST_F(BrowserModal, TheBrowserBehindItsClassHierarchyIsOutOfReachAndTheSessionEnds)
{
    const TScriptResult r = Run("menu Help/QTV IDE Quillex Expert\n"
                                "select PropsView.TreeView1 #0\n"
                                "menu Actions/Class hierarchy\n"
                                "focus PropsView.TreeView1\n"
                                "key Esc\n");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"error: 4: PropsView.TreeView1 is blocked by the modal window Form1"}));
    for (const TCustomForm* form : AllForms()) EXPECT_FALSE(form->Modal()) << form->Name();
}

// The top modal window takes input: its keys close it, and the browser is
// within reach again. (The browser window is kept between showings, with
// its focus: the tree is focused so that the command shows the selected
// node's hierarchy whatever an earlier session left focused.)
TEST_F(BrowserModal, ClosingTheTopModalWindowGivesTheOneBelowBack)
{
    const TScriptResult r = Run("menu Help/QTV IDE Quillex Expert\n"
                                "focus PropsView.TreeView1\n"
                                "select PropsView.TreeView1 #0\n"
                                "menu Actions/Class hierarchy\n"
                                "focus Form1.TreeView1\n"
                                "key Esc\n"
                                "focus PropsView.TreeView1\n"
                                "dump @\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_EQ(r.CountStarting("caption: \"TApplication* \" : Published"), 1) << r;
}
#endif

} // namespace
