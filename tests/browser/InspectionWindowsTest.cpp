// The windows the browser opens for one use, through its real commands:
// Class hierarchy, View PropInfo and About. Each is answered from inside its
// modal loop.
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "ClassInharitanceForm.h"
#include "ViewTextForm.h"
#include "about.h"

#include <QEvent>
#include <QObject>

namespace {

using namespace browser_test;

// Runs the browser's commands on a small object graph, answers each modal window from a callback
// while it is open, and compares what it showed with the classes and properties declared here. The
// fixture builds and links the objects, then opens the browser on them; a test clicks a tree node
// or pane row, since focus and selection decide what a command acts on, and then chooses the menu
// item. Callbacks copy what they see into local records, because the windows are freed on closing
// and the checks come after that. Dialogs and shell calls are checked through the recorded prompt
// requests.
class TInspectLeaf : public TObject {
    DECLARE_CLASS(TInspectLeaf, TObject)
};
IMPLEMENT_CLASS(TInspectLeaf, InspectionWindowsTest) {}

class TInspectMid : public TComponent {
    DECLARE_CLASS(TInspectMid, TComponent)
public:
    using TComponent::TComponent;
    TInspectMid* FMid = nullptr;
    TObject* FPlain = nullptr;
    TInspectLeaf* FLeaf = nullptr;
    AnsiString FNote = "note";
};

// The declared pointer types matter here: a test expects the chain of the declared type, so Mid
// must stay TInspectMid and Plain must stay TObject, whatever objects they hold.
IMPLEMENT_CLASS(TInspectMid, InspectionWindowsTest)
{
    p.Property("Leaf", &TInspectMid::FLeaf);
    p.Property("Mid", &TInspectMid::FMid);
    p.Property("Note", &TInspectMid::FNote);
    p.Property("Plain", &TInspectMid::FPlain);
}

class TInspectDeep : public TInspectMid {
    DECLARE_CLASS(TInspectDeep, TInspectMid)
public:
    using TInspectMid::TInspectMid;
};
IMPLEMENT_CLASS(TInspectDeep, InspectionWindowsTest) {}

// The texts of a class-hierarchy window's tree, from its first node down
// through only children; empty when some node has more than one child.
std::vector<std::string> Chain(const TForm1& window)
{
    std::vector<std::string> chain;
    for (const TTreeNode* n = window.TreeView1->Items()->GetFirstNode(); n; n = n->getFirstChild()) {
        // The sibling test catches a second top-level node, which has no parent whose Count could
        // reveal it. Returning an empty list makes a branched tree differ from each expected
        // chain.
        if (n->Count() > 1 || n->getNextSibling()) return {};
        chain.push_back(n->Text());
    }
    return chain;
}

// Counts the paints of a widget.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++Paints;
        // False lets the event go on to the widget, so counting does not suppress the painting
        // itself.
        return false;
    }
};

// Root, a TInspectDeep, holds Part (also a TInspectDeep) through Mid, which
// is declared as TInspectMid; Plain (declared TObject) and Leaf (declared
// TInspectLeaf, whose parent is TObject) hold a leaf.
class Inspection : public TBrowserTest {
protected:
    // Root must be declared before Part, whose initializer passes Root.get() as owner. Root frees
    // Part as its owner; FMid, FPlain and FLeaf only point, and Leaf is a plain member of the
    // fixture.
    std::unique_ptr<TInspectDeep> Root = std::make_unique<TInspectDeep>(nullptr);
    TInspectDeep* Part = new TInspectDeep(Root.get());
    TInspectLeaf Leaf;

    void SetUp() override
    {
        Root->SetName("Root");
        Part->SetName("Part");
        Root->FMid = Part;
        Root->FPlain = &Leaf;
        Root->FLeaf = &Leaf;
        // Opening comes last, so the browser meets objects that already have their names and
        // links; one test looks up the node "TInspectDeep* Part" by that name.
        Open(Root.get());
    }
    TTreeNode* RootNode() const { return Nodes().GetFirstNode(); }

