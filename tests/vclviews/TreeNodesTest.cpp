// The nodes of a tree view on their own: index order, sorting, deletion,
// expansion and update brackets. No window is needed for any of it.
#include "ViewsTest.h"

#include "SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

using Texts = std::vector<std::string>;

class TreeNodes : public testing::Test {
protected:
    TTreeView Tree{nullptr};
    TTreeNodes& Nodes = *Tree.Items();
    TTreeEvents Events;

    void SetUp() override
    {
        Tree.OnChange = MakeClosure<&TTreeEvents::Change>(&Events);
        Tree.OnDeletion = MakeClosure<&TTreeEvents::Deletion>(&Events);
    }
    // Top-level nodes, each with the children listed after it.
    void AddAll(const std::vector<std::pair<std::string, Texts>>& tops)
    {
        for (const auto& [text, children] : tops) {
            TTreeNode* top = Nodes.Add(nullptr, text);
            for (const std::string& c : children) Nodes.AddChild(top, c);
        }
    }
};

TEST_F(TreeNodes, IndexOrderIsPreOrderWhateverTheOrderOfAdding)
{
    TObject carried;
    TTreeNode* a = Nodes.AddObject(nullptr, "a", nullptr);
    TTreeNode* b = Nodes.Add(nullptr, "b");
    TTreeNode* a1 = Nodes.AddChild(a, "a1");
    TTreeNode* a2 = Nodes.AddChildObject(a, "a2", &carried);
    Nodes.AddChild(a1, "a1x");
    Nodes.AddChild(b, "b1");
    TTreeNode* a3 = Nodes.AddObject(a1, "a3", nullptr);  // at the end of a1's level
    TTreeNode* c = Nodes.AddChild(nullptr, "c");          // no parent: top level

    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", ".a1", "..a1x", ".a2", ".a3", "b", ".b1", "c"}));
    EXPECT_EQ(Nodes.Count(), 8);
    for (int i = 0; i < Nodes.Count(); ++i) EXPECT_EQ(Nodes.GetNodeFromIndex(i)->AbsoluteIndex(), i);
    EXPECT_EQ(a->Count(), 3) << "children only, not grandchildren";
    EXPECT_EQ(a->Item(2), a3);
    EXPECT_EQ(a3->Parent(), a);
    EXPECT_EQ(a3->Index(), 2);
    EXPECT_EQ(c->Parent(), nullptr);
    EXPECT_EQ(c->Index(), 2);
    EXPECT_EQ(a2->Data(), &carried);
    EXPECT_EQ(a->Data(), nullptr);
    EXPECT_EQ(Nodes.GetFirstNode(), a);
    EXPECT_EQ(a1->getFirstChild()->Text(), "a1x");
    EXPECT_EQ(a3->getNextSibling(), nullptr);
}

// A look-up by index right after a change walks from the top instead of
// ordering the whole tree; it must name the node the order names, over
// random shapes, deletions and sorted levels.
TEST_F(TreeNodes, ALookUpByIndexAfterAChangeNamesTheNodeOfTheOrder)
{
    std::mt19937 random(7);
    std::vector<TTreeNode*> nodes;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 40; ++i) {
            TTreeNode* parent = nodes.empty() || random() % 5 == 0 ? nullptr : nodes[random() % nodes.size()];
            nodes.push_back(Nodes.AddChild(parent, std::to_string(random() % 100)));
        }
        if (round % 3 == 2) {
            TTreeNode* doomed = nodes[random() % nodes.size()];
            Nodes.Delete(doomed);
            nodes.clear();
            for (int i = 0; i < Nodes.Count(); ++i) nodes.push_back(Nodes.GetNodeFromIndex(i));
        }
        if (round % 4 == 3) Tree.SetSortType(Tree.SortType() == stNone ? stText : stNone);
        Nodes.AddChild(nullptr, "changed");  // the order is stale again
        std::vector<TTreeNode*> walked;
        for (int i = 0; i < std::min(Nodes.Count(), 300); ++i) walked.push_back(Nodes.GetNodeFromIndex(i));
        for (std::size_t i = 0; i < walked.size(); ++i) ASSERT_EQ(walked[i]->AbsoluteIndex(), int(i)) << round;
        nodes.clear();
        for (int i = 0; i < Nodes.Count(); ++i) nodes.push_back(Nodes.GetNodeFromIndex(i));
    }
}

