// The tree view with its window: selection and expansion kept in step with
// the Qt view both ways, OnChange, scrolling, and what Qt is told when.
#include "ViewsTest.h"

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Texts = std::vector<std::string>;

// A form with one tree, shown and focused before each test. A test acts on one side, TTreeView or
// the QTreeView behind it, and checks the other. The two are compared by position, through
// IndexOf, and Events keeps the nodes OnChange was run with.
class TreeViewWindow : public testing::Test {
public:
    // Declared before Form and so destroyed after it: an OnChange that runs while the form takes
    // the tree down still has its receiver.
    TTreeEvents Events;
    std::unique_ptr<TForm> Form = MakeForm(300, 240);
    // Not deleted here: the tree is created with the form as its owner, and Nodes is the tree's
    // own list.
    TTreeView* Tree = nullptr;
    TTreeNodes* Nodes = nullptr;

    void SetUp() override
    {
        Tree = new TTreeView(Form.get());
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 300, 200);
        Tree->OnChange = MakeClosure<&TTreeEvents::Change>(&Events);
        Nodes = Tree->Items();
        ASSERT_TRUE(ShowActive(*Form));
        // Comes after the form is shown and active, since the key tests need the focus to be real.
        Tree->SetFocus();
    }
    QTreeView& View() const { return *qobject_cast<QTreeView*>(Tree->Widget()); }
    // Works up to the top and builds the index on the way back: a2 gives index(1, 0, index(0, 0,
    // root)). A null node gives the invalid index, which Qt takes as the root. The result holds
    // positions, so ask again after nodes were added, deleted or sorted.
    QModelIndex IndexOf(const TTreeNode* node) const
    {
        if (!node) return {};
        return View().model()->index(node->Index(), 0, IndexOf(node->Parent()));
    }
    // The node the Qt view has selected, through the model.
    QModelIndex ViewSelection() const
    {
        const QModelIndexList rows = View().selectionModel()->selectedRows();
        // With nothing selected this is the invalid index, equal to IndexOf(nullptr), so the tests
        // need no special case for an empty selection.
        return rows.isEmpty() ? QModelIndex() : rows.first();
    }
    void Click(const TTreeNode* node)
    {
        // The rectangle is in the coordinates of the whole widget while the mouse event goes to
        // the viewport, hence the mapFrom below. A node under a collapsed parent has an empty
        // rectangle; the assertion then leaves Click but not the test that called it.
        const QRect r = ToQRect(node->DisplayRect(true));
        ASSERT_FALSE(r.isEmpty()) << node->Text() << " is not shown";
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().viewport()->mapFrom(&View(), r.center()));
    }
    void Key(Qt::Key key) { QTest::keyClick(View().viewport(), key); }
    // a{a1, a2}, b{b1}, c
    void AddSample()
    {
        // A null first argument puts the node at the top level. Counted through the whole tree the
        // order is a, a1, a2, b, b1, c, which is the order Node searches and the expansion tests
        // list.
        TTreeNode* a = Nodes->Add(nullptr, "a");
        Nodes->AddChild(a, "a1");
        Nodes->AddChild(a, "a2");
        Nodes->AddChild(Nodes->Add(nullptr, "b"), "b1");
        Nodes->Add(nullptr, "c");
    }
    // The first node with this text, or null. Texts must be unique to be found reliably. Tests
    // look nodes up again after a change instead of keeping pointers, which a deletion would leave
    // dangling.
    TTreeNode* Node(const std::string& text) const
    {
        for (int i = 0; i < Nodes->Count(); ++i)
            if (Nodes->GetNodeFromIndex(i)->Text() == text) return Nodes->GetNodeFromIndex(i);
        return nullptr;
    }
};

struct TSelectionCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* Name;
    const char* Before;  // selected first, or none
    // Gets the running fixture, because the nodes do not exist yet when the table of cases is
    // built; the other fields name nodes by text for the same reason.
    std::function<void(TreeViewWindow&)> Action;
    const char* After;  // the selection afterwards, or none
};