    // Chooses item, answers the class-hierarchy window it opens and gives its chain.
    struct TSeen {
        int Windows = 0;
        std::string Caption;
        std::vector<std::string> Chain;
        bool Expanded = false;
        bool Form1WasIt = false;
        bool OwnedByBrowser = false;
    };
    // The callback runs while Choose is still inside the modal loop. It reads the window first and
    // presses closeKey last, which ends the loop and lets Choose return with seen filled in.
    TSeen Hierarchy(TMenuItem* item, Qt::Key closeKey = Qt::Key_Escape, const char* screenshot = nullptr)
    {
        TSeen seen;
        TModalAnswer answer([&](TCustomForm& form) {
            auto* window = dynamic_cast<TForm1*>(&form);
            // An unexpected form is closed at once, so the modal loop ends and the test fails on
            // its checks instead of hanging.
            if (!window) return form.Close();
            seen.Caption = window->GetText();
            seen.Chain = Chain(*window);
            // Starts true and is cleared by a collapsed node that has children; leaves are
            // skipped. An empty tree would also leave it true, but its chain would then be empty
            // and fail the comparison.
            seen.Expanded = true;
            for (int i = 0; i < window->TreeView1->Items()->Count(); ++i) {
                const TTreeNode* n = window->TreeView1->Items()->GetNodeFromIndex(i);
                if (n->HasChildren() && !n->Expanded()) seen.Expanded = false;
            }
            // Has to be read while the window is open, since the tests expect Form1 to be null
            // once it has closed.
            seen.Form1WasIt = Form1 == window;
            // Checks both directions: the window names the browser as its owner, and the browser
            // owns exactly one window of this type, so none is left from an earlier call.
            seen.OwnedByBrowser = window->Owner() == View.get() && OwnedOf<TForm1>(*View).size() == 1;
            if (screenshot) {
                EXPECT_TRUE(window->SaveImage(AnsiString(BROWSER_TEST_OUTPUT_DIR "/") + screenshot));
            }
            PressKey(form, closeKey);
        });
        Choose(item);
        seen.Windows = answer.Count();
        return seen;
    }
};

// The chain starts at the object's own class and ends at TObject. Root and Part share it, as both
// are TInspectDeep.
const std::vector<std::string> DeepChain = {"TInspectDeep", "TInspectMid", "TComponent", "TPersistent", "TObject"};

TEST_F(Inspection, ClassHierarchyOfATreeObjectIsTheChainOfItsRunTimeClass)
{
    Click(RootNode());
    // From the tree's context menu, closed by Enter.
    const TSeen seen = Hierarchy(View->Classhierarchy3, Qt::Key_Return, "ClassHierarchy.png");
    EXPECT_EQ(seen.Windows, 1);
    EXPECT_EQ(seen.Caption, "\"TInspectDeep\" class hierarchy");
    EXPECT_EQ(seen.Chain, DeepChain);
    EXPECT_TRUE(seen.Expanded);
    EXPECT_TRUE(seen.Form1WasIt) << "Form1 holds the window while it lives";
    EXPECT_TRUE(seen.OwnedByBrowser);
    // From here on the window is gone: the global is cleared, the browser no longer owns it, and
    // no such form is left.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_TRUE(OwnedOf<TForm1>(*View).empty());
    EXPECT_EQ(FormsOf<TForm1>(), 0) << "freed when it closes";

    // A group node enables the command only with a row selected; with the
    // focus back in the tree it shows the class of the group's object.
    Click(Path({"Components"}));
    // Idle gives the actions a chance to update, so Enabled reflects the selection just made.
    Idle();
    EXPECT_FALSE(View->ViewHierarhyAction->Enabled());
    Click(Row("Note"));
    // The group node was already the selected one, so clicking it again only moves the focus and
    // the pane keeps its row. The two assertions below confirm this state.
    Click(Path({"Components"}));
    ASSERT_EQ(View->ListView1->Selected(), Row("Note"));
    ASSERT_EQ(View->ActiveControl(), View->TreeView1);
    const TSeen group = Hierarchy(View->Classhierarchy1);
    EXPECT_EQ(group.Windows, 1);
    // Note is a string property, so using the row would have raised the error box. Getting Root's
    // chain with no prompt shows that the focused tree decided, not the selected row.
    EXPECT_EQ(group.Chain, DeepChain);
    EXPECT_TRUE(Prompts.Requests.empty());
}

TEST_F(Inspection, ClassHierarchyOfAPaneRowIsTheChainOfThePropertysDeclaredClass)
{
    struct TCase {
        const char* Row;
        std::vector<std::string> Chain;
    };
    // Each row holds an object of some class, but the chain follows the declaration: Plain holds a
    // TInspectLeaf and still gives just TObject.
    const TCase cases[] = {
        {"Mid", {"TInspectMid", "TComponent", "TPersistent", "TObject"}},  // holds a TInspectDeep
        {"Leaf", {"TInspectLeaf", "TObject"}},
        {"Plain", {"TObject"}},
    };
    Click(RootNode());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Row);
        Click(Row(c.Row));
        // With the focus in the pane the command takes the row; with it in the tree it would take
        // Root and give the TInspectDeep chain for each case.
        ASSERT_EQ(View->ActiveControl(), View->ListView1);
        const TSeen seen = Hierarchy(View->Classhierarchy2);  // from the pane's context menu
        EXPECT_EQ(seen.Windows, 1);
        EXPECT_EQ(seen.Chain, c.Chain);
        // The caption quotes the first class of the chain, so for Mid it reads "TInspectMid" class
        // hierarchy, not TInspectDeep.
        EXPECT_EQ(seen.Caption, "\"" + c.Chain.front() + "\" class hierarchy");
        EXPECT_EQ(View->ActiveControl(), View->ListView1);
    }
    EXPECT_TRUE(Prompts.Requests.empty());
}