TEST_F(TreeNodes, IndexOrderFollowsInsertsAndDeletes)
{
    AddAll({{"a", {"a1", "a2"}}, {"b", {"b1"}}});
    ASSERT_EQ(IndexOrder(Nodes), (Texts{"a", ".a1", ".a2", "b", ".b1"}));

    TTreeNode* a1 = Nodes.GetNodeFromIndex(1);
    Nodes.AddChild(a1, "a1x");
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", ".a1", "..a1x", ".a2", "b", ".b1"}));
    EXPECT_EQ(Nodes.GetNodeFromIndex(4)->AbsoluteIndex(), 4);

    Nodes.Delete(a1);
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", ".a2", "b", ".b1"}));
    EXPECT_EQ(Nodes.Count(), 4) << "the subtree went with it";
    EXPECT_EQ(Nodes.GetNodeFromIndex(1)->Index(), 0);

    Nodes.GetFirstNode()->Delete();
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"b", ".b1"}));
}

TEST_F(TreeNodes, IndexesOutOfRangeRaiseListErrors)
{
    AddAll({{"a", {"a1"}}});
    EXPECT_THROW(Nodes.GetNodeFromIndex(-1), EListError);
    EXPECT_THROW(Nodes.GetNodeFromIndex(2), EListError);
    EXPECT_THROW(Nodes.GetFirstNode()->Item(1), EListError);
}

TEST_F(TreeNodes, NodesOfAnotherTreeAreRefused)
{
    TTreeView other(nullptr);
    TTreeNode* stranger = other.Items()->Add(nullptr, "stranger");
    EXPECT_THROW(Nodes.AddChild(stranger, "x"), EInvalidOperation);
    EXPECT_THROW(Nodes.Add(stranger, "x"), EInvalidOperation);
    EXPECT_THROW(Nodes.Delete(stranger), EInvalidOperation);
    EXPECT_THROW(Tree.SetSelected(stranger), EInvalidOperation);
    EXPECT_THROW(Nodes.SetChildCapacity(stranger, 4), EInvalidOperation);
    EXPECT_EQ(Nodes.Count(), 0);
    EXPECT_EQ(other.Items()->Count(), 1);
}

// Whole texts, letter case ignored, the asterisk before letters; equal texts
// keep the order they had.
const Texts Unsorted{"TMainMenu* MainMenu1", "Objects",     "tfont* font2", "Controls",
                     "TFontDialog* FontDialog1", "components", "TFont* Font",  "x",
                     "X"};
const Texts Sorted{"components", "Controls", "Objects", "TFont* Font", "tfont* font2", "TFontDialog* FontDialog1",
                   "TMainMenu* MainMenu1", "x", "X"};

TEST_F(TreeNodes, AlphaSortPutsEveryLevelInTextOrder)
{
    for (const std::string& t : Unsorted) {
        TTreeNode* top = Nodes.Add(nullptr, t);
        for (const std::string& c : Unsorted) Nodes.AddChild(top, c);
    }
    TTreeNode* subtree = Nodes.GetFirstNode()->getFirstChild();  // "TMainMenu* MainMenu1" under the first
    Nodes.AddChild(subtree, "z");
    Nodes.AddChild(subtree, "Y");

    Tree.AlphaSort();

    EXPECT_EQ(ChildTexts(Nodes, nullptr), Sorted);
    for (const TTreeNode* top = Nodes.GetFirstNode(); top; top = top->getNextSibling())
        EXPECT_EQ(ChildTexts(Nodes, top), Sorted) << "under " << top->Text();
    EXPECT_EQ(ChildTexts(Nodes, subtree), (Texts{"Y", "z"})) << "the third level, carried along with its parent";
    EXPECT_EQ(subtree->Parent()->Text(), "TMainMenu* MainMenu1");
    EXPECT_EQ(Nodes.GetNodeFromIndex(1)->Text(), "components") << "the index order follows the sort";
}

