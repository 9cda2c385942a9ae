// The object tree and the property pane on their own, over a tree view and
// a list view that no window shows: what a build makes and finds, what the
// end of a shown object does under the hold and after it, and the pane's
// links as node ids.
#include "BrowserWork.h"
#include "FixtureGraph.h"
#include "ObjectTree.h"
#include "PropertyPane.h"
#include "ShownObjects.h"

#include "ComCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Root owns A and B; A.Partner = B, so B shows twice: its own node under
// Root and a reference below A.
class BrowserParts : public testing::Test {
protected:
    std::unique_ptr<TFixtureThing> Root{Make<TFixtureThing>(nullptr, "Root")};
    TFixtureThing* A = Make<TFixtureThing>(Root.get(), "A");
    TFixtureThing* B = Make<TFixtureThing>(Root.get(), "B");
    TTreeView Tree{nullptr};
    TListView List{nullptr};
    TCPropInfoList Props;
    TBrowserWork Work;
    std::vector<const TObject*> Ended;
    // The window's part: the pane hears of every end the tree hears of.
    TObjectTree Objects{Tree, Work, [this](const TObject* o) {
                            Ended.push_back(o);
                            Pane.ObjectEnded(o);
                        }};
    TPropertyPane Pane{List, Props, Objects, Work};

    void SetUp() override
    {
        A->FPartner = B;
        Work.OnSettle = [this] {
            Objects.Settle();
            Pane.Settle();
        };
        const TBrowserWork::THold building(Work);
        Objects.Build(Root.get(), {});
    }
    void TearDown() override { Objects.Release(); }

    std::vector<TTreeNode*> NodesOf(const TObject* object) const
    {
        std::vector<TTreeNode*> found;
        for (int i = 0; i < Tree.Items()->Count(); ++i)
            if (Tree.Items()->Item(i)->Data() == object) found.push_back(Tree.Items()->Item(i));
        return found;
    }
};

TEST_F(BrowserParts, ABuildShowsOwnAndReferenceNodesAndFindsTheOwnOne)
{
    const std::vector<TTreeNode*> nodesOfB = NodesOf(B);
    ASSERT_EQ(nodesOfB.size(), 2u);
    TTreeNode* own = Objects.FindObjectNode(B);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(Objects.IsReferenceNode(own));
    EXPECT_EQ(Objects.OwnerNodeOf(own)->Data(), Root.get());
    for (TTreeNode* node : nodesOfB) {
        if (node != own) {
            EXPECT_TRUE(Objects.IsReferenceNode(node));
        }
    }
    EXPECT_EQ(Objects.ObjectOrParentObject(own->Parent()), Root.get()) << "a group stands for its parent's object";
}

// Looked up in halves, many at once: the same nodes as one by one, and an
// object that ended between the halves (under the hold) finds nothing, its
// memory unread.
TEST_F(BrowserParts, LookUpsInABatchFindWhatSingleLookUpsFindAndPassOverEndedObjects)
{
    TObject stranger;
    const std::vector<const TObject*> objects = {Root.get(), A, B, &stranger, nullptr};
    std::vector<TObjectTree::TLookup> lookups;
    for (const TObject* object : objects) lookups.push_back(Objects.Lookup(object));
    std::vector<TTreeNode*> found(lookups.size());
    Objects.FindObjectNodes(lookups, found);
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(found[i], Objects.FindObjectNode(objects[i])) << i;
    EXPECT_NE(found[2], nullptr);

    const TBrowserWork::THold reading(Work);
    const TTreeNode* ownOfA = found[1];
    delete B;
    Objects.FindObjectNodes(lookups, found);
    EXPECT_EQ(found[1], ownOfA);
    EXPECT_EQ(found[2], nullptr);
}

// A pinned node heads its object's chain whatever joins before or after it;
// the others follow, the latest first.
TEST(ShownObjects, APinnedNodeStaysAtTheHeadOfItsChain)
{
    TTreeView tree{nullptr};
    TTreeNodes& nodes = *tree.Items();
    TObject object;
    TShownObjects shown([](const TObject*, TShownObjects::TChain) {});
    std::vector<TTreeNode*> added;
    for (const bool pinned : {false, true, false, false}) {
        added.push_back(nodes.Add(nullptr, "node"));
        EXPECT_EQ(shown.Add(&object, added.back(), pinned), added.size() > 1);
        EXPECT_EQ(shown.PinnedNode(shown.ChainOf(&object), nodes), added.size() > 1 ? added[1] : nullptr);
    }
    std::vector<TTreeNode*> order;
    shown.ForEachNode(shown.ChainOf(&object), nodes, [&](TTreeNode* node) { order.push_back(node); });
    EXPECT_EQ(order, (std::vector<TTreeNode*>{added[1], added[3], added[2], added[0]}));
    shown.Release();
}

