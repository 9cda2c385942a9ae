// Components destroyed while the browser shows them: their nodes go, with
// the objects shown beneath them wherever else those are shown; the pane,
// Go back and the pane's links let go of what went; the commands work on
// what remains. The components of these graphs free their own sub-objects
// before the free notification goes out, as components do, so a browser
// reading a dying object reads freed memory (which the sanitizer build
// reports).
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "ClassInharitanceForm.h"
#include "FreeWatch.h"
#include "ScopedShot.h"
#include "ViewTextForm.h"

#include <QEventLoop>
#include <QTimer>

#include <string>

namespace {

using namespace browser_test;

// A sub-object of a component, freed with it; Bag points back at it.
class TDyingPart : public TPersistent {
    DECLARE_CLASS(TDyingPart, TPersistent)
public:
    TComponent* FBag = nullptr;
};

IMPLEMENT_CLASS(TDyingPart, DestroyedObjectsTest) { p.Property("Bag", &TDyingPart::FBag); }

// A component that owns a Detail (freed in its destructor, before the
// notifications of its going), holds a Partner and may hold another
// component's Detail as Link; it lets go of both when their component goes.
class TDyingBag : public TComponent {
    DECLARE_CLASS(TDyingBag, TComponent)
public:
    explicit TDyingBag(TComponent* owner) : TComponent(owner) { FDetail->FBag = this; }
    ~TDyingBag() override { FDetail.reset(); }

    TComponent* Partner() const { return FPartner; }
    void SetPartner(TComponent* partner)
    {
        FPartner = partner;
        if (partner) FreeNotification(partner);
    }
    TDyingPart* Detail() const { return FDetail.get(); }
    TObject* Link() const { return FLinkOf ? FLinkOf->Detail() : nullptr; }
    void LinkDetailOf(TDyingBag* other)
    {
        FLinkOf = other;
        FreeNotification(other);
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        inherited::Notification(component, operation);
        if (operation != opRemove) return;
        if (component == FPartner) FPartner = nullptr;
        if (component == FLinkOf) FLinkOf = nullptr;
    }

private:
    TComponent* FPartner = nullptr;
    TDyingBag* FLinkOf = nullptr;
    std::unique_ptr<TDyingPart> FDetail = std::make_unique<TDyingPart>();
};

IMPLEMENT_CLASS(TDyingBag, DestroyedObjectsTest)
{
    p.Property("Partner", &TDyingBag::Partner, &TDyingBag::SetPartner);
    p.Property("Detail", &TDyingBag::Detail);
    p.Property("Link", &TDyingBag::Link);
}

TDyingBag* NewBag(TComponent* owner, const std::string& name)
{
    auto* bag = new TDyingBag(owner);
    bag->SetName(name);
    return bag;
}

// Root owns A and B; A owns A1 and three more. Held through properties:
//   Root.Partner = A, Root.Link = B's Detail
//   B.Partner = A1 (a navy reference under B), B.Link = A's Detail
//   each of A's crowd: Partner = B
//   every Detail: Bag = its own component
struct TDyingScene {
    std::unique_ptr<TDyingBag> Root{NewBag(nullptr, "Root")};
    TDyingBag* A = NewBag(Root.get(), "A");
    TDyingBag* A1 = NewBag(A, "A1");
    TDyingBag* B = NewBag(Root.get(), "B");
    std::vector<TDyingBag*> Crowd;

    TDyingScene()
    {
        Root->SetPartner(A);
        Root->LinkDetailOf(B);
        B->SetPartner(A1);
        B->LinkDetailOf(A);
        for (int i = 0; i < 3; ++i) {
            Crowd.push_back(NewBag(A, "Crowd" + std::to_string(i)));
            Crowd.back()->SetPartner(B);
        }
    }
    // A and everything that goes with it: its components and their Details.
    std::vector<const TObject*> WithA() const
    {
        std::vector<const TObject*> gone{A, A->Detail(), A1, A1->Detail()};
        for (const TDyingBag* c : Crowd) gone.insert(gone.end(), {c, c->Detail()});
        return gone;
    }
};

class DestroyedObjects : public TBrowserTest {
protected:
    TDyingScene S;

    TTreeNode* NodeA() const { return Path({"Components", "TDyingBag* A"}); }
    TTreeNode* NodeB() const { return Path({"Components", "TDyingBag* B"}); }
    TTreeNode* Selected() const { return View->TreeView1->Selected(); }