class TreeViewSelection : public TreeViewWindow, public testing::WithParamInterface<TSelectionCase> {};

// However the selection changes, OnChange runs once with the new selection,
// and the Qt view shows the platform's selection.
TEST_P(TreeViewSelection, OnChangeRunsOnceAndTheViewFollows)
{
    const TSelectionCase& c = GetParam();
    AddSample();
    // Makes a1 and a2 visible. Without it the click on a2 would find no rectangle, and Key_Down
    // from a1 would not have a2 as the next row.
    Nodes->GetFirstNode()->Expand(false);
    if (c.Before) Tree->SetSelected(Node(c.Before));
    // Selecting the starting node has run OnChange already; from here on the action alone is
    // counted.
    Events.Changes.clear();

    c.Action(*this);

    // Looked up after the action, as the action may have deleted nodes. In the delete cases null
    // is expected: the selection does not move on to a neighbour.
    TTreeNode* after = c.After ? Node(c.After) : nullptr;
    EXPECT_EQ(Tree->Selected(), after);
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(Events.Changes.size(), 1u);
    EXPECT_EQ(Events.Changes[0], after);
    EXPECT_EQ(ViewSelection(), IndexOf(after));
    if (after) {
        EXPECT_TRUE(after->Selected());
    }
}

// Covers mouse, keys, both setters and deletion. Selecting b1 is the case where the node lies
// below a collapsed parent, and DeleteAncestor removes the selected a2 along with a.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, TreeViewSelection,
    testing::Values(TSelectionCase{"Click", nullptr, [](TreeViewWindow& t) { t.Click(t.Node("a2")); }, "a2"},
                    TSelectionCase{"KeyDown", "a1", [](TreeViewWindow& t) { t.Key(Qt::Key_Down); }, "a2"},
                    TSelectionCase{"KeyHome", "c", [](TreeViewWindow& t) { t.Key(Qt::Key_Home); }, "a"},
                    TSelectionCase{"SetSelected", "a", [](TreeViewWindow& t) { t.Tree->SetSelected(t.Node("c")); }, "c"},
                    TSelectionCase{"NodeSetSelected", nullptr,
                                   [](TreeViewWindow& t) { t.Node("b1")->SetSelected(true); }, "b1"},
                    TSelectionCase{"NodeDeselected", "b", [](TreeViewWindow& t) { t.Node("b")->SetSelected(false); },
                                   nullptr},
                    TSelectionCase{"DeleteSelected", "a2", [](TreeViewWindow& t) { t.Node("a2")->Delete(); }, nullptr},
                    TSelectionCase{"DeleteAncestor", "a2", [](TreeViewWindow& t) { t.Node("a")->Delete(); }, nullptr},
                    TSelectionCase{"ClearInsideUpdate", "b",
                                   [](TreeViewWindow& t) {
                                       // Ends the update when the lambda returns, so the checks
                                       // run with the view up to date and must find a single
                                       // OnChange, with null.
                                       TTreeNodes::TUpdate update(*t.Nodes);
                                       t.Nodes->Clear();
                                   },
                                   nullptr}),
    [](const testing::TestParamInfo<TSelectionCase>& info) { return std::string(info.param.Name); });

TEST_F(TreeViewWindow, SelectingTheSelectedNodeAgainChangesNothing)
{
    AddSample();
    Tree->SetSelected(Node("b"));
    Click(Node("b"));
    Node("b")->SetSelected(true);
    // The one call comes from the first SetSelected; the click and the node's own setter add none.
    EXPECT_EQ(Events.Changes.size(), 1u);
}

