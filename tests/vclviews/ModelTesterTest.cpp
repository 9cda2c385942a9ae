// Qt's own model checker over the tree and list views' item models while
// scripts insert, delete, sort, clear and bracket updates: every signal the
// models send must agree with what they answer before and after it, and the
// model must end as the nodes or rows are.
#include "ViewsTest.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace {

using Texts = std::vector<std::string>;

// Records what the model checker reports (its category, qt.modeltest) while
// it lives; every other message goes on to the handler before it.
class TModelFaults {
public:
    // Qt returns the handler it replaces, which is kept to pass other messages on and to put back
    // at the end. Current holds one recorder, so two must not live at the same time.
    TModelFaults() : FPrevious(qInstallMessageHandler(&TModelFaults::Handle)) { Current = this; }
    // The old handler goes back first, so that no message reaches Handle after Current is cleared.
    ~TModelFaults()
    {
        qInstallMessageHandler(FPrevious);
        Current = nullptr;
    }
    // A copy's destructor would put the old handler back and clear Current while the original was
    // still recording.
    TModelFaults(const TModelFaults&) = delete;
    TModelFaults& operator=(const TModelFaults&) = delete;

    Texts Reports;

private:
    // Static because Qt takes a plain function pointer with no place for an object; Current leads
    // back to the recorder.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // The category may be null, and a string_view must not be built from null, so that is
        // tested first. A recorded report stops here and does not reach the previous handler.
        if (Current && context.category && std::string_view(context.category) == "qt.modeltest") {
            Current->Reports.push_back(text.toStdString());
            return;
        }
        if (Current && Current->FPrevious) Current->FPrevious(type, context, text);
    }

    static inline TModelFaults* Current = nullptr;
    QtMessageHandler FPrevious;
};

// A checker in Warning mode over model: a fault is reported, not fatal, so
// that the test names it.
std::unique_ptr<QAbstractItemModelTester> CheckModel(QAbstractItemModel* model)
{
    // The tester examines the model as it is constructed and again on the model's signals. It does
    // not own the model.
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

// The model's tree in depth-first order, written as IndexOrder writes nodes.
void ModelOrder(const QAbstractItemModel& model, const QModelIndex& parent, int level, Texts& out)
{
    // An invalid parent stands for the root. Each level adds one dot, so the starting tree of the
    // tree tests gives "a", ".a1", ".a2", "..a2x", "b", ".b1", "c". Rows are appended to out,
    // which the caller passes in empty.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex i = model.index(row, 0, parent);
        out.push_back(std::string(std::size_t(level), '.') + i.data(Qt::EditRole).toString().toStdString());
        ModelOrder(model, i, level + 1, out);
    }
}

// A model that announces a row it never adds: the checker must see it.
class TLyingModel final : public QAbstractListModel {
public:
    // A flat list: the two rows hang below the root, and a valid parent has none.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(index.row()) : QVariant();
    }
    void PretendInsert()
    {
        // Announces one new row at position 2, which should make three rows, while rowCount() goes
        // on answering 2.
        beginInsertRows(QModelIndex(), 2, 2);
        endInsertRows();
    }
};

// The control for all the tests below: they expect an empty Reports, which proves something only
// if a real fault does arrive there.
TEST(ModelFaults, AFaultyModelIsReported)
{
    // Declared before the model and the checker, so it outlives both and catches whatever they
    // report.
    TModelFaults faults;
    TLyingModel model;
    const auto checker = CheckModel(&model);
    // The model is consistent until it pretends, so the reports checked at the end can come only
    // from the false insertion.
    ASSERT_TRUE(faults.Reports.empty());
    model.PretendInsert();
    EXPECT_FALSE(faults.Reports.empty()) << "the checker's reports reach the recorder";
}

// --- Tree views ---

class TreeModelChecked : public testing::Test {
public:
    // The members are public because the scripts are lambdas outside the class that work on a
    // fixture passed by reference.
    std::unique_ptr<TForm> Form = MakeForm(300, 240);
    TTreeView* Tree = nullptr;
    TTreeNodes* Nodes = nullptr;
    TModelFaults Faults;
    std::unique_ptr<QAbstractItemModelTester> Checker;