// Levels of every size, small ones sorted in place and large ones by keys
// of their first bytes: each must come out as a stable sort by CompareText
// puts it. The texts share long prefixes (longer than any key), differ in
// letter case only, repeat, end where others go on, and hold bytes beyond
// ASCII and next to the letters.
struct TSortLevelCase {
    const char* Name;
    int Size;
};

class TreeNodesSortLevel : public TreeNodes, public testing::WithParamInterface<TSortLevelCase> {};

TEST_P(TreeNodesSortLevel, EveryLevelComesOutAsAStableSortByCompareText)
{
    const std::vector<std::string> stems = {
        "TComponent* BenchLinkSettings", "tcomponent* benchlinksettings", "TComponent* BenchLink", "TComponent* ",
        "TLabel* Label", "TLABEL* LABEL", "Objects", "\xc3\xa9tat", "_under", "[bracket", "",
        // The bytes on either side of the letters.
        "`grave", "{brace", "@at", "azAZ", "AZaz",
    };
    std::mt19937 random(unsigned(GetParam().Size));
    std::vector<std::string> texts;
    for (int i = 0; i < GetParam().Size; ++i) {
        std::string t = stems[random() % stems.size()];
        if (random() % 3 != 0) t += std::to_string(random() % 7);
        texts.push_back(t);
    }
    TTreeNode* top = Nodes.Add(nullptr, "top");
    std::vector<TTreeNode*> added;
    for (const std::string& t : texts) added.push_back(Nodes.AddChild(top, t));

    top->AlphaSort(false);

    std::vector<TTreeNode*> expected = added;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const TTreeNode* a, const TTreeNode* b) { return CompareText(a->Text(), b->Text()) < 0; });
    ASSERT_EQ(top->GetCount(), int(expected.size()));
    for (int i = 0; i < top->GetCount(); ++i) {
        EXPECT_EQ(top->Item(i), expected[std::size_t(i)]) << "row " << i << ": " << top->Item(i)->Text();
        EXPECT_EQ(top->Item(i)->Index(), i);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TreeNodesSortLevel,
                         testing::Values(TSortLevelCase{"Two", 2}, TSortLevelCase{"SixteenInPlace", 16},
                                         TSortLevelCase{"SeventeenByKeys", 17}, TSortLevelCase{"KeysOnTheStack", 128},
                                         TSortLevelCase{"KeysOnTheHeap", 129}, TSortLevelCase{"Hundreds", 300},
                                         TSortLevelCase{"Thousands", 5000}),
                         [](const testing::TestParamInfo<TSortLevelCase>& info) { return std::string(info.param.Name); });

TEST_F(TreeNodes, AlphaSortWithoutRecursionSortsOneLevel)
{
    AddAll({{"b", {"b2", "b1"}}, {"a", {}}});
    Tree.AlphaSort(false);
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", "b", ".b2", ".b1"}));
}

TEST_F(TreeNodes, TextSortTypeKeepsNodesInOrderInsideAndOutsideUpdates)
{
    Tree.SetSortType(stText);
    for (const std::string& t : Unsorted) Nodes.Add(nullptr, t);
    EXPECT_EQ(ChildTexts(Nodes, nullptr), Sorted) << "outside an update, each at its place";
    Nodes.Clear();

    {
        TTreeNodes::TUpdate update(Nodes);
        TTreeNode* parent = Nodes.Add(nullptr, "parent");
        for (const std::string& t : Unsorted) Nodes.AddChild(parent, t);
        EXPECT_EQ(ChildTexts(Nodes, parent), Sorted) << "reading inside the update sees the order";
        Nodes.AddChild(parent, "a");
        Nodes.AddChild(parent, "Controls");
    }
    Texts expected = Sorted;
    expected.insert(expected.begin(), "a");
    expected.insert(expected.begin() + 3, "Controls");  // after its equal
    EXPECT_EQ(ChildTexts(Nodes, Nodes.GetFirstNode()), expected);
}