TEST_F(TreeViewWindow, ARightClickLeavesTheSelectionAlone)
{
    AddSample();
    Tree->SetSelected(Node("a"));
    const QRect r = ToQRect(Node("c")->DisplayRect(true));
    QTest::mouseClick(View().viewport(), Qt::RightButton, {}, View().viewport()->mapFrom(&View(), r.center()));
    EXPECT_EQ(Tree->Selected(), Node("a"));
    // Again from SetSelected alone: the right click neither moves the selection nor reports one.
    EXPECT_EQ(Events.Changes.size(), 1u);
}

TEST_F(TreeViewWindow, ExpansionGoesBothWays)
{
    AddSample();
    TTreeNode* a = Node("a");
    a->Expand(false);
    EXPECT_TRUE(View().isExpanded(IndexOf(a)));

    // The arrow keys act on the current row, so b is selected first. Right opens it and Left
    // closes it again, which tests the way from the view to the nodes.
    Tree->SetSelected(Node("b"));
    Key(Qt::Key_Right);
    EXPECT_TRUE(Node("b")->Expanded()) << "expanded by the user";
    Key(Qt::Key_Left);
    EXPECT_FALSE(Node("b")->Expanded());

    a->Collapse(false);
    EXPECT_FALSE(View().isExpanded(IndexOf(a)));
    EXPECT_FALSE(Node("a1")->DisplayRect(true).Width() > 0) << "the children are hidden";
}

// After a reset of the model (an update that changed the structure) the
// view is told the expansions anew: whatever happened to the nodes before,
// it must end with exactly the expanded nodes among those it shows, and
// those below a collapsed parent show expanded once the parent opens.
struct TExpansionCase {
    const char* Name;
    std::function<void(TreeViewWindow&)> Before;
    // In the order of the whole tree. It includes nodes expanded below a collapsed parent, such as
    // c1 while c is closed.
    Texts Expanded;  // afterwards, in the view as in the tree
};

class TreeViewExpansionAfterReset : public TreeViewWindow, public testing::WithParamInterface<TExpansionCase> {};

TEST_P(TreeViewExpansionAfterReset, TheViewShowsExactlyTheExpandedNodes)
{
    // a{a1, a2}, b{b1}, c{c1{c1a}}
    AddSample();
    Nodes->AddChild(Nodes->AddChild(Node("c"), "c1"), "c1a");
    // Lets the view lay out its rows first, so that the case acts on a view that already knows the
    // nodes.
    View().doItemsLayout();
    GetParam().Before(*this);
    {
        // The reset comes when this goes out of scope at the closing brace, before the walk below
        // reads the view.
        const TTreeNodes::TUpdate update(*Nodes);
        Nodes->Add(nullptr, "d");  // a new structure: the model resets
    }
    Texts inTree;
    for (int i = 0; i < Nodes->Count(); ++i) {
        const TTreeNode* node = Nodes->GetNodeFromIndex(i);
        bool shown = true;
        // One ancestor closed in the view is enough to make this false; c1a needs both c and c1
        // open. A top-level node has no ancestors and stays shown.
        for (const TTreeNode* p = node->Parent(); p; p = p->Parent()) shown = shown && View().isExpanded(IndexOf(p));
        // Taken from the nodes whether shown or not, while the comparison with the view below is
        // limited to shown nodes.
        if (node->Expanded()) inTree.push_back(node->Text());
        if (shown) {
            EXPECT_EQ(View().isExpanded(IndexOf(node)), node->Expanded()) << node->Text();
        }
    }
    EXPECT_EQ(inTree, GetParam().Expanded);
}

