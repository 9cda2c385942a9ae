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

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Texts = std::vector<std::string>;

// Records what the model checker reports (its category, qt.modeltest) while
// it lives; every other message goes on to the handler before it.
class TModelFaults {
public:
    // Qt hands back the handler it replaces, and Handle passes foreign messages on to it. Only one
    // recorder may live at a time: a second would take over Current, and its end would leave the
    // first one recording nothing.
    TModelFaults() : FPrevious(qInstallMessageHandler(&TModelFaults::Handle)) { Current = this; }
    ~TModelFaults()
    {
        // The old handler goes back first, so that no later message is sent to Handle once Current
        // is null.
        qInstallMessageHandler(FPrevious);
        Current = nullptr;
    }
    // A copy would put the old handler back a second time and clear Current while the first
    // recorder still lives.
    TModelFaults(const TModelFaults&) = delete;
    TModelFaults& operator=(const TModelFaults&) = delete;

    Texts Reports;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // The category may be null, and a string_view must not be built from a null pointer, so
        // that test comes first. The view compares the characters, not the addresses.
        if (Current && context.category && std::string_view(context.category) == "qt.modeltest") {
            Current->Reports.push_back(text.toStdString());
            return;
        }
        if (Current && Current->FPrevious) Current->FPrevious(type, context, text);
    }

    // Qt takes a plain function as its handler, with no pointer to an object, so the static Handle
    // finds its recorder through this.
    static inline TModelFaults* Current = nullptr;
    QtMessageHandler FPrevious;
};

// A checker in Warning mode over model: a fault is reported, not fatal, so
// that the test names it.
std::unique_ptr<QAbstractItemModelTester> CheckModel(QAbstractItemModel* model)
{
    // The tester runs its checks once on construction and again on the model's signals, for as
    // long as the caller keeps it. A recorder must therefore exist before this call to catch the
    // first reports.
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

// The model's tree in depth-first order, written as IndexOrder writes nodes.
void ModelOrder(const QAbstractItemModel& model, const QModelIndex& parent, int level, Texts& out)
{
    // Depth first: a node is written before its children, and the recursion ends at a node with no
    // rows.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex i = model.index(row, 0, parent);
        // One dot for each level, so the fixture's first branch reads "a", ".a1", ".a2", "..a2x".
        // A node at the wrong depth thus differs even when its text is right.
        out.push_back(std::string(std::size_t(level), '.') + i.data(Qt::EditRole).toString().toStdString());
        ModelOrder(model, i, level + 1, out);
    }
}

// A model that announces a row it never adds: the checker must see it.
class TLyingModel final : public QAbstractListModel {
public:
    // A valid parent has no rows, which keeps the list flat; the top level has two rows before and
    // after PretendInsert.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(index.row()) : QVariant();
    }
    void PretendInsert()
    {
        // Announces row 2 behind rows 0 and 1, so the checker expects 2 + 1 = 3 rows afterwards,
        // while rowCount still answers 2.
        beginInsertRows(QModelIndex(), 2, 2);
        endInsertRows();
    }
};

// Guards the other tests here: they pass when Reports is empty, which would prove nothing if the
// checker's messages never arrived.
TEST(ModelFaults, AFaultyModelIsReported)
{
    TModelFaults faults;
    TLyingModel model;
    const auto checker = CheckModel(&model);
    // Nothing may be reported before the false signal, or the reports expected below could come
    // from somewhere else.
    ASSERT_TRUE(faults.Reports.empty());
    model.PretendInsert();
    EXPECT_FALSE(faults.Reports.empty()) << "the checker's reports reach the recorder";
}

// --- Tree views ---

class TreeModelChecked : public testing::Test {
public:
    // The fixture's members are public because the scripts are lambdas outside the class and work
    // through them.
    std::unique_ptr<TForm> Form = MakeForm(300, 240);
    TTreeView* Tree = nullptr;
    TTreeNodes* Nodes = nullptr;
    // Declared before Checker, so it is made earlier and destroyed later, and is there for
    // whatever the checker reports.
    TModelFaults Faults;
    std::unique_ptr<QAbstractItemModelTester> Checker;

    void SetUp() override
    {
        Tree = new TTreeView(Form.get());
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 300, 200);
        Nodes = Tree->Items();
        ASSERT_TRUE(ShowActive(*Form));
        // The checker is attached while the tree is still empty, so the insertions that build the
        // starting tree are checked too.
        Checker = CheckModel(View().model());
        // The starting tree is a with a1 and a2, a2x below a2, then b with b1, and c: seven nodes
        // over three levels.
        TTreeNode* a = Nodes->Add(nullptr, "a");
        Nodes->AddChild(a, "a1");
        Nodes->AddChild(Nodes->AddChild(a, "a2"), "a2x");
        Nodes->AddChild(Nodes->Add(nullptr, "b"), "b1");
        Nodes->Add(nullptr, "c");
    }
    // The checker goes while the form, the view and its model still exist, so taking down the form
    // is not checked. If SetUp stopped early the pointer is null, and the reset does nothing.
    void TearDown() override { Checker.reset(); }

    QTreeView& View() const { return *qobject_cast<QTreeView*>(Tree->Widget()); }
    // Finds the first node in index order with exactly this text, letter case included. A missing
    // text throws instead of giving null, so a mistaken script fails with the name it looked for.
    TTreeNode* Node(const std::string& text) const
    {
        for (int i = 0; i < Nodes->Count(); ++i)
            if (Nodes->GetNodeFromIndex(i)->Text() == text) return Nodes->GetNodeFromIndex(i);
        throw std::logic_error("no node " + text);
    }
};