// A level sorted on its own inside an update stays listed among the levels
// that wait for their sort until the update ends: it may go or change
// meanwhile.
TEST_F(TreeNodes, UnderTextSortALevelSortedAloneMayChangeOrGoBeforeTheOthersAreSorted)
{
    Tree.SetSortType(stText);
    {
        TTreeNodes::TUpdate update(Nodes);
        TTreeNode* early = Nodes.Add(nullptr, "early");
        TTreeNode* renamed = Nodes.AddChild(early, "e2");
        Nodes.AddChild(early, "e1");
        TTreeNode* doomed = Nodes.Add(nullptr, "doomed");
        Nodes.AddChild(doomed, "d2");
        Nodes.AddChild(doomed, "d1");
        // Levels waiting after them, so that neither stands at the list's end.
        for (const char* text : {"p1", "p2", "p3", "p4", "p5"}) {
            TTreeNode* p = Nodes.Add(nullptr, text);
            Nodes.AddChild(p, "z");
            Nodes.AddChild(p, "y");
        }
        early->AlphaSort(false);
        doomed->AlphaSort(false);
        Nodes.Delete(doomed);
        renamed->SetText("e0");
    }
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"early", ".e0", ".e1", "p1", ".y", ".z", "p2", ".y", ".z", "p3", ".y", ".z",
                                        "p4", ".y", ".z", "p5", ".y", ".z"}));
}

TEST_F(TreeNodes, TextSortTypeMovesANodeWhoseTextChanges)
{
    Tree.SetSortType(stText);
    AddAll({{"b", {}}, {"c", {}}, {"d", {"d1"}}});
    Nodes.GetFirstNode()->SetText("e");
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"c", "d", ".d1", "e"}));
    Nodes.GetNodeFromIndex(3)->SetText("a");
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", "c", "d", ".d1"}));
}

TEST_F(TreeNodes, ChoosingTextSortTypeSortsTheTree)
{
    AddAll({{"b", {"b2", "b1"}}, {"a", {}}});
    Tree.SetSortType(stText);
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", "b", ".b1", ".b2"}));
}

TEST_F(TreeNodes, DeletingASubtreeTellsOnDeletionChildrenFirst)
{
    AddAll({{"a", {"a1", "a2"}}, {"b", {}}});
    Nodes.AddChild(Nodes.GetNodeFromIndex(1), "a1x");
    Nodes.Delete(Nodes.GetFirstNode());
    EXPECT_EQ(Events.Deleted, (Texts{"a2", "a1x", "a1", "a"}));
    EXPECT_EQ(Nodes.Count(), 1);
}

TEST_F(TreeNodes, DeletingTheSelectionOrItsAncestorLeavesNoSelection)
{
    AddAll({{"a", {"a1"}}, {"b", {}}});
    TTreeNode* b = Nodes.GetNodeFromIndex(2);

    Tree.SetSelected(Nodes.GetNodeFromIndex(1));
    Nodes.Delete(Nodes.GetFirstNode());
    EXPECT_EQ(Tree.Selected(), nullptr);
    ASSERT_EQ(Events.Changes.size(), 2u);
    EXPECT_EQ(Events.Changes.back(), nullptr);

    Tree.SetSelected(b);
    Nodes.AddChild(b, "b1")->Delete();
    EXPECT_EQ(Tree.Selected(), b) << "a node beside the selection goes without changing it";
    EXPECT_EQ(Events.Changes.size(), 3u);
}