    void SetUp() override
    {
        Tree = new TTreeView(Form.get());
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 300, 200);
        Nodes = Tree->Items();
        ASSERT_TRUE(ShowActive(*Form));
        // Attached while the tree is still empty, so the insertions that build the starting tree
        // are checked too.
        Checker = CheckModel(View().model());
        TTreeNode* a = Nodes->Add(nullptr, "a");
        Nodes->AddChild(a, "a1");
        // The inner call returns the new a2, which becomes the parent of a2x. The tree is a with
        // a1 and a2, a2x below a2, b with b1, and c.
        Nodes->AddChild(Nodes->AddChild(a, "a2"), "a2x");
        Nodes->AddChild(Nodes->Add(nullptr, "b"), "b1");
        Nodes->Add(nullptr, "c");
    }
    // The checker goes before the form and the view, so the models being taken down are no longer
    // examined.
    void TearDown() override { Checker.reset(); }

    QTreeView& View() const { return *qobject_cast<QTreeView*>(Tree->Widget()); }
    // Searches in index order and returns the first match. A missing name throws, so a script with
    // a wrong name fails its test instead of passing a null node on. After a SetText a node is
    // found only by its new text.
    TTreeNode* Node(const std::string& text) const
    {
        for (int i = 0; i < Nodes->Count(); ++i)
            if (Nodes->GetNodeFromIndex(i)->Text() == text) return Nodes->GetNodeFromIndex(i);
        throw std::logic_error("no node " + text);
    }
};

// One named series of changes. Each starts from the tree built in SetUp, and its name becomes part
// of the test's name.
struct TTreeScript {
    const char* Name;
    std::function<void(TreeModelChecked&)> Run;
};

class TreeModelScripts : public TreeModelChecked, public testing::WithParamInterface<TTreeScript> {};

