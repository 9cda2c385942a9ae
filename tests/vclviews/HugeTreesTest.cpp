// Tree nodes in shapes far beyond any window's: a chain 100,000 levels deep
// and one level of 100,000 siblings, in both sort types. Index order,
// sorting, expansion, deletion, clearing and the tree's own destruction
// must neither recurse as deep as the tree nor slow down with its width.
#include "ViewsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int Huge = 100'000;

struct THugeTreeCase {
    const char* Name;
    bool Chain;  // each node the child of the one before; else all siblings
    TSortType Sort;
};

const THugeTreeCase HugeTreeCases[]{
    {"ChainAsAdded", true, stNone},
    {"ChainInTextOrder", true, stText},
    {"SiblingsAsAdded", false, stNone},
    {"SiblingsInTextOrder", false, stText},
};

class HugeTrees : public testing::TestWithParam<THugeTreeCase> {
protected:
    std::unique_ptr<TTreeView> Tree = std::make_unique<TTreeView>(nullptr);
    TTreeNodes& Nodes = *Tree->Items();
    TTreeEvents Events;
    TTreeNode* Top = nullptr;
    TTreeNode* Last = nullptr;

    // Top, then Huge nodes below it named n99999 down to n0, so that text
    // order differs from the order of adding.
    void SetUp() override
    {
        Tree->SetSortType(GetParam().Sort);
        TTreeNodes::TUpdate update(Nodes);
        Top = Nodes.Add(nullptr, "top");
        TTreeNode* parent = Top;
        for (int i = Huge - 1; i >= 0; --i) {
            Last = Nodes.AddChild(parent, "n" + std::to_string(i));
            if (GetParam().Chain) parent = Last;
        }
    }
    int ExpectedLevelOfLast() const { return GetParam().Chain ? Huge : 1; }
};

TEST_P(HugeTrees, IndexOrderReachesTheDeepestNode)
{
    ASSERT_EQ(Nodes.Count(), Huge + 1);
    EXPECT_EQ(Last->Level(), ExpectedLevelOfLast());
    EXPECT_EQ(Nodes.GetNodeFromIndex(Nodes.Count() - 1)->AbsoluteIndex(), Nodes.Count() - 1);
    if (GetParam().Chain) {
        EXPECT_EQ(Nodes.GetNodeFromIndex(Huge), Last);
    }
    EXPECT_EQ(Last->AbsoluteIndex(), Nodes.GetNodeFromIndex(Last->AbsoluteIndex())->AbsoluteIndex());
}

TEST_P(HugeTrees, AlphaSortPutsTheWideLevelInTextOrder)
{
    Tree->AlphaSort();
    const std::string first = GetParam().Chain ? "n99999" : "n0";
    ASSERT_TRUE(Top->HasChildren());
    EXPECT_EQ(Top->getFirstChild()->Text(), first);
    if (!GetParam().Chain) {
        for (TTreeNode* n = Top->getFirstChild(); n->getNextSibling(); n = n->getNextSibling())
            ASSERT_LE(CompareText(n->Text(), n->getNextSibling()->Text()), 0) << n->Text();
    }
    EXPECT_EQ(Nodes.Count(), Huge + 1);
}

TEST_P(HugeTrees, ExpandAndCollapseTheWholeTree)
{
    Top->Expand(true);
    int expanded = 0;
    for (int i = 0; i < Nodes.Count(); ++i) expanded += Nodes[i]->Expanded() ? 1 : 0;
    EXPECT_EQ(expanded, GetParam().Chain ? Huge : 1) << "every node with children";
    Top->Collapse(true);
    for (int i = 0; i < Nodes.Count(); ++i) ASSERT_FALSE(Nodes[i]->Expanded()) << i;
}

TEST_P(HugeTrees, DeletingHalfThenClearingTellsOnDeletionOfEveryNode)
{
    Tree->OnDeletion = MakeClosure<&TTreeEvents::Deletion>(&Events);
    TTreeNode* middle = Nodes.GetNodeFromIndex(Huge / 2);
    const int below = GetParam().Chain ? Huge - Huge / 2 + 1 : 1;
    Nodes.Delete(middle);
    EXPECT_EQ(int(Events.Deleted.size()), below);
    EXPECT_EQ(Nodes.Count(), Huge + 1 - below);
    Nodes.Clear();
    EXPECT_EQ(int(Events.Deleted.size()), Huge + 1);
    EXPECT_EQ(Nodes.Count(), 0);
}

TEST_P(HugeTrees, DeletingChildrenFromTheTopLeavesItAlone)
{
    Top->DeleteChildren();
    EXPECT_EQ(Nodes.Count(), 1);
    EXPECT_FALSE(Top->HasChildren());
}

TEST_P(HugeTrees, TheTreeViewGoesWithEveryNodeInIt)
{
    Tree->OnDeletion = MakeClosure<&TTreeEvents::Deletion>(&Events);
    Tree.reset();
    EXPECT_TRUE(Events.Deleted.empty()) << "a tree view that goes tells nobody";
}

INSTANTIATE_TEST_SUITE_P(Shapes, HugeTrees, testing::ValuesIn(HugeTreeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
