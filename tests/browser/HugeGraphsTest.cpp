// The browser over graphs far larger than any form: an ownership chain
// 100,000 components deep, one owner of 100,000 components, and a chain of
// 100,000 held objects that closes into a cycle. The tree is built, looked
// up, shown, walked by keys, sorted, cleared and freed; none of it may run
// out of stack, under AddressSanitizer's larger frames too.
#include "BrowserTest.h"
#include "FixtureGraph.h"

#include "ClassBuilder.h"
#include "Prompts.h"

#include <QScrollBar>
#include <QTreeView>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Huge = 100'000;

// An object that is no component, holding the next one of a chain.
class THugeLink : public TPersistent {
    DECLARE_CLASS(THugeLink, TPersistent)
public:
    TObject* FNext = nullptr;
};

IMPLEMENT_CLASS(THugeLink, HugeGraphsTest) { p.Property("Next", &THugeLink::FNext); }

// A component holding the first link of a chain.
class THugeHolder : public TComponent {
    DECLARE_CLASS(THugeHolder, TComponent)
public:
    using TComponent::TComponent;
    TObject* FFirst = nullptr;
};

IMPLEMENT_CLASS(THugeHolder, HugeGraphsTest) { p.Property("First", &THugeHolder::FFirst); }

// A graph, what its tree must look like, and the object of its deepest
// node that stands for an object.
struct THugeGraph {
    virtual ~THugeGraph() = default;
    TComponent* Root = nullptr;
    const TObject* Deepest = nullptr;
    int NodeCount = 0;
    int DeepestLevel = 0;
    int TreeDepth = 0;  // the level of the deepest node of all
};

// Root owns C1, which owns C2, ... down to Cn; Cn's Partner is Root, so the
// deepest component ends in a reference node. Freed from the leaf up: the
// class library frees what a component owns from inside its destructor,
// one destructor inside the other, as deep as the chain.
struct TOwnershipChain : THugeGraph {
    std::vector<TFixtureThing*> Chain;
    explicit TOwnershipChain(int n)
    {
        Chain.push_back(Make<TFixtureThing>(nullptr, "Root"));
        for (int i = 1; i <= n; ++i) Chain.push_back(Make<TFixtureThing>(Chain.back(), ("C" + std::to_string(i)).c_str()));
        Chain.back()->FPartner = Chain.front();
        Root = Chain.front();
        Deepest = Chain.back();
        // The root, each component, a "Components" group per owner, the
        // leaf's "Objects" group and its reference to the root.
        NodeCount = 1 + n + n + 2;
        DeepestLevel = 2 * n;
        TreeDepth = 2 * n + 2;
    }
    ~TOwnershipChain() override
    {
        while (!Chain.empty()) {
            delete Chain.back();
            Chain.pop_back();
        }
    }
};

// Root owns S1 to Sn, in reverse text order of their names' numbers.
struct TSiblings : THugeGraph {
    std::unique_ptr<TFixtureThing> Owner{Make<TFixtureThing>(nullptr, "Root")};
    explicit TSiblings(int n)
    {
        TComponent* last = nullptr;
        for (int i = n; i >= 1; --i) last = Make<TFixtureThing>(Owner.get(), ("S" + std::to_string(i)).c_str());
        Root = Owner.get();
        Deepest = last;
        NodeCount = 1 + 1 + n;
        DeepestLevel = 2;
        TreeDepth = 2;
    }
};

// Root holds L1 in First; each link holds the next, and Ln holds L1 again,
// which closes the cycle: L1's second node is a leaf.
struct THeldChain : THugeGraph {
    std::unique_ptr<THugeHolder> Holder{Make<THugeHolder>(nullptr, "Root")};
    std::vector<THugeLink> Links;
    explicit THeldChain(int n) : Links(std::size_t(n))
    {
        for (int i = 0; i + 1 < n; ++i) Links[std::size_t(i)].FNext = &Links[std::size_t(i) + 1];
        Links.back().FNext = &Links.front();
        Holder->FFirst = &Links.front();
        Root = Holder.get();
        Deepest = &Links.back();
        // The root, each link with the "Objects" group above it, Ln's own
        // "Objects" group and L1 once more.
        NodeCount = 1 + 2 * n + 2;
        DeepestLevel = 2 * n;
        TreeDepth = 2 * n + 2;
    }
};

struct THugeCase {
    const char* Name;
    std::function<std::unique_ptr<THugeGraph>()> Build;
};

const std::vector<THugeCase> HugeCases{
    {"OwnershipChain", [] { return std::make_unique<TOwnershipChain>(Huge); }},
    {"Siblings", [] { return std::make_unique<TSiblings>(Huge); }},
    {"HeldChain", [] { return std::make_unique<THeldChain>(Huge); }},
};