// Checks two things: that no signal contradicted the model on the way, and that the model read
// through Qt's interface ends with the same nodes in the same order as Nodes.
TEST_P(TreeModelScripts, QtsCheckerFindsNoFaultAndTheModelEndsAsTheNodes)
{
    GetParam().Run(*this);
    RunLoop(10);  // the view lays out and asks the model in its turn
    EXPECT_EQ(Faults.Reports, Texts{});
    Texts shown;
    ModelOrder(*View().model(), QModelIndex(), 0, shown);
    EXPECT_EQ(shown, IndexOrder(*Nodes));
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, TreeModelScripts,
    testing::Values(
        TTreeScript{"InsertsAtEveryLevel",
                    [](TreeModelChecked& t) {
                        // Add puts the new node beside the one given, AddChild below it; with a
                        // null parent AddChild makes a top level node.
                        t.Nodes->Add(t.Node("a1"), "a3");
                        t.Nodes->AddChild(t.Node("a2x"), "a2x1");
                        t.Nodes->AddChild(nullptr, "d");
                        t.Node("a")->Expand(true);
                        // This one arrives below a branch that is already expanded, unlike those
                        // before it.
                        t.Nodes->AddChild(t.Node("a2"), "a2y");
                    }},
        TTreeScript{"DeletesLeavesBranchesAndSeveralAtOnce",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        t.Nodes->Delete(t.Node("a1"));
                        t.Node("b1")->Delete();
                        // a2x is listed along with its own parent a2, so the call must cope with a
                        // node that would also go with its ancestor.
                        TTreeNode* several[] = {t.Node("a2x"), t.Node("c"), t.Node("a2")};
                        t.Nodes->Delete(several);
                        // a1 and a2 are gone by now, so this asks a node without children to
                        // delete them.
                        t.Node("a")->DeleteChildren();
                        t.Nodes->Delete(t.Node("b"));
                    }},
        TTreeScript{"DeletesBelowBranchesQtNeverLaidOut",
                    [](TreeModelChecked& t) {
                        // No branch is expanded in this script, so these changes fall on rows the
                        // view does not show.
                        t.Nodes->AddChild(t.Node("b1"), "b1x");
                        t.Nodes->Delete(t.Node("b1x"));
                        t.Node("a2")->DeleteChildren();
                    }},
        TTreeScript{"SortsByTextOnceAndAsTextsChange",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        // Text order now differs from the order of adding: z1 belongs after a2.
                        t.Node("a1")->SetText("z1");
                        t.Node("c")->SetText("A");
                        t.Tree->AlphaSort(true);
                        t.Tree->SetSortType(stText);
                        // From here on the tree sorts by text, so a node's place depends on its
                        // text: m belongs between a2 and z1.
                        t.Nodes->AddChild(t.Node("a"), "m");
                        t.Node("b")->SetText("0");
                        // The top level b was renamed "0" one line earlier, so the name is free
                        // and later lookups stay unambiguous. In text order the children of a are
                        // now a2, b, m.
                        t.Node("z1")->SetText("b");
                        t.Node("a")->AlphaSort(false);
                    }},
        TTreeScript{"SortsInsideAnUpdate",
                    [](TreeModelChecked& t) {
                        t.Tree->SetSortType(stText);
                        // Lives until the script returns, so the insertion, the new text and the
                        // deletion all fall into one update. Node() has to find nodes while it is
                        // open.
                        const TTreeNodes::TUpdate update(*t.Nodes);
                        t.Nodes->AddChild(nullptr, "B");
                        t.Node("a2")->SetText("0");
                        t.Node("c")->Delete();
                    }},
        TTreeScript{"ClearsAndFillsAgain",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        // Clears a tree with an expanded branch, then fills and clears it again,
                        // so that nothing left from the old nodes may disturb the new ones.
                        t.Nodes->Clear();
                        t.Nodes->AddChild(t.Nodes->Add(nullptr, "x"), "x1");
                        t.Nodes->Clear();
                        t.Nodes->Add(nullptr, "y");
                    }},
        TTreeScript{"NestedUpdatesWithEveryKindOfChange",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        // The outer update stays open when the inner one ends below, so Clear and
                        // the refill still belong to it. Of all the changes inside, only n and n1
                        // are left to show.
                        t.Nodes->BeginUpdate();
                        t.Nodes->AddChild(t.Node("b"), "b2");
                        {
                            const TTreeNodes::TUpdate inner(*t.Nodes);
                            t.Node("a1")->Delete();
                            t.Node("c")->SetText("c!");
                            t.Tree->AlphaSort(true);
                        }
                        t.Nodes->Clear();
                        t.Nodes->AddChild(t.Nodes->Add(nullptr, "n"), "n1");
                        t.Nodes->EndUpdate();
                        t.Nodes->EndUpdate();  // one too many: does nothing
                        // A change outside any update, made after the surplus EndUpdate, must
                        // still reach the model properly.
                        t.Nodes->AddChild(t.Node("n1"), "n1a");
                    }},
        TTreeScript{"AnUpdateLeftByAnException",
                    [](TreeModelChecked& t) {
                        try {
                            // Leaving the block by the exception destroys update and so ends the
                            // bracket before the handler is entered. The insertion below e then
                            // happens outside an update and must reach the model.
                            const TTreeNodes::TUpdate update(*t.Nodes);
                            t.Node("a")->Delete();
                            t.Nodes->Add(nullptr, "e");
                            throw std::runtime_error("left");
                        } catch (const std::runtime_error&) {
                        }
                        t.Nodes->AddChild(t.Node("e"), "e1");
                    }},
        TTreeScript{"TextsPicturesAndExpansion",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        t.Node("a2x")->SetText("renamed");
                        t.Node("b1")->SetImageIndex(3);
                        // Collapsing every level first gives MakeVisible work to do: the renamed
                        // node lies two levels down, below a and a2.
                        t.Node("a")->Collapse(true);
                        t.Node("renamed")->MakeVisible();
                        t.Tree->SetSelected(t.Node("b1"));
                        // The selected node goes along with its parent, not by a deletion of its
                        // own.
                        t.Node("b")->Delete();
                    }}),
    [](const testing::TestParamInfo<TTreeScript>& info) { return std::string(info.param.Name); });

// --- Many nodes deleted at once ---