TEST_F(TreeNodes, ManyNodesDeletedAtOnceGoOnceEachWhereverTheyLie)
{
    AddAll({{"a", {"a1", "a2", "a3"}}, {"b", {"b1"}}, {"c", {}}});
    TTreeNode* a = Nodes.GetNodeFromIndex(0);
    TTreeNode* a1 = a->Item(0);
    TTreeNode* a3 = a->Item(2);
    TTreeNode* b1 = Nodes.GetNodeFromIndex(5);
    Nodes.AddChild(a1, "a1x");
    const std::uint64_t a1Id = a1->ItemId();
    const std::uint64_t b1Id = b1->ItemId();
    Tree.SetSelected(Nodes.AddChild(a1, "a1y"));

    // Nodes below others, repeated, in no order, and none.
    TTreeNode* doomed[] = {a3, a1->Item(0), b1, a1, nullptr, a3};
    Nodes.Delete(doomed);
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"a", ".a2", "b", "c"}));
    EXPECT_EQ(Nodes.Count(), 4);
    Texts deleted = Events.Deleted;
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (Texts{"a1", "a1x", "a1y", "a3", "b1"}));
    EXPECT_EQ(Tree.Selected(), nullptr);
    EXPECT_EQ(Nodes.GetNode(a1Id), nullptr);
    EXPECT_EQ(Nodes.GetNode(b1Id), nullptr);
    EXPECT_EQ(Nodes.GetNode(a->ItemId()), a);

    // A node of another tree is refused before anything goes.
    TTreeView other{nullptr};
    TTreeNode* foreign[] = {a, other.Items()->Add(nullptr, "x")};
    EXPECT_THROW(Nodes.Delete(foreign), EInvalidOperation);
    EXPECT_EQ(Nodes.Count(), 4);
    Nodes.Delete(a);
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"b", "c"}));
}

// Frees its tree view at the first node it is told of.
struct TTreeFreer : TObject {
    TTreeView* Tree = nullptr;
    int Calls = 0;
    void Deletion(TObject*, TTreeNode*)
    {
        if (++Calls == 1) delete Tree;
    }
};

TEST(TreeNodesReentry, AnOnDeletionHandlerThatFreesTheTreeViewEndsTheDeletion)
{
    for (const bool clear : {false, true}) {
        TTreeFreer freer;
        freer.Tree = new TTreeView(nullptr);
        TTreeNodes& nodes = *freer.Tree->Items();
        TTreeNode* a = nodes.Add(nullptr, "a");
        for (const char* child : {"a1", "a2", "a3"}) nodes.AddChild(a, child);
        TTreeNode* doomed[] = {a, nodes.Add(nullptr, "b")};
        const TWeakRef<TTreeView> alive(freer.Tree);
        freer.Tree->OnDeletion = MakeClosure<&TTreeFreer::Deletion>(&freer);
        if (clear)
            nodes.Clear();
        else
            nodes.Delete(doomed);
        EXPECT_FALSE(alive) << clear;
        EXPECT_EQ(freer.Calls, 1) << clear;
    }
}

TEST_F(TreeNodes, ClearDeletesEveryNodeOnce)
{
    AddAll({{"a", {"a1", "a2"}}, {"b", {"b1"}}});
    Tree.SetSelected(Nodes.GetNodeFromIndex(4));
    Nodes.Clear();
    EXPECT_EQ(Events.Deleted.size(), 5u);
    EXPECT_EQ(Nodes.Count(), 0);
    EXPECT_EQ(Nodes.GetFirstNode(), nullptr);
    EXPECT_EQ(Tree.Selected(), nullptr);
    EXPECT_EQ(Events.Changes.back(), nullptr);

    AddAll({{"c", {"c1"}}});
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"c", ".c1"}));
}

// Clear frees the nodes by their slots, not by the tree: every node of any
// depth goes, an id of one of them finds nothing afterwards, and the nodes
// made next are found by their own ids and by no old one.
TEST_F(TreeNodes, AfterClearNoOldIdFindsANodeAndTheNewNodesFindTheirs)
{
    AddAll({{"a", {"a1", "a2"}}, {"b", {"b1"}}});
    TTreeNode* deep = Nodes.GetNodeFromIndex(4);
    for (int i = 0; i < 50; ++i) deep = Nodes.AddChild(deep, "deep " + IntToStr(i));
    Nodes.Delete(Nodes.GetNodeFromIndex(1));  // a1: a free slot before the Clear
    std::vector<std::uint64_t> old;
    for (int i = 0; i < Nodes.Count(); ++i) old.push_back(Nodes.GetNodeFromIndex(i)->ItemId());
    Events.Deleted.clear();

    Nodes.Clear();
    EXPECT_EQ(Events.Deleted.size(), old.size()) << "each node told of once";
    for (const std::uint64_t id : old) EXPECT_EQ(Nodes.GetNode(id), nullptr) << "id " << id;

    AddAll({{"c", {"c1", "c2", "c3"}}});
    for (int i = 0; i < Nodes.Count(); ++i) {
        TTreeNode* node = Nodes.GetNodeFromIndex(i);
        EXPECT_EQ(Nodes.GetNode(node->ItemId()), node) << node->Text();
        EXPECT_EQ(std::count(old.begin(), old.end(), node->ItemId()), 0) << node->Text() << " took an old id";
    }
    EXPECT_EQ(IndexOrder(Nodes), (Texts{"c", ".c1", ".c2", ".c3"}));
}