// A watch names its tree by a generation, and the generations come round:
// by then no watch names a record of an earlier tree, and the trees after
// still find their own.
TEST(ShownObjects, WhenTheGenerationsComeRoundNoWatchNamesARecordOfAnEarlierTree)
{
    TTreeView tree{nullptr};
    TTreeNodes& nodes = *tree.Items();
    TObject object;
    TShownObjects shown([](const TObject*, TShownObjects::TChain) {});
    shown.Add(&object, nodes.Add(nullptr, "first tree"), true);
    for (std::uint32_t i = 0; i < TShownObjects::Generations; ++i) shown.Clear();
    EXPECT_TRUE(shown.ChainOf(&object).Empty());
    TTreeNode* const node = nodes.Add(nullptr, "tree come round");
    EXPECT_FALSE(shown.Add(&object, node, false));
    std::vector<TTreeNode*> found;
    shown.ForEachNode(shown.ChainOf(&object), nodes, [&](TTreeNode* n) { found.push_back(n); });
    EXPECT_EQ(found, std::vector<TTreeNode*>{node});
    shown.Release();
}

TEST_F(BrowserParts, AnObjectEndingUnderTheHoldGoesInertAtOnceAndLeavesWhenTheHoldEnds)
{
    const std::vector<TTreeNode*> nodesOfB = NodesOf(B);
    const std::uint64_t reference = nodesOfB.back()->ItemId();
    {
        const TBrowserWork::THold reading(Work);
        delete B;
        EXPECT_EQ(Ended, std::vector<const TObject*>{B});
        for (TTreeNode* node : nodesOfB) {
            EXPECT_EQ(node->Data(), nullptr);
            EXPECT_TRUE(Objects.Inert(node));
            EXPECT_EQ(Objects.ObjectOrParentObject(node), nullptr) << "an inert node is no group";
            EXPECT_FALSE(Objects.IsReferenceNode(node));
            EXPECT_EQ(Objects.Node(node->ItemId()), nullptr);
        }
        EXPECT_EQ(Tree.Items()->Count(), 6) << "nothing leaves the tree while the hold stands";
    }
    EXPECT_EQ(NodesOf(nullptr).size(), 1u) << "Root's Components group alone carries nothing";
    EXPECT_EQ(Tree.Items()->GetNode(reference), nullptr);
    // A's "Objects" group held only the reference: it went with it.
    const std::vector<TTreeNode*> nodesOfA = NodesOf(A);
    ASSERT_EQ(nodesOfA.size(), 1u);
    EXPECT_FALSE(nodesOfA.front()->HasChildren());
}

TEST_F(BrowserParts, APaneRowLinksItsNodeByIdAndFindsNothingOnceTheNodeGoes)
{
    {
        const TBrowserWork::THold filling(Work);
        Pane.Fill(A, KindBit(tkClass));
    }
    ASSERT_EQ(List.Items()->Count(), 1);
    TListItem* partner = List.Items()->Item(0);
    EXPECT_EQ(Pane.LinkedNode(partner), Objects.FindObjectNode(B));
    {
        const TBrowserWork::THold reading(Work);
        delete B;
        EXPECT_EQ(Pane.LinkedNode(partner), nullptr) << "an inert node is no link";
    }
    EXPECT_EQ(Pane.LinkedNode(partner), nullptr);
    EXPECT_EQ(partner->Data(), nullptr);
    // The pane's own object ending empties it.
    delete A;
    EXPECT_EQ(List.Items()->Count(), 0);
    EXPECT_EQ(Props.Instance, nullptr);
}

TEST_F(BrowserParts, WorkAskedForWhileWorkRunsWaitsAndTheLatestOfEachKindRuns)
{
    std::vector<int> ran;
    {
        const TBrowserWork::THold running(Work);
        Work.Ask(TBrowserWork::TKind::Fill, [&] { ran.push_back(1); });
        EXPECT_TRUE(Work.StopAsked(TBrowserWork::TKind::Fill));
        EXPECT_FALSE(Work.StopAsked(TBrowserWork::TKind::Rebuild)) << "a fill does not stop a build";
        Work.Ask(TBrowserWork::TKind::Navigate, [&] { ran.push_back(3); });
        Work.Ask(TBrowserWork::TKind::Fill, [&] { ran.push_back(2); });
        Work.Ask(TBrowserWork::TKind::Rebuild, [&] {
            ran.push_back(0);
            // Asked for while the waiting work runs, it waits in turn, and
            // takes the place of the fill that waits.
            Work.Ask(TBrowserWork::TKind::Fill, [&] { ran.push_back(4); });
        });
        EXPECT_TRUE(Work.StopAsked(TBrowserWork::TKind::Rebuild));
        EXPECT_TRUE(ran.empty());
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 4, 3})) << "rebuild, fill, navigation; the latest of each";
    EXPECT_FALSE(Work.Busy());
    Work.Ask(TBrowserWork::TKind::Fill, [&] { ran.push_back(5); });
    EXPECT_EQ(ran.back(), 5) << "asked for while nothing runs, work runs at once";
}

} // namespace