TEST_F(Inspection, ClassHierarchyOfARowThatIsNoClassShowsTheErrorBoxOnly)
{
    Click(RootNode());
    Click(Row("Note"));
    const TSeen seen = Hierarchy(View->Classhierarchy1);
    EXPECT_EQ(seen.Windows, 0);
    // An assertion, because the next line indexes the first request and must not run on an empty
    // list.
    ASSERT_EQ(Prompts.Requests.size(), 1u);
    const TPromptRequest& box = Prompts.Requests[0];
    EXPECT_EQ(box.Kind, TPromptKind::MessageDlg);
    EXPECT_EQ(box.Text, "Class hierarchy availible for the \"class\"-type properties only!");
    EXPECT_EQ(box.DlgType, mtError);
    EXPECT_EQ(box.Buttons, TMsgDlgButtons{mbOK});
    EXPECT_EQ(box.HelpContext, 0);
    EXPECT_EQ(FormsOf<TForm1>(), 0);
}

TEST_F(Inspection, ClassHierarchyWithTheFocusInThePaneButNoRowDoesNothing)
{
    Click(RootNode());
    // Setting the focus directly, rather than clicking a row, gives the pane the focus without
    // selecting anything.
    View->ListView1->SetFocus();
    ASSERT_EQ(View->ListView1->Selected(), nullptr);
    Idle();
    ASSERT_TRUE(View->ViewHierarhyAction->Enabled()) << "the tree's node carries an object";
    // The command is enabled because of the tree's node but acts on the focused pane, which has no
    // row, so it ends with neither a window nor a prompt.
    const TSeen seen = Hierarchy(View->Classhierarchy1);
    EXPECT_EQ(seen.Windows, 0);
    EXPECT_TRUE(Prompts.Requests.empty());
}

TEST_F(Inspection, ViewPropInfoIsEnabledExactlyWhileOneRowIsSelected)
{
    Click(RootNode());
    Idle();
    EXPECT_FALSE(View->ViewPropInfoAction->Enabled());
    // The menu item is checked beside the action to show that it follows the action's state.
    EXPECT_FALSE(View->ViewPropInfo1->Enabled());
    Click(Row("Note"));
    Idle();
    EXPECT_TRUE(View->ViewPropInfoAction->Enabled());
    EXPECT_TRUE(View->ViewPropInfo1->Enabled());
    Click(Path({"Components", "TInspectDeep* Part"}));  // the pane refills: no row selected
    Idle();
    EXPECT_FALSE(View->ViewPropInfoAction->Enabled());
}

// What a property-info window showed.
struct TInfoSeen {
    int Windows = 0;
    std::string Caption;
    std::vector<std::string> Lines;
    bool OwnedByBrowser = false;
};