TEST_F(TreeNodes, AnUpdateBracketClosesWhenTheCodeInsideThrows)
{
    EXPECT_THROW(
        {
            TTreeNodes::TUpdate update(Nodes);
            TTreeNodes::TUpdate nested(Nodes);
            Nodes.Add(nullptr, "half-built");
            throw EAbort("stop");
        },
        EAbort);
    EXPECT_FALSE(Nodes.Updating());
    EXPECT_EQ(Nodes.Count(), 1);

    Nodes.EndUpdate();  // an extra close does not open anything
    Nodes.BeginUpdate();
    EXPECT_TRUE(Nodes.Updating());
    Nodes.EndUpdate();
    EXPECT_FALSE(Nodes.Updating());
}

TEST_F(TreeNodes, ExpandOneLevelOrAWholeSubtree)
{
    AddAll({{"root", {"g1", "g2"}}});
    TTreeNode* root = Nodes.GetFirstNode();
    TTreeNode* g1 = root->Item(0);
    TTreeNode* leafParent = Nodes.AddChild(g1, "c1");
    Nodes.AddChild(leafParent, "c1x");
    auto expanded = [&] {
        Texts e;
        for (int i = 0; i < Nodes.Count(); ++i)
            if (Nodes.GetNodeFromIndex(i)->Expanded()) e.push_back(Nodes.GetNodeFromIndex(i)->Text());
        return e;
    };

    root->Expand(false);
    EXPECT_EQ(expanded(), (Texts{"root"}));
    root->Expand(true);
    EXPECT_EQ(expanded(), (Texts{"root", "g1", "c1"})) << "nodes without children are never expanded";
    root->Collapse(false);
    EXPECT_EQ(expanded(), (Texts{"g1", "c1"})) << "the subtree keeps its own state";
    root->Collapse(true);
    EXPECT_EQ(expanded(), Texts{});
}

TEST_F(TreeNodes, SelectingOrMakingVisibleExpandsTheAncestors)
{
    AddAll({{"a", {"a1"}}, {"b", {"b1"}}});
    TTreeNode* a1x = Nodes.AddChild(Nodes.GetNodeFromIndex(1), "a1x");
    TTreeNode* b1 = Nodes.GetNodeFromIndex(4);

    a1x->SetSelected(true);
    EXPECT_TRUE(a1x->Selected());
    EXPECT_TRUE(a1x->Parent()->Expanded());
    EXPECT_TRUE(Nodes.GetFirstNode()->Expanded());

    b1->MakeVisible();
    EXPECT_TRUE(b1->Parent()->Expanded());
    EXPECT_FALSE(b1->Selected());
}

// The texts and lists of children live in the tree's own storage, a class of
// sizes each (see TSizedPools); a text holds its length in one byte before
// it up to 127 characters, in five from 128 on, so 63 and 4091 characters
// are the last of their classes.
struct TTextCase {
    std::size_t Length;
    bool Nul;  // with '\0' bytes inside
};
const TTextCase TextCases[] = {{0, false},    {1, false},    {15, false},   {16, true},    {60, false},
                               {61, false},   {63, false},   {64, false},   {127, true},   {128, false},
                               {4091, false}, {4092, false}, {4093, false}, {4095, false}, {4096, false},
                               {5000, true},  {100000, false}};