// The deepest level of the tree, in one walk of the index order, where each
// node comes after its parent (Level of every node would walk up each time).
int TreeDepth(const TTreeNodes& nodes)
{
    std::unordered_map<const TTreeNode*, int> levels;
    int depth = 0;
    for (int i = 0; i < nodes.Count(); ++i) {
        const TTreeNode* n = nodes[i];
        const int level = n->Parent() ? levels.at(n->Parent()) + 1 : 0;
        levels.emplace(n, level);
        depth = std::max(depth, level);
    }
    return depth;
}

class HugeGraphs : public testing::TestWithParam<THugeCase> {
protected:
    // Each graph is built once for the suite's tests, which only read it.
    static std::map<std::string, std::unique_ptr<THugeGraph>>& Graphs()
    {
        static std::map<std::string, std::unique_ptr<THugeGraph>> graphs;
        return graphs;
    }
    static void TearDownTestSuite() { Graphs().clear(); }

    TPromptRecorder Prompts;
    THugeGraph* Graph = SharedGraph();
    std::unique_ptr<TPropsView> View = std::make_unique<TPropsView>(nullptr);

    ~HugeGraphs() override { View.reset(); }  // before the graph it shows

    static THugeGraph* SharedGraph()
    {
        auto& graph = Graphs()[GetParam().Name];
        if (!graph) graph = GetParam().Build();
        return graph.get();
    }

    TTreeNodes& Nodes() const { return *View->TreeView1->Items(); }
    QTreeView& TreeWidget() const { return *qobject_cast<QTreeView*>(View->TreeView1->Widget()); }

    // Shows the browser modelessly over the graph.
    void Open()
    {
        View->Show();
        View->ShowFor(Graph->Root);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View->Widget()));
    }
};

TEST_P(HugeGraphs, BuildTheWholeTreeWithOnlyTheRootExpanded)
{
    Open();
    EXPECT_TRUE(Prompts.Requests.empty()) << Prompts.Requests.front().Text;
    EXPECT_EQ(Nodes().Count(), Graph->NodeCount);
    EXPECT_EQ(TreeDepth(Nodes()), Graph->TreeDepth);
    ASSERT_EQ(View->RootNode, Nodes().GetFirstNode());
    EXPECT_EQ(View->RootNode->Data(), Graph->Root);

    TTreeNode* deepest = View->FindObjectNode(const_cast<TObject*>(Graph->Deepest));
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->Data(), Graph->Deepest);
    EXPECT_EQ(deepest->Level(), Graph->DeepestLevel);
    EXPECT_EQ(View->FindObjectNode(Graph->Root), View->RootNode) << "a reference to the root is never its node";

    int expanded = 0;
    for (int i = 0; i < Nodes().Count(); ++i) expanded += Nodes()[i]->Expanded() ? 1 : 0;
    EXPECT_EQ(expanded, 1);
    EXPECT_TRUE(View->RootNode->Expanded());
}

TEST_P(HugeGraphs, WalkDownByKeysAndScrollThroughTheShownRows)
{
    Open();
    View->TreeView1->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return TreeWidget().hasFocus(); }));
    View->TreeView1->SetSelected(View->RootNode);
    // Down goes to the next row, the first child of an expanded node; Right
    // expands a collapsed node: four levels down where the tree is that deep.
    QTest::keyClick(&TreeWidget(), Qt::Key_Down);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&TreeWidget(), Qt::Key_Right);
        QTest::keyClick(&TreeWidget(), Qt::Key_Down);
    }
    const TTreeNode* selected = View->TreeView1->Selected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Level(), std::min(4, Graph->DeepestLevel));
    for (const TTreeNode* n = selected->Parent(); n; n = n->Parent()) EXPECT_TRUE(n->Expanded()) << n->Text();

    QScrollBar* bar = TreeWidget().verticalScrollBar();
    bar->setValue(bar->maximum());
    QTest::keyClick(&TreeWidget(), Qt::Key_End);
    QTest::keyClick(&TreeWidget(), Qt::Key_Home);
    EXPECT_EQ(View->TreeView1->Selected(), View->RootNode);
    EXPECT_FALSE(TreeWidget().grab().isNull());
}