// Tops p0 .. p5, each with children pN_0 .. pN_7, and pN_1 with pN_1a and
// pN_1b below it. A node's name starts with the names of its ancestors.
void AddDeletionTree(TTreeNodes& nodes)
{
    // Each top brings 1 + 8 + 2 = 11 nodes, 66 in all. The numbers stay single digits, so that a
    // name is the start of another only if its node is an ancestor; with a p10, p1 would seem to
    // be one.
    for (int p = 0; p < 6; ++p) {
        const std::string top = "p" + std::to_string(p);
        TTreeNode* parent = nodes.Add(nullptr, top);
        for (int c = 0; c < 8; ++c) {
            TTreeNode* child = nodes.AddChild(parent, top + "_" + std::to_string(c));
            if (c == 1)
                for (const char* g : {"a", "b"}) nodes.AddChild(child, child->Text() + g);
        }
    }
}

// Does for any tree what the fixture's Node() does for its own; the reference tree needs it.
TTreeNode* Named(const TTreeNodes& nodes, const std::string& text)
{
    for (int i = 0; i < nodes.Count(); ++i)
        if (nodes.GetNodeFromIndex(i)->Text() == text) return nodes.GetNodeFromIndex(i);
    throw std::logic_error("no node " + text);
}

// The nodes to delete in one call and the node selected beforehand, which in some cases is among
// them or below one of them.
struct TDeletionCase {
    const char* Name;
    Texts Doomed;  // given in this order, repeats included
    const char* Selected;
};

// With OnDeletion handled, and without: the deletion then walks no node
// before the change.
class ManyDeletedAtOnce : public TreeModelChecked,
                          public testing::WithParamInterface<std::tuple<TDeletionCase, bool>> {
public:
    const TDeletionCase& Case() const { return std::get<0>(GetParam()); }
    // The second half of the parameter: whether OnDeletion is handled in this run.
    bool Told() const { return std::get<1>(GetParam()); }
    // Destroyed before the base's Form and with it the tree whose handler points here. That works
    // because a tree view that is itself destroyed does not call OnDeletion.
    TTreeEvents Events;
    // The same tree, its nodes deleted one at a time.
    TTreeView Reference{nullptr};
    TTreeEvents ReferenceEvents;

    void SetUp() override
    {
        TreeModelChecked::SetUp();
        // The base's small tree makes way for the larger one; the checker stays attached and
        // follows this too.
        Nodes->Clear();
        AddDeletionTree(*Nodes);
        AddDeletionTree(*Reference.Items());
        // Both trees get the same expansion and selection, so that any difference at the end comes
        // from the way the nodes were deleted.
        for (TTreeView* tree : {Tree, &Reference}) {
            for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->getNextSibling()) n->Expand(true);
            Named(*tree->Items(), "p5")->Collapse(true);  // below it Qt never looks
            tree->SetSelected(Named(*tree->Items(), Case().Selected));
        }
        // Set only after the Clear and the filling above, so that the lists hold nothing but the
        // deletions under test.
        if (Told()) {
            Tree->OnDeletion = MakeClosure<&TTreeEvents::Deletion>(&Events);
            Reference.OnDeletion = MakeClosure<&TTreeEvents::Deletion>(&ReferenceEvents);
        }
        // Lets the view lay out its rows before the deletion.
        RunLoop(10);
    }
};