// A text of its own for every seed.
std::string MakeText(std::size_t length, std::size_t seed, bool nul = false)
{
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = nul && i % 97 == 3 ? '\0' : char('a' + (seed * 31 + i * 7) % 26);
    return text;
}

// Under AddressSanitizer the storage's pieces are the heap's, reused as it likes.
constexpr bool PooledStorage = TSlotPool::Pooled;

TEST_F(TreeNodes, TextsOfEveryLengthComeBackExactlyThroughAddingAndSetText)
{
    TTreeNode* top = Nodes.Add(nullptr, "top");
    std::vector<std::string> expected;
    std::vector<TTreeNode*> nodes;
    for (const auto& [length, nul] : TextCases) {
        expected.push_back(MakeText(length, expected.size(), nul));
        nodes.push_back(Nodes.AddChild(top, expected.back()));
    }
    auto check = [&](const std::string& when) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            ASSERT_EQ(nodes[i]->TextView().size(), expected[i].size()) << when << ", node " << i;
            ASSERT_TRUE(nodes[i]->TextView() == expected[i]) << when << ", node " << i;
            ASSERT_TRUE(nodes[i]->Text() == expected[i]) << when << ", node " << i;
        }
    };
    check("added");

    // Each node in turn through a longer text, a shorter, none and a long
    // one; every other node keeps its own.
    std::size_t seed = 100;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t length = expected[i].size();
        for (const std::string& text :
             {MakeText(length * 2 + 5, seed++), MakeText(length / 3, seed++, true), std::string(), MakeText(5000 + i, seed++)}) {
            nodes[i]->SetText(text);
            expected[i] = text;
            check("node " + std::to_string(i) + " set to " + std::to_string(text.size()) + " bytes");
        }
    }
    EXPECT_EQ(top->Count(), int(nodes.size()));
}

// The list of children grows through every class to a large piece and
// shrinks in place: the children stay in their order, each knows its index.
TEST_F(TreeNodes, ALevelGrownToTenThousandAndThinnedOutKeepsItsOrder)
{
    TTreeNode* top = Nodes.Add(nullptr, "top");
    TTreeNode* after = Nodes.Add(nullptr, "after");
    Nodes.AddChild(after, "after's");
    std::vector<TTreeNode*> added;
    for (int i = 0; i < 10000; ++i) added.push_back(Nodes.AddChild(top, "c" + std::to_string(i)));
    ASSERT_EQ(top->Count(), 10000);
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(top->Item(i), added[std::size_t(i)]) << i;
        ASSERT_EQ(top->Item(i)->Index(), i);
    }

    for (std::size_t i = 0; i < added.size(); i += 2) Nodes.Delete(added[i]);
    ASSERT_EQ(top->Count(), 5000);
    for (int j = 0; j < 5000; ++j) {
        ASSERT_EQ(top->Item(j), added[std::size_t(2 * j + 1)]) << j;
        ASSERT_EQ(top->Item(j)->Text(), "c" + std::to_string(2 * j + 1));
        ASSERT_EQ(top->Item(j)->Index(), j);
    }
    EXPECT_EQ(Nodes.Count(), 1 + 5000 + 2);
    EXPECT_EQ(after->AbsoluteIndex(), 1 + 5000);
    EXPECT_EQ(ChildTexts(Nodes, after), (Texts{"after's"}));

    // The room left by the deletions takes new children at the end.
    Nodes.AddChild(top, "new");
    EXPECT_EQ(top->Item(5000)->Text(), "new");
    EXPECT_EQ(top->Item(4999)->Text(), "c9999");
    EXPECT_EQ(top->Item(5000)->Index(), 5000);

    top->DeleteChildren();
    EXPECT_EQ(top->Count(), 0);
    Nodes.AddChild(top, "only");
    EXPECT_EQ(ChildTexts(Nodes, top), (Texts{"only"}));
}

