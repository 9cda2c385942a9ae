// Readers that run an event loop while the browser builds its tree or fills
// its pane, with input arriving meanwhile (clicks, paints, dumps, Refresh,
// toggles, navigation), and readers that give a new object at each read and
// free the one they gave before. Nothing reads an object that ended, work
// asked for meanwhile never interleaves with the running work, and the
// tree and the pane end up as a fresh build and fill would show them.
#include "BrowserTestKit.h"
#include "FixtureGraph.h"

#include "ClassBuilder.h"
#include "ItemColors.h"

#include <functional>
#include <memory>

namespace {

using namespace browser_test;

// A component whose published Held is read through OnRead: what a reader
// of a package may do, an event loop included. Reads inside OnRead are
// counted as overlapping ones.
class TLoopReader : public TComponent {
    DECLARE_CLASS(TLoopReader, TComponent)
public:
    using TComponent::TComponent;
    TObject* FHeld = nullptr;
    std::function<void()> OnRead;
    int Reads = 0;
    int Overlaps = 0;
    bool Reading = false;

    TObject* GetHeld()
    {
        ++Reads;
        if (Reading) {
            ++Overlaps;
            return FHeld;
        }
        TObject* held = FHeld;
        if (OnRead) {
            // OnRead may free this reader: it is not touched after it then.
            const TWeakRef<TObject> self(this);
            Reading = true;
            const std::function<void()> once = std::exchange(OnRead, nullptr);
            once();
            if (self.Get()) Reading = false;
        }
        return held;
    }
};

IMPLEMENT_CLASS(TLoopReader, ReentryTest)
{
    p.Property("Held", &TLoopReader::GetHeld);
}

// An object of no component class, as a fresh read makes them.
class TFreshThing : public TPersistent {
    DECLARE_CLASS(TFreshThing, TPersistent)
public:
    int Tag = 0;
};

IMPLEMENT_CLASS(TFreshThing, ReentryTest) { p.Property("Tag", &TFreshThing::Tag); }

// Each read of Fresh gives a new object and frees the one given before.
class TFreshGiver : public TComponent {
    DECLARE_CLASS(TFreshGiver, TComponent)
public:
    using TComponent::TComponent;
    std::unique_ptr<TFreshThing> Current;
    int Reads = 0;
    TObject* GetFresh()
    {
        Current = std::make_unique<TFreshThing>();
        Current->Tag = ++Reads;
        return Current.get();
    }
};

IMPLEMENT_CLASS(TFreshGiver, ReentryTest) { p.Property("Fresh", &TFreshGiver::GetFresh); }

// Root owns A (a thing, built first) and Reader, whose Held is read after
// A's node stands; Root.Partner = A, so A also shows in Root's Objects group.
class Reentry : public TBrowserTest {
protected:
    std::unique_ptr<TFixtureThing> Root{Make<TFixtureThing>(nullptr, "Root")};
    TFixtureThing* A = Make<TFixtureThing>(Root.get(), "A");
    TLoopReader* Reader = Make<TLoopReader>(Root.get(), "Reader");

    // Lets events, paints and timers through, as a reader's own loop does.
    static void RunLoop() { QTest::qWait(20); }

    // Every node's colour as the script's dump reads it, and a paint.
    void DumpAndPaint()
    {
        for (int i = 0; i < Nodes().Count(); ++i) (void)ItemTextColor(*View->TreeView1, Nodes()[i]);
        for (int i = 0; i < View->ListView1->Items()->Count(); ++i)
            (void)ItemTextColor(*View->ListView1, View->ListView1->Items()->Item(i));
        (void)TreeWidget().grab();
        (void)ListWidget().grab();
    }