// A node expanded below a collapsed parent shows expanded once the user
// opens the parent, after a reset too.
TEST_F(TreeViewWindow, ANodeExpandedBelowACollapsedParentShowsExpandedWhenTheParentOpens)
{
    AddSample();
    Nodes->AddChild(Nodes->AddChild(Node("c"), "c1"), "c1a");
    // Leaves c itself closed, so the view cannot show this expansion until c opens.
    Node("c1")->Expand(false);
    {
        const TTreeNodes::TUpdate update(*Nodes);
        Nodes->Add(nullptr, "d");
    }
    EXPECT_FALSE(View().isExpanded(IndexOf(Node("c"))));
    // Goes through the Qt view, as a user's click would, so c must learn of it and c1 must be
    // opened in turn.
    View().expand(IndexOf(Node("c")));
    EXPECT_TRUE(Node("c")->Expanded());
    EXPECT_TRUE(View().isExpanded(IndexOf(Node("c1"))));
    // c1a has a width only if c and c1 are both open in the view.
    EXPECT_GT(Node("c1a")->DisplayRect(true).Width(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeViewExpansionAfterReset,
    testing::Values(
        TExpansionCase{"NothingExpanded", [](TreeViewWindow&) {}, {}},
        TExpansionCase{"BelowACollapsedParent", [](TreeViewWindow& t) { t.Node("c1")->Expand(false); }, {"c1"}},
        TExpansionCase{"CollapsedAgain",
                       [](TreeViewWindow& t) {
                           t.Node("a")->Expand(false);
                           t.Node("a")->Collapse(false);
                       },
                       {}},
        TExpansionCase{"ManyExpandedAndDeletedOrCollapsed",
                       [](TreeViewWindow& t) {
                           // Enough of them that the list of expanded nodes is pruned on the way.
                           for (int i = 0; i < 300; ++i) {
                               // Each round leaves behind an expanded node that is deleted and an
                               // a that is collapsed again, while b is expanded anew though
                               // already open. After 300 rounds b must be left, and listed once.
                               TTreeNode* x = t.Nodes->Add(nullptr, "x" + IntToStr(i));
                               t.Nodes->AddChild(x, "y");
                               x->Expand(false);
                               t.Node("a")->Expand(false);
                               t.Node("b")->Expand(false);
                               t.Node("a")->Collapse(false);
                               x->Delete();
                           }
                       },
                       {"b"}},
        TExpansionCase{"AWholeSubtree", [](TreeViewWindow& t) { t.Node("c")->Expand(true); }, {"c", "c1"}},
        TExpansionCase{"ByTheUser",
                       [](TreeViewWindow& t) {
                           t.Tree->SetSelected(t.Node("b"));
                           t.Key(Qt::Key_Right);
                       },
                       {"b"}},
        TExpansionCase{"ExpandedThenDeleted",
                       [](TreeViewWindow& t) {
                           t.Node("a")->Expand(false);
                           t.Node("c")->Expand(true);
                           // c1 is the only child of c. With it gone c has nothing to show and no
                           // longer counts as expanded, so the expected list is empty.
                           t.Node("c1")->Delete();
                           t.Node("a")->Delete();
                       },
                       {}},
        TExpansionCase{"ClearedAndMadeAgain",
                       [](TreeViewWindow& t) {
                           t.Node("a")->Expand(false);
                           // The new a has the text and position of the old, expanded one but must
                           // start collapsed.
                           t.Nodes->Clear();
                           t.AddSample();
                           t.Nodes->AddChild(t.Nodes->AddChild(t.Node("c"), "c1"), "c1a");
                           t.Node("b")->Expand(false);
                       },
                       {"b"}}),
    [](const testing::TestParamInfo<TExpansionCase>& info) { return std::string(info.param.Name); });

TEST_F(TreeViewWindow, MakeVisibleExpandsTheAncestorsAndScrollsToTheNode)
{
    {
        TTreeNodes::TUpdate update(*Nodes);
        // Builds 200 closed parents with one child each, far more rows than a tree 200 pixels high
        // can show.
        for (int i = 0; i < 200; ++i) Nodes->AddChild(Nodes->Add(nullptr, "top " + IntToStr(i)), "child " + IntToStr(i));
    }
    TTreeNode* deep = Node("child 150");
    // Starting at the top, the view cannot show row 150 unless MakeVisible really scrolls.
    ASSERT_EQ(View().verticalScrollBar()->value(), 0);

    deep->MakeVisible();

    EXPECT_TRUE(deep->Parent()->Expanded());
    EXPECT_TRUE(View().isExpanded(IndexOf(deep->Parent())));
    const QRect shown = ToQRect(deep->DisplayRect(false));
    // The viewport's geometry is relative to the view, as DisplayRect is, so the two can be
    // compared directly. The whole row must be inside, not just part of it.
    EXPECT_TRUE(View().viewport()->geometry().contains(shown)) << "scrolled into view";
    EXPECT_EQ(Events.Changes.size(), 0u) << "making visible selects nothing";
}

TEST_F(TreeViewWindow, InsideAnUpdateQtHearsNothingAndNothingRepaints)
{
    AddSample();
    QAbstractItemModel* model = View().model();
    int announcements = 0;
    // These four signals have the same signature and fit in one list; the other three differ and
    // are connected one by one.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
        QObject::connect(model, signal, [&] { ++announcements; });
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++announcements; });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, [&] { ++announcements; });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, [&] { ++announcements; });

    Nodes->BeginUpdate();
    // The second bracket is there to show that the first EndUpdate below changes nothing for Qt.
    Nodes->BeginUpdate();
    // One change of each kind follows: a new child, a text, a picture, a deletion and a sort.
    Nodes->AddChild(Node("c"), "c1");
    Node("b1")->SetText("b1 renamed");
    Node("a")->SetImageIndex(3);
    Node("a2")->Delete();
    Tree->AlphaSort();
    Nodes->EndUpdate();
    EXPECT_EQ(announcements, 0) << "the brackets nest";
    EXPECT_FALSE(View().updatesEnabled());
    Nodes->EndUpdate();

    // Any number will do, since the test leaves open how the view is told. What counts is the
    // model afterwards: a, b and c on top, and c1 below c.
    EXPECT_GT(announcements, 0);
    EXPECT_TRUE(View().updatesEnabled());
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->rowCount(IndexOf(Node("c"))), 1);
    EXPECT_EQ(model->data(IndexOf(Node("b1 renamed"))).toString(), "b1 renamed");
}