TEST_F(Inspection, ViewPropInfoShowsTheReportUnderTheObjectsRunTimeClassName)
{
    struct TCase {
        const char* Name;
        // The path of the node to click; an empty one stands for the root node.
        std::vector<std::string> Node;
        const char* Row;
        const char* Caption;
        const char* Kind;
    };
    const TCase cases[] = {
        // Name is declared by TComponent; the caption names the object's own class.
        {"a property of an ancestor", {}, "Name", "TInspectDeep::Name", "LString"},
        {"a class-typed property", {}, "Mid", "TInspectDeep::Mid", "Class"},
        // A group node: the report is the group's parent object's.
        {"under a group node", {"Components"}, "Note", "TInspectDeep::Note", "LString"},
    };
    // The same address is expected in each case, because the root node and its Components group
    // both report on Root. The cast gives %p the void pointer it requires.
    const std::string address = Format("%p", static_cast<const void*>(Root.get()));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Click(Path(c.Node));
        Click(Row(c.Row));
        TInfoSeen seen;
        TModalAnswer answer([&](TCustomForm& form) {
            auto* window = dynamic_cast<TForm2*>(&form);
            if (!window) return form.Close();
            seen.Caption = window->GetText();
            const TStrings& lines = *window->Memo1->Lines();
            for (int i = 0; i < lines.Count(); ++i) seen.Lines.push_back(lines.Strings(i));
            seen.OwnedByBrowser = window->Owner() == View.get() && OwnedOf<TForm2>(*View).size() == 1;
            // Comparing addresses works because c is a reference into the array. Just the first
            // case saves the picture, so later cases do not overwrite it.
            if (&c == &cases[0]) window->SaveImage(BROWSER_TEST_OUTPUT_DIR "/PropInfo.png");
            PressKey(form, Qt::Key_Escape);
        });
        Choose(View->ViewPropInfo2);
        EXPECT_EQ(answer.Count(), 1);
        EXPECT_EQ(seen.Caption, c.Caption);
        // Guards the indexing below, where 8 is the last of nine lines.
        ASSERT_EQ(seen.Lines.size(), 9u);
        EXPECT_EQ(seen.Lines[0], std::string("\tKind = \t\t") + c.Kind);
        EXPECT_EQ(seen.Lines[1], std::string("\tName = \t\t") + c.Row);
        // For an empty line substr(0, 1) gives an empty string, so the check fails without
        // throwing.
        for (const std::string& line : seen.Lines) EXPECT_EQ(line.substr(0, 1), "\t");
        EXPECT_EQ(seen.Lines[8], "\tObject's Address = \t" + address);
        EXPECT_TRUE(seen.OwnedByBrowser);
        EXPECT_EQ(FormsOf<TForm2>(), 0) << "freed when it closes";
        EXPECT_TRUE(OwnedOf<TForm2>(*View).empty());
    }
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(Inspection, ThePropInfoWindowClosesWithEscAndWithEnterOnItsButton)
{
    Click(RootNode());
    Click(Row("Note"));
    struct TKeys {
        bool MemoHadTheFocus = false;
        bool OpenAfterEnterInTheMemo = false;
    } keys;
    {  // Esc from the memo.
        TModalAnswer esc([&](TCustomForm& form) {
            auto* window = dynamic_cast<TForm2*>(&form);
            // The cast result is tested first, so a form of another type records false instead of
            // dereferencing null.
            keys.MemoHadTheFocus = window && window->Memo1->Focused();
            PressKey(form, Qt::Key_Escape);
        });
        Choose(View->ViewPropInfo1);
        EXPECT_EQ(esc.Count(), 1);
        EXPECT_TRUE(keys.MemoHadTheFocus) << "the memo is first in the tab order";
        EXPECT_EQ(FormsOf<TForm2>(), 0);
    }
    {  // Enter: the memo wants its returns (as the class library's memo does
       // unless told otherwise), so Enter closes the window once the focus is
       // on its button.
        TModalAnswer enter([&](TCustomForm& form) {
            auto* window = dynamic_cast<TForm2*>(&form);
            if (!window) return form.Close();
            PressKey(form, Qt::Key_Return);
            // Read between the two Enter presses: a window still modal here shows that the first
            // one went to the memo and did not close it.
            keys.OpenAfterEnterInTheMemo = window->Modal();
            window->Button1->SetFocus();
            PressKey(form, Qt::Key_Return);
        });
        Click(Row("Note"));
        Choose(View->ViewPropInfo1);
        EXPECT_EQ(enter.Count(), 1);
        EXPECT_TRUE(keys.OpenAfterEnterInTheMemo);
        EXPECT_EQ(FormsOf<TForm2>(), 0);
    }
}

TEST_F(Inspection, TheHierarchyWindowClosesWithEsc)
{
    Click(RootNode());
    // Completes the pair of closing keys, as the chain test closes the same window with Enter.
    const TSeen seen = Hierarchy(View->Classhierarchy1, Qt::Key_Escape);
    EXPECT_EQ(seen.Windows, 1);
    EXPECT_EQ(FormsOf<TForm1>(), 0);
}

// ---------------------------------------------------------------------------
// About

struct TDeletions : TObject {
    int Count = 0;
    // Attached to the list's OnDeletion, it raises the count for each row removed, so a count of
    // zero means the rows were left alone.
    void Deleted(TObject*, TListItem*) { ++Count; }
};