TEST_P(HugeGraphs, SortRebuildAndClearTheTree)
{
    Open();
    const int count = Nodes().Count();
    View->TreeView1->AlphaSort();
    EXPECT_EQ(Nodes().Count(), count);
    View->RebuildTree();
    EXPECT_EQ(Nodes().Count(), count);
    EXPECT_NE(View->FindObjectNode(const_cast<TObject*>(Graph->Deepest)), nullptr);
    Nodes().Clear();
    EXPECT_EQ(Nodes().Count(), 0);
    View->RebuildTree();
    EXPECT_EQ(Nodes().Count(), count);
    View.reset();  // the tree view goes with every node still in it
}

INSTANTIATE_TEST_SUITE_P(Graphs, HugeGraphs, testing::ValuesIn(HugeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Paths far deeper than Qt's view can lay out (its layout of an expanded
// path grows with the square of its length): a chain of 20,000 owners, each
// with its "Components" group, and a chain of 500,000 held objects, each
// with its "Objects" group, a million levels. The deepest node is selected,
// scrolled to and painted, reached by Goto Object from the link above it,
// left by Go back and by selecting the root, within a bounded stack and time.
struct TDeepCase {
    const char* Name;
    std::function<std::unique_ptr<THugeGraph>()> Build;
    bool Held;  // the node above the deepest one holds it in a property
};

class DeepPaths : public testing::TestWithParam<TDeepCase> {};

TEST_P(DeepPaths, TheDeepestNodeIsShownReachedAndLeft)
{
    TPromptRecorder prompts;
    const std::unique_ptr<THugeGraph> graph = GetParam().Build();
    TPropsView view(nullptr);
    view.Show();
    view.ShowFor(graph->Root);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.Widget()));
    auto& widget = *qobject_cast<QTreeView*>(view.TreeView1->Widget());
    const auto shown = [&](const TTreeNode* node) {
        const QRect r = widget.visualRect(widget.model()->index(node->Index(), 0, widget.currentIndex().parent()));
        return view.TreeView1->Selected() == node && r.isValid() && r.bottom() >= 0 &&
               r.top() < widget.viewport()->height() && r.left() >= 0 && r.left() < widget.viewport()->width();
    };

    TTreeNode* deepest = view.FindObjectNode(const_cast<TObject*>(graph->Deepest));
    ASSERT_NE(deepest, nullptr);
    ASSERT_EQ(deepest->Level(), graph->DeepestLevel);
    deepest->SetSelected(true);
    deepest->MakeVisible();
    EXPECT_TRUE(shown(deepest)) << "selected and scrolled into view";
    EXPECT_FALSE(widget.grab().isNull());

    // The node two levels up (the link, or the owner, above it) lists the
    // property that holds or the group that shows the deepest one.
    TTreeNode* above = deepest->Parent()->Parent();
    view.TreeView1->SetSelected(above);
    EXPECT_TRUE(shown(above));
    TListItem* row = nullptr;
    for (int i = 0; i < view.ListView1->Items()->Count(); ++i)
        if (view.ListView1->Items()->Item(i)->Data() == deepest) row = view.ListView1->Items()->Item(i);
    EXPECT_EQ(row != nullptr, GetParam().Held) << "a row links to the deepest node";
    if (row) {
        view.ListView1->SetSelected(row);
        view.GotoSourceActionExecute(view.GotoSourceAction);
        EXPECT_TRUE(shown(deepest)) << "reached by Goto Object";
        view.GoBackActionExecute(view.GoBackAction);
        EXPECT_TRUE(shown(above)) << "left by Go back";
    }

    // Up from the view's top row goes on to the node above it, Home to the root.
    TTreeNode* top = deepest;
    while (top->Parent() && widget.model()->parent(widget.currentIndex()) != widget.rootIndex()) {
        top = top->Parent();
        view.TreeView1->SetSelected(top);
    }
    ASSERT_NE(top->Parent(), nullptr);
    ASSERT_EQ(top->Index(), 0) << "the top row";
    QTest::keyClick(&widget, Qt::Key_Up);
    EXPECT_TRUE(shown(top->Parent())) << "Up from the top row";
    QTest::keyClick(&widget, Qt::Key_Home);
    EXPECT_TRUE(shown(view.RootNode)) << "Home";

    view.TreeView1->SetSelected(view.RootNode);
    EXPECT_TRUE(shown(view.RootNode));
    EXPECT_FALSE(widget.grab().isNull());
    view.RebuildTree();
    EXPECT_EQ(view.TreeView1->Items()->Count(), graph->NodeCount);
    EXPECT_TRUE(prompts.Requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Chains, DeepPaths,
                         testing::Values(TDeepCase{"Owners", [] { return std::make_unique<TOwnershipChain>(20'000); }, false},
                                         TDeepCase{"HeldObjects", [] { return std::make_unique<THeldChain>(500'000); }, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