TEST_F(TreeViewWindow, OutsideAnUpdateEachChangeReachesTheViewAtOnce)
{
    AddSample();
    View().doItemsLayout();  // the view has seen "c" as a leaf
    QAbstractItemModel* model = View().model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    TTreeNode* c1 = Nodes->AddChild(Node("c"), "c1");
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model->rowCount(IndexOf(Node("c"))), 1);
    c1->SetText("renamed");
    EXPECT_EQ(model->data(IndexOf(c1)).toString(), "renamed");
    Node("c")->Expand(false);
    EXPECT_TRUE(View().isExpanded(IndexOf(Node("c")))) << "a leaf that gained a child expands";
    EXPECT_GT(c1->DisplayRect(true).Width(), 0);
    Node("a")->Delete();
    // Deleting a takes a1 and a2 along, so b and c are the two rows left.
    EXPECT_EQ(model->rowCount(), 2);
}

// Deletions in a branch Qt never laid out are not announced to it; whatever
// it learns of that branch later is the branch as it is, and an index it
// keeps elsewhere stays right.
TEST_F(TreeViewWindow, DeletionsQtNeedNotHearOfLeaveItsViewRight)
{
    TTreeNode* deep = nullptr;
    {
        // Built as the browser builds: Qt hears of the new structure once.
        const TTreeNodes::TUpdate update(*Nodes);
        AddSample();
        deep = Nodes->AddChild(Nodes->AddChild(Node("c"), "c1"), "c1a");
        Nodes->AddChild(deep->Parent(), "c1b");
    }
    View().doItemsLayout();
    // b1 sits below b, which moves from row 1 to row 0 once a is deleted; the kept index must
    // follow that move.
    const QPersistentModelIndex kept(IndexOf(Node("b1")));
    QSignalSpy removed(View().model(), &QAbstractItemModel::rowsRemoved);

    Nodes->Delete(deep);  // below c1, which Qt has never seen
    // Mixes a node Qt has not seen with one it shows, so one call must announce a and pass over
    // c1b.
    TTreeNode* many[] = {Node("c1b"), Node("a")};
    Nodes->Delete(many);
    EXPECT_EQ(removed.count(), 1) << "only a, a row Qt shows, is announced";
    Node("c")->Expand(true);
    ASSERT_TRUE(Node("c1"));
    // Both children of c1 are gone by now, so Qt, which first meets c1 here, must find it a leaf.
    EXPECT_EQ(View().model()->rowCount(IndexOf(Node("c1"))), 0);
    EXPECT_EQ(View().model()->rowCount(), 2);
    EXPECT_EQ(kept.data().toString(), "b1");
}