    // No node of the tree carries any of objects.
    void ExpectNoNodeOf(const std::vector<const TObject*>& objects) const
    {
        for (const TObject* object : objects) EXPECT_TRUE(NodesOf(object).empty()) << "a node is left of " << object;
    }
    // The tree as the drops left it is the tree a rebuild makes now.
    void ExpectTreeAsRebuilt()
    {
        const std::vector<std::string> left = Outline(Nodes());
        View->TreeView1->SetFocus();
        Choose(View->Refresh3);
        EXPECT_EQ(Outline(Nodes()), left);
    }
    bool PaneEmpty() const
    {
        return View->ListView1->Items()->Count() == 0 && View->PropList->Instance == nullptr &&
               View->PropList->Count == 0;
    }
    bool Enabled(TAction* action) const
    {
        Idle();
        return action->Enabled();
    }
};

// ---------------------------------------------------------------------------
// The tree

struct TVictimCase {
    const char* Name;
    std::function<std::vector<const TObject*>(TDyingScene&)> Destroy;  // gives what it destroyed
};

class DestroyedVictims : public DestroyedObjects, public testing::WithParamInterface<TVictimCase> {};

// Whatever goes, no node of it or of what went with it is left, and the
// tree left is the one a rebuild makes: no group is left empty.
TEST_P(DestroyedVictims, LeaveNoNodeOfThemAndTheTreeARebuildMakes)
{
    Open(S.Root.get());
    ASSERT_FALSE(NodesOf(S.A1).empty());
    const std::vector<const TObject*> gone = GetParam().Destroy(S);
    ExpectNoNodeOf(gone);
    for (int i = 0; i < Nodes().Count(); ++i) {
        const TObject* shown = Nodes().GetNodeFromIndex(i)->Data();
        EXPECT_EQ(std::count(gone.begin(), gone.end(), shown), 0) << Nodes().GetNodeFromIndex(i)->Text();
    }
    ExpectTreeAsRebuilt();
}

INSTANTIATE_TEST_SUITE_P(
    Victims, DestroyedVictims,
    testing::Values(
        TVictimCase{"ALeafComponentWithAReferenceElsewhere",
                    [](TDyingScene& s) {
                        std::vector<const TObject*> gone{s.A1, s.A1->Detail()};
                        delete s.A1;
                        return gone;
                    }},
        TVictimCase{"AComponentWithChildrenAndADetailShownElsewhere",
                    [](TDyingScene& s) {
                        const std::vector<const TObject*> gone = s.WithA();
                        delete s.A;
                        return gone;
                    }},
        TVictimCase{"EveryComponentOfTheRootOneByOne",
                    [](TDyingScene& s) {
                        std::vector<const TObject*> gone = s.WithA();
                        gone.insert(gone.end(), {s.B, s.B->Detail()});
                        s.Root->DestroyComponents();
                        return gone;
                    }},
        TVictimCase{"EveryChildOfAWhileAStays",
                    [](TDyingScene& s) {
                        std::vector<const TObject*> gone{s.A1, s.A1->Detail()};
                        delete s.A1;
                        for (TDyingBag* c : s.Crowd) {
                            gone.insert(gone.end(), {c, c->Detail()});
                            delete c;
                        }
                        return gone;
                    }}),
    [](const testing::TestParamInfo<TVictimCase>& info) { return std::string(info.param.Name); });

// The root itself: the tree and the pane empty, and a rebuild shows nothing
// rather than the freed root.
TEST_F(DestroyedObjects, TheRootGoneLeavesAnEmptyTreeThatRefreshKeepsEmpty)
{
    Open(S.Root.get());
    Click(NodeB());
    ASSERT_FALSE(PaneEmpty());
    S.Root.reset();
    EXPECT_EQ(Nodes().Count(), 0);
    EXPECT_EQ(View->RootNode, nullptr);
    EXPECT_EQ(View->RootComponent, nullptr);
    EXPECT_TRUE(PaneEmpty());
    EXPECT_FALSE(Enabled(View->ViewHierarhyAction));
    EXPECT_FALSE(Enabled(View->GoBackAction));
    View->TreeView1->SetFocus();
    Choose(View->Refresh3);
    EXPECT_EQ(Nodes().Count(), 0);
}

// ---------------------------------------------------------------------------
// While the window is modal

struct TWayCase {
    const char* Name;
    // Arranges for victim to be destroyed from the modal window's loop.
    std::function<void(TComponent* victim)> Arrange;
};

class DestroyedWhileModal : public DestroyedObjects, public testing::WithParamInterface<TWayCase> {};

// Runs an event loop of its own, which goes idle as the modal window's does,
// until done holds or five seconds have passed.
bool RunLoopUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

TEST_P(DestroyedWhileModal, LeaveTheTreeAndThePaneThatShowedThem)
{
    TFreeWatch watch(S.A);
    bool ran = false;
    const TScopedShot shot([&] {
        struct TCloser {
            TPropsView& View;
            ~TCloser() { View.Close(); }
        } closer{*View};
        ran = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(View->Widget()));
        View->RootNode->Expand(true);
        Click(Path({"Components", "TDyingBag* B", "Objects", "TObject* Link"}));  // A's Detail
        ASSERT_EQ(View->PropList->Instance, S.A->Detail());
        const std::vector<const TObject*> gone = S.WithA();
        GetParam().Arrange(S.A);
        ASSERT_TRUE(RunLoopUntil([&] { return watch.Freed(); })) << "A was not destroyed";
        EXPECT_TRUE(View->Visible());
        ExpectNoNodeOf(gone);
        EXPECT_EQ(Selected(), nullptr);
        EXPECT_TRUE(PaneEmpty());
        ExpectTreeAsRebuilt();
    });
    View->ShowFor(S.Root.get());
    EXPECT_TRUE(ran) << "the window was not shown modally";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DestroyedWhileModal,
    testing::Values(TWayCase{"ByAnIdleHandler",
                             [](TComponent* victim) {
                                 Application->AddIdleHook(victim, [victim] {
                                     Application->RemoveIdleHook(victim);
                                     delete victim;
                                 });
                             }},
                    TWayCase{"ByATimer",
                             [](TComponent* victim) {
                                 QTimer::singleShot(10, [victim] { delete victim; });
                             }}),
    [](const testing::TestParamInfo<TWayCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// The pane

struct TPaneCase {
    const char* Name;
    std::vector<std::string> Selected;  // the node whose object the pane lists
    bool Emptied;
    const char* Unlinked;  // a row that linked to a node that went, or none
    const char* Linked;    // a row whose link stays, or none
};

class DestroyedUnderThePane : public DestroyedObjects, public testing::WithParamInterface<TPaneCase> {};

TEST_P(DestroyedUnderThePane, EmptiesItOrUnlinksItsRows)
{
    const TPaneCase& c = GetParam();
    Open(S.Root.get());
    TTreeNode* selected = Path(c.Selected);
    ASSERT_NE(selected, nullptr);
    Click(selected);
    const TObject* listed = View->PropList->Instance;
    ASSERT_NE(listed, nullptr);
    if (c.Unlinked) {
        ASSERT_NE(Row(c.Unlinked), nullptr);
        ASSERT_NE(Row(c.Unlinked)->Data(), nullptr) << "the row links to a node before";
    }
    delete S.A;

    if (c.Emptied) {
        EXPECT_TRUE(PaneEmpty());
        EXPECT_EQ(Selected(), nullptr);
        EXPECT_FALSE(Enabled(View->ViewHierarhyAction));
        EXPECT_FALSE(Enabled(View->ViewPropInfoAction));
        EXPECT_FALSE(Enabled(View->GotoSourceAction));
        return;
    }
    EXPECT_EQ(View->PropList->Instance, listed);
    EXPECT_EQ(Selected(), selected);
    if (c.Unlinked) {
        TListItem* row = Row(c.Unlinked);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Data(), nullptr);
        Click(row);
        EXPECT_FALSE(Enabled(View->GotoSourceAction));
        EXPECT_FALSE(View->GotoObject2->Enabled());
    }
    if (c.Linked) {
        TListItem* row = Row(c.Linked);
        ASSERT_NE(row, nullptr);
        auto* target = static_cast<TTreeNode*>(row->Data());
        ASSERT_NE(target, nullptr);
        Click(row);
        EXPECT_TRUE(Enabled(View->GotoSourceAction));
        Choose(View->GotoObject2);
        EXPECT_EQ(Selected(), target);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panes, DestroyedUnderThePane,
    testing::Values(
        TPaneCase{"ListingTheComponent", {"Components", "TDyingBag* A"}, true, nullptr, nullptr},
        TPaneCase{"ListingAChildOfIt", {"Components", "TDyingBag* A", "Components", "TDyingBag* A1"}, true, nullptr,
                  nullptr},
        TPaneCase{"ListingItsDetailShownElsewhere",
                  {"Components", "TDyingBag* B", "Objects", "TObject* Link"}, true, nullptr, nullptr},
        TPaneCase{"ThroughAGroupOfIt", {"Components", "TDyingBag* A", "Objects"}, true, nullptr, nullptr},
        TPaneCase{"ListingAHolderOfIt", {}, false, "Partner", "Link"},
        TPaneCase{"ListingAHolderOfItsChild", {"Components", "TDyingBag* B"}, false, "Partner", "Detail"},
        TPaneCase{"ListingAHolderOfItsChildThroughAGroup", {"Components", "TDyingBag* B", "Objects"}, false,
                  "Link", "Detail"},
        TPaneCase{"ListingAComponentItHeld", {"Components", "TDyingBag* A", "Components", "TDyingBag* Crowd0",
                                              "Objects", "TComponent* B"},
                  true, nullptr, nullptr}),
    [](const testing::TestParamInfo<TPaneCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Go back

struct TBackCase {
    const char* Name;
    std::vector<std::string> Back;
    bool Disarmed;
};

class DestroyedUnderGoBack : public DestroyedObjects, public testing::WithParamInterface<TBackCase> {};

TEST_P(DestroyedUnderGoBack, DisarmsItWhenItsNodeGoes)
{
    const TBackCase& c = GetParam();
    Open(S.Root.get());
    TTreeNode* back = Path(c.Back);
    ASSERT_NE(back, nullptr);
    // Armed as Goto Object arms it: from the back node to Root's Link.
    Click(back);
    Click(Nodes().GetFirstNode());
    View->BackNode = back;
    ASSERT_TRUE(Enabled(View->GoBackAction));
    delete S.A;

    EXPECT_EQ(View->BackNode == nullptr, c.Disarmed);
    EXPECT_EQ(Enabled(View->GoBackAction), !c.Disarmed);
    if (c.Disarmed) return;
    Click(View->ToolButton19);
    EXPECT_EQ(Selected(), back);
    EXPECT_EQ(View->PropList->Instance, S.B);
}

INSTANTIATE_TEST_SUITE_P(
    Backs, DestroyedUnderGoBack,
    testing::Values(TBackCase{"OnItsNode", {"Components", "TDyingBag* A"}, true},
                    TBackCase{"OnAGroupOfIt", {"Components", "TDyingBag* A", "Components"}, true},
                    TBackCase{"OnAChildOfIt", {"Components", "TDyingBag* A", "Components", "TDyingBag* A1"}, true},
                    TBackCase{"OnItsReference", {"Objects", "TComponent* A"}, true},
                    TBackCase{"OnItsDetailElsewhere", {"Components", "TDyingBag* B", "Objects", "TObject* Link"}, true},
                    TBackCase{"OnAGroupThatKeepsAChild", {"Components", "TDyingBag* B", "Objects"}, false},
                    TBackCase{"OnASurvivor", {"Components", "TDyingBag* B"}, false}),
    [](const testing::TestParamInfo<TBackCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// The inspection windows on what remains

TEST_F(DestroyedObjects, ClassHierarchyAndViewPropInfoWorkOnWhatRemains)
{
    Open(S.Root.get());
    delete S.A;
    Click(NodeB());
    ASSERT_EQ(View->PropList->Instance, S.B);

    std::string hierarchy;
    {
        TModalAnswer answer([&](TCustomForm& form) {
            if (auto* window = dynamic_cast<TForm1*>(&form)) hierarchy = window->GetText();
            PressKey(form, Qt::Key_Escape);
        });
        Choose(View->Classhierarchy3);
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(hierarchy, "\"TDyingBag\" class hierarchy");

    Click(Row("Name"));
    std::string info;
    {
        TModalAnswer answer([&](TCustomForm& form) {
            if (auto* window = dynamic_cast<TForm2*>(&form)) info = window->GetText();
            PressKey(form, Qt::Key_Escape);
        });
        Choose(View->ViewPropInfo2);
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(info, "TDyingBag::Name");
}

// ---------------------------------------------------------------------------
// The browser going first

TEST_F(DestroyedObjects, TheBrowserGoneFirstIsToldOfNothingLater)
{
    Open(S.Root.get());
    Click(NodeA());
    Choose(View->Refresh3);  // a second build: each component is linked once all the same
    TFreeWatch watch(S.A1);
    View.reset();
    delete S.A;
    EXPECT_TRUE(watch.Freed());
    S.Root.reset();
}

} // namespace