// Room made ahead and given back, on a node and on the top level: asking for
// less than a level holds keeps every child, and the level grows again after.
TEST_F(TreeNodes, ChildCapacityMadeAndGivenBackKeepsEveryChildInItsPlace)
{
    TTreeNode* top = Nodes.Add(nullptr, "top");
    for (TTreeNode* parent : {top, static_cast<TTreeNode*>(nullptr)}) {
        SCOPED_TRACE(parent ? "a node" : "the top level");
        const auto level = [&] { return ChildTexts(Nodes, parent); };
        Texts expected = level();
        // Each step: the capacity asked for, then that many children added.
        for (const auto& [capacity, added] : std::vector<std::pair<int, int>>{
                 {100, 60}, {0, 0}, {-1, 3}, {3, 40}, {2000, 1}, {1, 0}, {0, 9}}) {
            Nodes.SetChildCapacity(parent, capacity);
            // What was asked for or what the level holds, at most a quarter more.
            const int wanted = std::max(capacity, int(level().size()));
            ASSERT_GE(Nodes.ChildCapacity(parent), wanted) << capacity;
            ASSERT_LE(Nodes.ChildCapacity(parent), wanted + wanted / 4) << capacity;
            for (int i = 0; i < added; ++i) {
                expected.push_back("n" + std::to_string(expected.size()));
                Nodes.AddChildObject(parent, expected.back(), nullptr);
            }
            ASSERT_EQ(level(), expected) << capacity << ", " << added;
        }
    }
    EXPECT_EQ(Nodes.Count(), 1 + 113 + 113);
    for (int i = 0; i < top->Count(); ++i) ASSERT_EQ(top->Item(i)->Index(), i);
}

// A Clear gives the tree's storage back at once; the next tree of the same
// shape, with other texts, is built in it and holds its own texts and
// children, and no id of before finds a node.
TEST_F(TreeNodes, AfterClearATreeOfTheSameShapeIsRightAgain)
{
    const int widths[] = {3, 600, 20};  // lists of children of three classes, the widest a large piece
    auto build = [&](std::size_t round) {
        Texts expected;
        std::size_t seed = round * 100000;
        for (const int width : widths) {
            const std::string topText = MakeText(10, seed++);
            TTreeNode* top = Nodes.Add(nullptr, topText);
            expected.push_back(topText);
            for (int c = 0; c < width; ++c) {
                const TTextCase& t = TextCases[std::size_t(c) % std::size(TextCases)];
                const std::string text = MakeText(t.Length, seed++, t.Nul);
                TTreeNode* child = Nodes.AddChild(top, text);
                expected.push_back("." + text);
                if (c == 1)
                    for (int g = 0; g < 5; ++g) {
                        const std::string grandchild = MakeText(std::size_t(g) * 40, seed++);
                        Nodes.AddChild(child, grandchild);
                        expected.push_back(".." + grandchild);
                    }
            }
        }
        return expected;
    };

    std::vector<std::uint64_t> oldIds;
    std::set<const TTreeNode*> oldNodes;
    for (std::size_t round = 0; round < 3; ++round) {
        const Texts expected = build(round);
        ASSERT_EQ(Nodes.Count(), int(expected.size())) << "round " << round;
        ASSERT_TRUE(IndexOrder(Nodes) == expected) << "round " << round;
        for (int i = 0; i < Nodes.Count(); ++i) {
            const TTreeNode* node = Nodes.GetNodeFromIndex(i);
            const TTreeNode* parent = node->Parent();
            ASSERT_EQ(parent ? parent->Item(node->Index()) : node, node) << "round " << round << ", row " << i;
            if (PooledStorage && round > 0) {
                ASSERT_TRUE(oldNodes.contains(node)) << "round " << round << ", row " << i << ": not in the old nodes' memory";
            }
        }
        for (const std::uint64_t id : oldIds) ASSERT_EQ(Nodes.GetNode(id), nullptr) << "round " << round << ", id " << id;

        oldIds.clear();
        oldNodes.clear();
        for (int i = 0; i < Nodes.Count(); ++i) {
            oldIds.push_back(Nodes.GetNodeFromIndex(i)->ItemId());
            oldNodes.insert(Nodes.GetNodeFromIndex(i));
        }
        Nodes.Clear();
        ASSERT_EQ(Nodes.Count(), 0);
    }
}

} // namespace