// Runs the same deletions twice, in one call on the checked tree and one by one on the reference,
// and compares nodes, model, selection and notices. After that it compares the view's expansion
// and selection with the nodes.
TEST_P(ManyDeletedAtOnce, EndsAsOneByOneWithQtsCheckerContentAndTheViewsStateKept)
{
    std::vector<TTreeNode*> doomed;
    // All pointers are looked up before anything is deleted; a name given twice puts the same
    // pointer in twice.
    for (const std::string& text : Case().Doomed) doomed.push_back(Named(*Nodes, text));
    Nodes->Delete(doomed);
    TTreeNodes& reference = *Reference.Items();
    // Ids instead of pointers, because a node may already be gone when its turn comes, and its
    // pointer would dangle. With p1_1a, p1, p1_1, p1_1a the second deletion takes p1_1 along, so
    // the last two ids find no node and are skipped.
    std::vector<std::uint64_t> ids;
    for (const std::string& text : Case().Doomed) ids.push_back(Named(reference, text)->ItemId());
    for (const std::uint64_t id : ids)
        if (TTreeNode* n = reference.GetNode(id)) reference.Delete(n);
    RunLoop(10);

    EXPECT_EQ(Faults.Reports, Texts{});
    EXPECT_EQ(IndexOrder(*Nodes), IndexOrder(reference));
    EXPECT_EQ(Nodes->Count(), reference.Count());
    Texts shown;
    ModelOrder(*View().model(), QModelIndex(), 0, shown);
    EXPECT_EQ(shown, IndexOrder(*Nodes));
    // Gives a missing selection a text of its own, so that two trees with nothing selected compare
    // equal.
    const auto textOf = [](const TTreeNode* n) { return n ? n->Text() : AnsiString("(none)"); };
    EXPECT_EQ(textOf(Tree->Selected()), textOf(Reference.Selected()));

    // Every node told once, each after the nodes below it.
    Texts told = Events.Deleted;
    // Compares each notice with all later ones. A later name that starts with an earlier one is a
    // node told after its ancestor, or the same node told twice, since a string starts with
    // itself.
    for (std::size_t i = 0; i < told.size(); ++i)
        for (std::size_t j = i + 1; j < told.size(); ++j)
            EXPECT_FALSE(told[j].starts_with(told[i])) << told[j] << " after " << told[i];
    Texts expected = ReferenceEvents.Deleted;
    // Sorted only after the check of the order. The two ways may visit separate branches in a
    // different order, so only the sets must agree. Without handlers both lists are empty.
    std::sort(told.begin(), told.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);

    // What stands is expanded in the view as in the nodes, and the view
    // shows the selection.
    for (int i = 0; i < Nodes->Count(); ++i) {
        const TTreeNode* n = Nodes->GetNodeFromIndex(i);
        std::vector<int> rows;
        bool shown = true;
        // Climbs from the node to its top, noting the row at each level. A collapsed ancestor
        // hides the node, while its own state does not count.
        for (const TTreeNode* a = n; a; a = a->Parent()) {
            rows.push_back(a->Index());
            if (a != n && !a->Expanded()) shown = false;
        }
        // The view's state is compared only for nodes that can be seen; below a collapsed branch
        // it is left alone.
        if (!shown) continue;
        QModelIndex index;
        // The rows were noted from the bottom up, so they are read backwards to go down from the
        // root. For p2_1a in the full tree they are 0, 1, 2, and the walk takes row 2, then 1,
        // then 0.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) index = View().model()->index(*row, 0, index);
        EXPECT_EQ(View().isExpanded(index), n->Expanded()) << n->Text();
    }
    // The selection is asked of the view itself, because Tree->Selected() alone would not show
    // whether Qt's side followed.
    const QModelIndexList rows = View().selectionModel()->selectedRows();
    EXPECT_EQ(rows.isEmpty() ? std::string("(none)") : rows.first().data(Qt::EditRole).toString().toStdString(),
              textOf(Tree->Selected()));
}

// Eight sets of nodes, each run with and without a handler, make 16 tests. The last set empties
// the tree, selected node included.
INSTANTIATE_TEST_SUITE_P(
    Sets, ManyDeletedAtOnce,
    testing::Combine(testing::Values(
        TDeletionCase{"ScatteredSiblings", {"p0_6", "p0_1", "p0_3"}, "p0_3"},
        TDeletionCase{"AnAdjacentRun", {"p1_2", "p1_3", "p1_4", "p1_5", "p1_6"}, "p1_7"},
        TDeletionCase{"RunsUnderSeveralParentsAndTheTopLevel", {"p0_0", "p0_1", "p2_7", "p3_4", "p3_3", "p4"}, "p2_6"},
        TDeletionCase{"NestedAndRepeatedInAnyOrder", {"p1_1a", "p1", "p1_1", "p1_1a", "p2_1b", "p2_1"}, "p1_1b"},
        // The second sibling is out of the tree with the first before its
        // parent goes with their ancestor.
        TDeletionCase{"SiblingsGivenAroundTheirAncestor", {"p3_1a", "p3", "p3_1b", "p2_1a", "p2_1", "p2_1b"}, "p2_0"},
        TDeletionCase{"BelowABranchQtNeverLaidOut", {"p5_1a", "p5_2", "p5_3", "p4_7"}, "p4_6"},
        TDeletionCase{"ManyRuns", {"p0_0", "p0_2", "p0_4", "p0_6", "p1_0", "p1_2", "p1_4", "p1_6", "p2_0", "p2_2",
                                   "p2_4", "p2_6", "p3_0", "p3_2", "p3_4", "p3_6", "p4_1a", "p4_2", "p4_4"},
                      "p3_5"},
        TDeletionCase{"EveryTopLevelNode", {"p5", "p0", "p2", "p1", "p3", "p4"}, "p4_1a"}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<TDeletionCase, bool>>& info) {
        // Each set occurs twice, so the suffix keeps the test names distinct, as GoogleTest
        // requires.
        return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) ? "Told" : "Untold");
    });