    int CountText(const std::string& text) const
    {
        int n = 0;
        for (int i = 0; i < Nodes().Count(); ++i) n += Nodes()[i]->Text() == text ? 1 : 0;
        return n;
    }
};

TEST_F(Reentry, AComponentFreedUnderTheBuildGoesInertAtOnceAndLeavesWithTheBuild)
{
    Root->FPartner = A;
    Reader->OnRead = [&] {
        TTreeNode* node = Path({"Components", "TFixtureThing* A"});
        ASSERT_NE(node, nullptr) << "A's node stands before Reader's Held is read";
        Root->FPartner = nullptr;
        delete A;
        A = nullptr;
        EXPECT_EQ(node->Data(), nullptr) << "the node lets go of the object at once";
        // Input while the reader waits: a click, a dump, a paint, Refresh,
        // a view toggle and navigation.
        View->TreeView1->SetSelected(node);
        EXPECT_EQ(View->PropList->Instance, nullptr) << "an inert node fills nothing";
        DumpAndPaint();
        RunLoop();
        View->RebuildTree();
        View->GoBackActionExecute(View->GoBackAction);
        DumpAndPaint();
    };
    Open(Root.get());
    EXPECT_EQ(Reader->Overlaps, 0) << "no build ran inside another";
    EXPECT_EQ(Reader->Reads, 2) << "the Refresh asked for meanwhile ran after the build";
    EXPECT_EQ(CountText("TFixtureThing* A"), 0);
    EXPECT_EQ(CountText("Components"), 1);
    EXPECT_EQ(CountText("TLoopReader* Reader"), 1);
    for (int i = 0; i < Nodes().Count(); ++i)
        EXPECT_TRUE(Nodes()[i]->Data() || Nodes()[i]->HasChildren()) << "no empty group: " << Nodes()[i]->Text();
    DumpAndPaint();
}

// The window, activated without a root, shows the application again.
TEST_F(Reentry, TheRootFreedUnderTheBuildLeavesNothingOfItInTheTree)
{
    const TObject* const root = Root.get();
    Reader->OnRead = [&] {
        Root.reset();
        A = nullptr;
        Reader = nullptr;
        RunLoop();
        DumpAndPaint();
        View->RebuildTree();
    };
    View->Show();
    View->ShowFor(Root.get());
    EXPECT_NE(View->RootComponent, root);
    for (int i = 0; i < Nodes().Count(); ++i) EXPECT_NE(Nodes()[i]->Data(), root);
    EXPECT_TRUE(Nodes().Count() == 0 || View->RootNode->Data() == Application);
    View->RebuildTree();
    DumpAndPaint();
}

TEST_F(Reentry, RefreshAndTogglesDuringAFillWaitAndTheLastOneWins)
{
    Open(Root.get());
    TTreeNode* readerNode = Path({"Components", "TLoopReader* Reader"});
    TTreeNode* aNode = Path({"Components", "TFixtureThing* A"});
    ASSERT_TRUE(readerNode && aNode);
    View->SelectAll1Click(nullptr);  // every kind listed
    Reader->OnRead = [&] {
        // The user clicks A, flips a filter and refreshes while the fill of
        // Reader waits: the fill stops, and the last of them is what shows.
        Click(aNode);
        View->UnknownActionExecute(View->IntegerAction);
        RunLoop();
        DumpAndPaint();
    };
    Click(readerNode);
    EXPECT_EQ(Reader->Overlaps, 0);
    EXPECT_EQ(View->TreeView1->Selected(), aNode);
    EXPECT_EQ(View->PropList->Instance, A);
    EXPECT_EQ(Row("Held"), nullptr) << "Reader's rows are gone";
    EXPECT_EQ(Row("Tag"), nullptr) << "the Integers filter went off meanwhile";
    EXPECT_NE(Row("Name"), nullptr);
}

TEST_F(Reentry, ThePanesObjectFreedUnderItsFillEmptiesThePane)
{
    Open(Root.get());
    TTreeNode* readerNode = Path({"Components", "TLoopReader* Reader"});
    ASSERT_NE(readerNode, nullptr);
    Reader->OnRead = [&] {
        Root->RemoveComponent(Reader);
        std::unique_ptr<TLoopReader> gone(Reader);
        Reader = nullptr;
        gone.reset();
        RunLoop();
        DumpAndPaint();
        View->GotoSourceActionExecute(View->GotoSourceAction);
    };
    Click(readerNode);
    EXPECT_EQ(View->ListView1->Items()->Count(), 0);
    EXPECT_EQ(View->PropList->Instance, nullptr);
    EXPECT_EQ(View->TreeView1->Selected(), nullptr);
    EXPECT_EQ(CountText("TLoopReader* Reader"), 0);
    DumpAndPaint();
}

TEST_F(Reentry, AReaderThatGivesANewObjectAtEachReadIsReadOncePerNodeAndRow)
{
    auto* giver = Make<TFreshGiver>(Root.get(), "Giver");
    Open(Root.get());
    TTreeNode* fresh = Path({"Components", "TFreshGiver* Giver", "Objects", "TObject* Fresh"});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(giver->Reads, 1) << "one read makes the node, its caption and its watch";
    EXPECT_EQ(fresh->Data(), giver->Current.get()) << "the node shows the object that lives";
    EXPECT_EQ(View->FindObjectNode(giver->Current.get()), fresh);

    // The pane's read frees the object the node showed: the node goes, and
    // the row shows and links what that one read gave.
    Click(Path({"Components", "TFreshGiver* Giver"}));
    EXPECT_EQ(giver->Reads, 2);
    EXPECT_EQ(Path({"Components", "TFreshGiver* Giver", "Objects", "TObject* Fresh"}), nullptr);
    TListItem* row = Row("Fresh");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SubItems()->Get(0), "Fresh");
    EXPECT_EQ(row->Data(), nullptr) << "the new object has no node";
    DumpAndPaint();
}

} // namespace