struct TTreeScript {
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    const char* Name;
    std::function<void(TreeModelChecked&)> Run;
};

class TreeModelScripts : public TreeModelChecked, public testing::WithParamInterface<TTreeScript> {};

TEST_P(TreeModelScripts, QtsCheckerFindsNoFaultAndTheModelEndsAsTheNodes)
{
    GetParam().Run(*this);
    RunLoop(10);  // the view lays out and asks the model in its turn
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the reports themselves.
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
                        // Add puts the new node at the end of a1's level, so a3 becomes the third
                        // child of a, not a child of a1.
                        t.Nodes->Add(t.Node("a1"), "a3");
                        // a2x has no children yet: this is the step from leaf to branch.
                        t.Nodes->AddChild(t.Node("a2x"), "a2x1");
                        t.Nodes->AddChild(nullptr, "d");
                        t.Node("a")->Expand(true);
                        t.Nodes->AddChild(t.Node("a2"), "a2y");
                    }},
        TTreeScript{"DeletesLeavesBranchesAndSeveralAtOnce",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        t.Nodes->Delete(t.Node("a1"));
                        t.Node("b1")->Delete();
                        // a2x lies below a2 and both are listed, so a2x must go once only, whether
                        // by itself or with its parent.
                        TTreeNode* several[] = {t.Node("a2x"), t.Node("c"), t.Node("a2")};
                        t.Nodes->Delete(several);
                        // a1 and a2 are already gone, so this asks a node without children to
                        // delete them. Only a is left after the next line.
                        t.Node("a")->DeleteChildren();
                        t.Nodes->Delete(t.Node("b"));
                    }},
        TTreeScript{"DeletesBelowBranchesQtNeverLaidOut",
                    [](TreeModelChecked& t) {
                        // Neither a nor b is expanded in this script, so the insertion and the
                        // deletions happen under closed branches.
                        t.Nodes->AddChild(t.Node("b1"), "b1x");
                        t.Nodes->Delete(t.Node("b1x"));
                        t.Node("a2")->DeleteChildren();
                    }},
        TTreeScript{"SortsByTextOnceAndAsTextsChange",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        t.Node("a1")->SetText("z1");
                        // "A" equals "a" when letter case is ignored, so the sort must keep the
                        // two in their old order: a, A, b.
                        t.Node("c")->SetText("A");
                        t.Tree->AlphaSort(true);
                        t.Tree->SetSortType(stText);
                        // With text sorting on, the new node goes to its place between a2 and z1,
                        // not to the end.
                        t.Nodes->AddChild(t.Node("a"), "m");
                        // b moves from last to first among the top-level nodes. It has to be
                        // renamed before z1 takes the text "b", since Node looks nodes up by text.
                        t.Node("b")->SetText("0");
                        t.Node("z1")->SetText("b");
                        t.Node("a")->AlphaSort(false);
                    }},
        TTreeScript{"SortsInsideAnUpdate",
                    [](TreeModelChecked& t) {
                        t.Tree->SetSortType(stText);
                        // The bracket closes when the lambda returns, so the view's turn in the
                        // test comes after the update has ended.
                        const TTreeNodes::TUpdate update(*t.Nodes);
                        t.Nodes->AddChild(nullptr, "B");
                        t.Node("a2")->SetText("0");
                        t.Node("c")->Delete();
                    }},
        TTreeScript{"ClearsAndFillsAgain",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        t.Nodes->Clear();
                        t.Nodes->AddChild(t.Nodes->Add(nullptr, "x"), "x1");
                        t.Nodes->Clear();
                        t.Nodes->Add(nullptr, "y");
                    }},
        TTreeScript{"NestedUpdatesWithEveryKindOfChange",
                    [](TreeModelChecked& t) {
                        t.Node("a")->Expand(true);
                        t.Nodes->BeginUpdate();
                        t.Nodes->AddChild(t.Node("b"), "b2");
                        {
                            // When the inner bracket closes the outer one is still open, so the
                            // changes up to the first EndUpdate remain inside an update.
                            const TTreeNodes::TUpdate inner(*t.Nodes);
                            t.Node("a1")->Delete();
                            t.Node("c")->SetText("c!");
                            t.Tree->AlphaSort(true);
                        }
                        // Removes everything changed so far in the same update; what must show at
                        // the end is n, n1 and the n1a added after it.
                        t.Nodes->Clear();
                        t.Nodes->AddChild(t.Nodes->Add(nullptr, "n"), "n1");
                        t.Nodes->EndUpdate();
                        t.Nodes->EndUpdate();  // one too many: does nothing
                        t.Nodes->AddChild(t.Node("n1"), "n1a");
                    }},
        TTreeScript{"AnUpdateLeftByAnException",
                    [](TreeModelChecked& t) {
                        try {
                            // Unwinding closes the bracket before the handler is entered, so e1
                            // below is added outside any update.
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
                        t.Node("a")->Collapse(true);
                        // The collapse has just closed a and what lies below it; making the node
                        // visible expands its ancestors again.
                        t.Node("renamed")->MakeVisible();
                        t.Tree->SetSelected(t.Node("b1"));
                        // b is the parent of the selected node, so the selection is lost together
                        // with the branch.
                        t.Node("b")->Delete();
                    }}),
    [](const testing::TestParamInfo<TTreeScript>& info) { return std::string(info.param.Name); });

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
        // Attached before there are columns or rows, so that adding both is checked.
        Checker = CheckModel(View().model());
        for (const char* caption : {"Name", "Value"}) List->Columns()->Add()->SetCaption(caption);
        for (const char* caption : {"row 0", "row 1", "row 2"}) {
            TListItem* item = Items->Add();
            item->SetCaption(caption);
            // The sub-item belongs to the second column; the caption fills the first.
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

class ListModelScripts : public ListModelChecked, public testing::WithParamInterface<TListScript> {};

TEST_P(ListModelScripts, QtsCheckerFindsNoFaultAndTheModelEndsAsTheRows)
{
    GetParam().Run(*this);
    RunLoop(10);
    EXPECT_EQ(Faults.Reports, Texts{});
    const QAbstractItemModel& model = *View().model();
    // The columns are compared by number only, and the rows below by their captions in column 0.
    // Sub-items are left to the checker.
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
                                    t.Items->Delete(0);
                                    // Indexes shift after each deletion: rows 1, 2 and 3 are left,
                                    // so this takes "row 2" from the middle. The next line takes
                                    // "row 3", and the list ends as "row 1", "row 4".
                                    t.Items->Delete(1);
                                    t.Items->Item(t.Items->Count() - 1)->Delete();
                                    t.Items->Add()->SetCaption("row 4");
                                }},
                    TListScript{"CaptionsSubItemsAndPictures",
                                [](ListModelChecked& t) {
                                    t.Items->Item(1)->SetCaption("renamed");
                                    // A second sub-item, while the two columns have room for the
                                    // caption and one sub-item.
                                    t.Items->Item(0)->SubItems()->Add("more");
                                    t.Items->Item(2)->SubItems()->Clear();
                                    t.Items->Item(2)->SetImageIndex(4);
                                    t.List->SetSelected(t.Items->Item(1));
                                }},
                    TListScript{"ClearsAndFillsAgain",
                                [](ListModelChecked& t) {
                                    t.List->SetSelected(t.Items->Item(2));
                                    t.Items->Clear();
                                    // Clears a list that is already empty, which must not send
                                    // signals that disagree with the model.
                                    t.Items->Clear();
                                    t.Items->Add()->SetCaption("again");
                                }},
                    TListScript{"ColumnsComeAndGo",
                                [](ListModelChecked& t) {
                                    t.List->Columns()->Add()->SetCaption("Type");
                                    t.List->Columns()->Items(0)->SetCaption("Title");
                                    // Takes out "Value" from between "Title" and "Type"; the
                                    // insertion below then makes "First" the column at index 0.
                                    t.List->Columns()->Delete(1);
                                    static_cast<TListColumn*>(t.List->Columns()->Insert(0))->SetCaption("First");
                                    // The three rows stay while there is no column at all, and the
                                    // column added next must show their captions again.
                                    t.List->Columns()->Clear();
                                    t.List->Columns()->Add()->SetCaption("Only");
                                }},
                    TListScript{"NestedUpdatesWithEveryKindOfChange",
                                [](ListModelChecked& t) {
                                    t.Items->BeginUpdate();
                                    t.Items->Add()->SetCaption("row 3");
                                    {
                                        const TListItems::TUpdate inner(*t.Items);
                                        t.Items->Delete(0);
                                        // "row 0" has just been deleted, so index 0 now names "row
                                        // 1".
                                        t.Items->Item(0)->SetCaption("first");
                                        // A column changes inside the bracket of the rows. It
                                        // outlives the Clear below, so the list ends with three
                                        // columns and the rows "new" and "after".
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
                                        const TListItems::TUpdate update(*t.Items);
                                        t.Items->Delete(1);
                                        t.Items->Add()->SetCaption("row 3");
                                        throw std::runtime_error("left");
                                    } catch (const std::runtime_error&) {
                                    }
                                    // Runs after the exception has closed the update: "row 0"
                                    // goes, leaving "row 2" and "row 3".
                                    t.Items->Delete(0);
                                }}),
    [](const testing::TestParamInfo<TListScript>& info) { return std::string(info.param.Name); });

} // namespace