// Adjacent rows Qt has seen go as one removal: the view keeps what it
// shows, where a new structure would make it lay everything out again.
TEST_F(TreeModelChecked, ARunOfSeenRowsGoesAsOneRemoval)
{
    TTreeNode* parent = Node("b");
    // Adds b2 to b31 beside b1, which makes 31 children. Child i is therefore named b followed by
    // i + 1.
    for (int i = 0; i < 30; ++i) Nodes->AddChild(parent, "b" + std::to_string(i + 2));
    parent->Expand(false);
    // The rows count as seen only once the view has laid them out, so this must come before the
    // deletion.
    RunLoop(10);
    // Created after the filling, so that they count only the signals of the deletion.
    QSignalSpy removed(View().model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(View().model(), &QAbstractItemModel::modelReset);
    std::vector<TTreeNode*> run;
    // Positions 5 to 24, which is 20 nodes in one unbroken run.
    for (int i = 5; i < 25; ++i) run.push_back(parent->Item(i));
    Nodes->Delete(run);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(removed.count(), 1);
    // The signal carries the parent, the first row and the last row, with the last included. Of 31
    // children, 31 - 20 = 11 remain.
    EXPECT_EQ(removed.first().at(1).toInt(), 5);
    EXPECT_EQ(removed.first().at(2).toInt(), 24);
    EXPECT_EQ(parent->Count(), 11);
    EXPECT_EQ(Faults.Reports, Texts{});
}

// --- List views ---

class ListModelChecked : public testing::Test {
public:
    std::unique_ptr<TForm> Form = MakeForm(400, 240);
    TListView* List = nullptr;
    TListItems* Items = nullptr;
    TModelFaults Faults;
    std::unique_ptr<QAbstractItemModelTester> Checker;

    void SetUp() override
    {
        List = new TListView(Form.get());
        List->SetParent(Form.get());
        List->SetBounds(0, 0, 400, 240);
        List->SetViewStyle(vsReport);
        Items = List->Items();
        ASSERT_TRUE(ShowActive(*Form));
        // Attached before the columns and rows exist, so that the checker follows both being
        // added.
        Checker = CheckModel(View().model());
        for (const char* caption : {"Name", "Value"}) List->Columns()->Add()->SetCaption(caption);
        for (const char* caption : {"row 0", "row 1", "row 2"}) {
            TListItem* item = Items->Add();
            item->SetCaption(caption);
            // The caption fills column 0; the first sub-item is the text for column 1.
            item->SubItems()->Add(std::string(caption) + " value");
        }
    }
    void TearDown() override { Checker.reset(); }

    QTableView& View() const { return *qobject_cast<QTableView*>(List->Widget()); }
};

struct TListScript {
    const char* Name;
    std::function<void(ListModelChecked&)> Run;
};

// Pairs the list fixture with a script as parameter, in the same way as the tree tests.
class ListModelScripts : public ListModelChecked, public testing::WithParamInterface<TListScript> {};

// Compares the number of columns and the captions in column 0 with the list's own. The other cells
// are left to the checker.
TEST_P(ListModelScripts, QtsCheckerFindsNoFaultAndTheModelEndsAsTheRows)
{
    GetParam().Run(*this);
    // Gives the view its turn to lay out and question the model before the reports are read.
    RunLoop(10);
    EXPECT_EQ(Faults.Reports, Texts{});
    const QAbstractItemModel& model = *View().model();
    EXPECT_EQ(model.columnCount(), List->Columns()->Count());
    Texts shown, rows;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.push_back(model.index(row, 0).data(Qt::EditRole).toString().toStdString());
    for (int i = 0; i < Items->Count(); ++i) rows.push_back(Items->Item(i)->Caption());
    EXPECT_EQ(shown, rows);
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, ListModelScripts,
    testing::Values(TListScript{"AddsAndDeletesFirstMiddleAndLast",
                                [](ListModelChecked& t) {
                                    t.Items->Add()->SetCaption("row 3");
                                    // Positions shift with each deletion. Rows 0 to 3 become 1, 2,
                                    // 3; Delete(1) then takes row 2, and the last item is row 3.
                                    // With the final addition the list ends as row 1, row 4.
                                    t.Items->Delete(0);
                                    t.Items->Delete(1);
                                    t.Items->Item(t.Items->Count() - 1)->Delete();
                                    t.Items->Add()->SetCaption("row 4");
                                }},
                    TListScript{"CaptionsSubItemsAndPictures",
                                [](ListModelChecked& t) {
                                    t.Items->Item(1)->SetCaption("renamed");
                                    // This row now has a caption and two sub-items for only two
                                    // columns, so one text has no column to stand in.
                                    t.Items->Item(0)->SubItems()->Add("more");
                                    // The opposite case: the second column is still there, but
                                    // this row has no text for it.
                                    t.Items->Item(2)->SubItems()->Clear();
                                    t.Items->Item(2)->SetImageIndex(4);
                                    t.List->SetSelected(t.Items->Item(1));
                                }},
                    TListScript{"ClearsAndFillsAgain",
                                [](ListModelChecked& t) {
                                    // Selected first, so that Clear has to remove the selected row
                                    // as well.
                                    t.List->SetSelected(t.Items->Item(2));
                                    t.Items->Clear();
                                    // Clearing a list that is already empty must not upset the
                                    // model either.
                                    t.Items->Clear();
                                    t.Items->Add()->SetCaption("again");
                                }},
                    TListScript{"ColumnsComeAndGo",
                                [](ListModelChecked& t) {
                                    t.List->Columns()->Add()->SetCaption("Type");
                                    t.List->Columns()->Items(0)->SetCaption("Title");
                                    // Takes out Value, the middle one of Title, Value and Type.
                                    t.List->Columns()->Delete(1);
                                    // Insert returns the collection's base item, so the cast is
                                    // needed to reach the caption.
                                    static_cast<TListColumn*>(t.List->Columns()->Insert(0))->SetCaption("First");
                                    // Leaves the three rows without any column for a moment; the
                                    // model must end with just the one added next.
                                    t.List->Columns()->Clear();
                                    t.List->Columns()->Add()->SetCaption("Only");
                                }},
                    TListScript{"NestedUpdatesWithEveryKindOfChange",
                                [](ListModelChecked& t) {
                                    t.Items->BeginUpdate();
                                    t.Items->Add()->SetCaption("row 3");
                                    {
                                        // Ends before the outer update does, so its end must not
                                        // close the bracket. The rows are then cleared all the
                                        // same, while the added column remains, making three.
                                        const TListItems::TUpdate inner(*t.Items);
                                        t.Items->Delete(0);
                                        t.Items->Item(0)->SetCaption("first");
                                        t.List->Columns()->Add()->SetCaption("Type");
                                    }
                                    t.Items->Clear();
                                    t.Items->Add()->SetCaption("new");
                                    t.Items->EndUpdate();
                                    t.Items->EndUpdate();  // one too many: does nothing
                                    t.Items->Add()->SetCaption("after");
                                }},
                    TListScript{"AnUpdateLeftByAnException",
                                [](ListModelChecked& t) {
                                    try {
                                        // The exception ends this update on its way out, with row
                                        // 0, row 2 and row 3 in the list.
                                        const TListItems::TUpdate update(*t.Items);
                                        t.Items->Delete(1);
                                        t.Items->Add()->SetCaption("row 3");
                                        throw std::runtime_error("left");
                                    } catch (const std::runtime_error&) {
                                    }
                                    // Made after the bracket was closed by the exception; it
                                    // leaves row 2 and row 3.
                                    t.Items->Delete(0);
                                }}),
    [](const testing::TestParamInfo<TListScript>& info) { return std::string(info.param.Name); });

} // namespace