TEST_F(TreeViewWindow, AnUpdateThatThrowsStillBringsTheViewUpToDate)
{
    AddSample();
    View().doItemsLayout();  // the view knows the rows as they are
    try {
        // Declared inside the try block, so unwinding ends the update before the handler is
        // entered and the checks see the finished state.
        TTreeNodes::TUpdate update(*Nodes);
        Nodes->Add(nullptr, "d");
        throw EAbort("the build failed half-way");
    } catch (const EAbort&) {
    }
    EXPECT_TRUE(View().updatesEnabled());
    EXPECT_EQ(View().model()->rowCount(), 4);
    EXPECT_GT(Node("d")->DisplayRect(true).Width(), 0) << "the view laid the new row out";
}

// Qt may keep an index across a change it has not heard of yet (inside an
// update): the index then finds no node instead of a freed one.
TEST_F(TreeViewWindow, AnIndexKeptByQtOutlivesItsNode)
{
    AddSample();
    const QPersistentModelIndex kept(IndexOf(Node("b1")));
    ASSERT_EQ(kept.data().toString(), "b1");
    // Stays open to the end of the test, so the checks run while Qt still has not heard of the
    // deletion.
    TTreeNodes::TUpdate update(*Nodes);
    // Deletes b1 with its parent, so both the node and the parent behind the kept index are gone.
    Node("b")->Delete();
    for (int i = 0; i < 50; ++i) Nodes->Add(nullptr, "new " + IntToStr(i));  // slots of the freed nodes are reused
    EXPECT_FALSE(kept.data().isValid());
    EXPECT_FALSE(kept.parent().isValid());
}

TEST_F(TreeViewWindow, ReadOnlyDecidesWhetherTextsCanBeEdited)
{
    AddSample();
    EXPECT_EQ(View().indentation(), 19) << "the class library's indent";
    Tree->SetIndent(25);
    EXPECT_EQ(View().indentation(), 25);
    // Can be kept for the whole test, as texts and flags change here but no rows do.
    const QModelIndex a = IndexOf(Node("a"));
    EXPECT_TRUE(View().model()->flags(a) & Qt::ItemIsEditable);
    ASSERT_TRUE(View().model()->setData(a, "edited"));
    EXPECT_EQ(Nodes->GetFirstNode()->Text(), "edited");

    Tree->SetReadOnly(true);
    EXPECT_FALSE(View().model()->flags(a) & Qt::ItemIsEditable);
    // The model itself must refuse, since setData can be called without asking for the flags
    // first.
    EXPECT_FALSE(View().model()->setData(a, "again"));
    EXPECT_EQ(View().editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(TreeViewWindow, GetNodeAtFindsTheNodeUnderAPoint)
{
    AddSample();
    const TRect r = Node("c")->DisplayRect(true);
    EXPECT_EQ(Tree->GetNodeAt(r.Left + 2, r.Top + 2), Node("c"));
    // Three closed rows do not reach the bottom of a tree 200 pixels high, so this point lies on
    // empty ground.
    EXPECT_EQ(Tree->GetNodeAt(r.Left + 2, Tree->Height() - 3), nullptr);
}

} // namespace