TEST_F(Inspection, AboutOpensAMailOnlyFromTheAddressAndClosesWithEnterOrEsc)
{
    struct TSeen {
        bool OwnedByBrowser = false;
        // A nonzero start, so that the check for 0 passes only if the callback really stored a
        // count.
        std::size_t AfterLabel2 = 99;
        std::string Address;
    } seen;
    {
        TModalAnswer answer([&](TCustomForm& form) {
            auto* box = dynamic_cast<TAboutBox*>(&form);
            if (!box) return form.Close();
            seen.OwnedByBrowser = box->Owner() == View.get() && OwnedOf<TAboutBox>(*View).size() == 1;
            box->SaveImage(BROWSER_TEST_OUTPUT_DIR "/About.png");
            QTest::mouseDClick(box->Label2->Widget(), Qt::LeftButton);
            // Taken before the other double-clicks, so requests caused by Label2 can be told from
            // theirs.
            seen.AfterLabel2 = Prompts.Requests.size();
            seen.Address = box->Label3->GetText();
            QTest::mouseDClick(box->Label3->Widget(), Qt::LeftButton);
            QTest::mouseDClick(box->Copyright->Widget(), Qt::LeftButton);
            PressKey(form, Qt::Key_Return);
        });
        Choose(View->About1);
        EXPECT_EQ(answer.Count(), 1);
        EXPECT_TRUE(seen.OwnedByBrowser);
        EXPECT_EQ(seen.AfterLabel2, 0u) << "\"mailto:\" has no handler";
        ASSERT_EQ(Prompts.Requests.size(), 2u);
        for (const TPromptRequest& mail : Prompts.Requests) {
            EXPECT_EQ(mail.Kind, TPromptKind::Shell);
            EXPECT_EQ(mail.Text, "mailto:" + seen.Address);
            EXPECT_EQ(mail.Operation, "");
            EXPECT_EQ(mail.Parameters, "");
            EXPECT_EQ(mail.Directory, "");
            EXPECT_EQ(mail.ShowCmd, 1);
        }
        // Without this an empty label would pass, since "mailto:" plus nothing would still equal a
        // bare "mailto:".
        EXPECT_NE(seen.Address.find('@'), std::string::npos);
        EXPECT_EQ(FormsOf<TAboutBox>(), 0) << "freed when it closes";
    }
    {
        TModalAnswer esc([&](TCustomForm& form) { PressKey(form, Qt::Key_Escape); });
        Choose(View->About1);
        EXPECT_EQ(esc.Count(), 1);
        EXPECT_EQ(FormsOf<TAboutBox>(), 0);
    }
    EXPECT_TRUE(View->Visible()) << "Esc in the box is the box's, not the browser's Close";
}

TEST_F(Inspection, ComingBackFromAboutRepaintsTheListWithoutReloadingIt)
{
    Click(RootNode());
    Click(Row("Note"));
    // The item pointers identify the rows: a reload with equal texts would create new items. The
    // deletion count backs this up, as a new item could land at an old address.
    std::vector<const TListItem*> rows;
    for (int i = 0; i < View->ListView1->Items()->Count(); ++i) rows.push_back(View->ListView1->Items()->Item(i));
    TDeletions deletions;
    // Hooked up after the pane has been filled and the row selected, so those earlier changes are
    // not counted.
    View->ListView1->OnDeletion = MakeClosure<&TDeletions::Deleted>(&deletions);
    TPaintCounter paints;
    // Qt item views paint on their viewport, so the filter goes there and not on the list widget
    // itself.
    ListWidget().viewport()->installEventFilter(&paints);
    // Its destructor also runs when an ASSERT leaves the test early. Being declared after
    // deletions and paints, it is destroyed first, so neither the filter nor the handler outlives
    // its target.
    struct TRestore {
        std::function<void()> Undo;
        ~TRestore() { Undo(); }
    } restore{[&] {
        ListWidget().viewport()->removeEventFilter(&paints);
        View->ListView1->OnDeletion = {};
    }};

    TModalAnswer answer([&](TCustomForm& form) {
        // Reset while the box is still open, so that only paints from its closing onwards count.
        paints.Paints = 0;
        PressKey(form, Qt::Key_Escape);
    });
    Choose(View->About1);
    ASSERT_EQ(answer.Count(), 1);
    // The repaint follows the return to the browser, so the test waits for its window to become
    // active and then handles pending events before reading the counter.
    ASSERT_TRUE(QTest::qWaitForWindowActive(View->Widget()));
    QApplication::processEvents();
    EXPECT_GT(paints.Paints, 0);
    EXPECT_EQ(deletions.Count, 0);
    // Equal counts are required first, so the loop below does not ask for an item past the end.
    ASSERT_EQ(View->ListView1->Items()->Count(), int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(View->ListView1->Items()->Item(int(i)), rows[i]);
    EXPECT_EQ(View->ListView1->Selected(), Row("Note"));
}

}  // namespace
