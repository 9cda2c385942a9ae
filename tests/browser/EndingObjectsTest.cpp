// Objects of any class ending while the browser shows them, at any moment:
// sub-objects freed with a component the tree does not show, objects their
// holder frees, and components freed by a property reader in the middle of
// a build or a fill. No node, row or link is left to a freed object (the
// sanitizer build reports any read of one), and the tree left is the one a
// rebuild makes. And objects that hold each other densely build a tree
// bounded by the objects and their properties.
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "Collection.h"
#include "ObjectLife.h"

#include <functional>
#include <string>

namespace {

using namespace browser_test;

class TEndingThing : public TPersistent {
    DECLARE_CLASS(TEndingThing, TPersistent)
};

IMPLEMENT_CLASS(TEndingThing, EndingObjectsTest) {}

class TEndingItem : public TCollectionItem {
    DECLARE_CLASS(TEndingItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
};

IMPLEMENT_CLASS(TEndingItem, EndingObjectsTest) {}

// A component that owns a Thing (freed in its destructor) and a collection,
// holds any object as Held, owns what its Slot holds (replacing it frees
// the old one), and runs the hook of Trap each time Trap is read.
class TEndingBag : public TComponent {
    DECLARE_CLASS(TEndingBag, TComponent)
public:
    explicit TEndingBag(TComponent* owner) : TComponent(owner) {}
    ~TEndingBag() override
    {
        FOwn.reset();
        FSlot.reset();
    }

    TEndingThing* Own() const { return FOwn.get(); }
    TCollection* Items() const { return FItems.get(); }
    TEndingThing* Slot() const { return FSlot.get(); }
    void SetSlot(TEndingThing* thing) { FSlot.reset(thing); }
    TObject* Trap() const
    {
        if (OnTrap) std::exchange(OnTrap, nullptr)();
        return nullptr;
    }

    // Held lets go of what it holds when that ends, as a legal graph does.
    TPersistent* Held() const { return FHeld.Get(); }
    TWeakRef<TPersistent> FHeld;
    mutable std::function<void()> OnTrap;  // runs once, at the next read

private:
    std::unique_ptr<TEndingThing> FOwn = std::make_unique<TEndingThing>();
    std::unique_ptr<TCollection> FItems = std::make_unique<TCollection>(TEndingItem::StaticClass());
    std::unique_ptr<TEndingThing> FSlot = std::make_unique<TEndingThing>();
};

IMPLEMENT_CLASS(TEndingBag, EndingObjectsTest)
{
    p.Property("Own", &TEndingBag::Own);
    p.Property("Items", &TEndingBag::Items);
    p.Property("Held", &TEndingBag::Held);
    p.Property("Slot", &TEndingBag::Slot, &TEndingBag::SetSlot);
    p.Property("Trap", &TEndingBag::Trap);
}

TEndingBag* NewBag(TComponent* owner, const std::string& name)
{
    auto* bag = new TEndingBag(owner);
    bag->SetName(name);
    return bag;
}

// Root owns A (which owns A1), B and an unnamed bag; Outside is owned by
// nothing. Root holds the unnamed bag's Thing, B holds Outside's Thing, A
// holds the first item of Root's collection, A1 holds Root's Slot.
struct TEndingScene {
    TEndingBag* Root = NewBag(nullptr, "Root");
    TEndingBag* A = NewBag(Root, "A");
    TEndingBag* A1 = NewBag(A, "A1");
    TEndingBag* B = NewBag(Root, "B");
    TEndingBag* Unnamed = new TEndingBag(Root);
    TEndingBag* Outside = NewBag(nullptr, "Outside");
    TWeakRef<TEndingBag> RootRef{Root}, OutsideRef{Outside};

    TEndingScene()
    {
        Root->FHeld = Unnamed->Own();
        B->FHeld = Outside->Own();
        Root->Items()->Add();
        A->FHeld = Root->Items()->Items(0);
        A1->FHeld = Root->Slot();
    }
    ~TEndingScene()
    {
        delete RootRef.Get();
        delete OutsideRef.Get();
    }
};

class EndingObjects : public TBrowserTest {
protected:
    TEndingScene S;

    TTreeNode* Selected() const { return View->TreeView1->Selected(); }
    // No node carries object, and the tree is the one a rebuild makes; the
    // tree is painted, and every node of it selected, meanwhile.
    void ExpectGoneAndTreeAsRebuilt(const std::vector<const TObject*>& gone)
    {
        for (const TObject* object : gone) EXPECT_TRUE(NodesOf(object).empty()) << "a node is left of " << object;
        View->TreeView1->Widget()->grab();
        for (int i = 0; i < Nodes().Count(); ++i) Nodes().GetNodeFromIndex(i)->SetSelected(true);
        const std::vector<std::string> left = Outline(Nodes());
        View->TreeView1->SetFocus();
        Choose(View->Refresh3);
        EXPECT_EQ(Outline(Nodes()), left);
    }
};

// ---------------------------------------------------------------------------
// Objects that are no components, ending where the tree shows them

struct TThingCase {
    const char* Name;
    bool ComponentsOff;  // the Components toggle as the user left it
    // Ends something; gives the objects that went and the node that showed
    // the first of them, found before.
    std::function<std::vector<const TObject*>(TEndingScene&)> End;
};

class EndingThings : public EndingObjects, public testing::WithParamInterface<TThingCase> {};

TEST_P(EndingThings, LeaveNoNodeRowOrLinkOfThem)
{
    if (GetParam().ComponentsOff) View->ViewComponentsAction->SetChecked(false);
    Open(S.Root);
    // The pane lists the object that holds what goes, with a link to it.
    Click(Nodes().GetFirstNode());
    const std::vector<const TObject*> gone = GetParam().End(S);
    for (int i = 0; i < View->ListView1->Items()->Count(); ++i) {
        const auto* linked = static_cast<const TTreeNode*>(View->ListView1->Items()->Item(i)->Data());
        if (linked) {
            EXPECT_TRUE(InTree(linked)) << View->ListView1->Items()->Item(i)->Caption();
        }
    }
    View->ListView1->Widget()->grab();
    ExpectGoneAndTreeAsRebuilt(gone);
}

INSTANTIATE_TEST_SUITE_P(
    Things, EndingThings,
    testing::Values(
        TThingCase{"OfAComponentTheTreeHidesForItsEmptyName", false,
                   [](TEndingScene& s) {
                       std::vector<const TObject*> gone{s.Unnamed, s.Unnamed->Own(), s.Unnamed->Slot()};
                       delete s.Unnamed;
                       return gone;
                   }},
        TThingCase{"OfAComponentHiddenByAViewToggle",
                   true,
                   [](TEndingScene& s) {
                       std::vector<const TObject*> gone{s.Unnamed, s.Unnamed->Own(), s.Unnamed->Slot()};
                       delete s.Unnamed;
                       return gone;
                   }},
        TThingCase{"OfAComponentOwnedOutsideTheTree", false,
                   [](TEndingScene& s) {
                       std::vector<const TObject*> gone{s.Outside, s.Outside->Own()};
                       delete s.Outside;
                       return gone;
                   }},
        TThingCase{"ReplacedAndFreedByItsHolder", false,
                   [](TEndingScene& s) {
                       std::vector<const TObject*> gone{s.Root->Slot()};
                       s.Root->SetSlot(nullptr);
                       return gone;
                   }},
        TThingCase{"ACollectionItemDeleted", false,
                   [](TEndingScene& s) {
                       std::vector<const TObject*> gone{s.Root->Items()->Items(0)};
                       s.Root->Items()->Delete(0);
                       return gone;
                   }},
        TThingCase{"AComponentWithItsSubObjectsShownElsewhere", false,
                   [](TEndingScene& s) {
                       std::vector<const TObject*> gone{s.A, s.A1, s.A->Own(), s.A1->Own(), s.A->Items()};
                       delete s.A;
                       return gone;
                   }}),
    [](const testing::TestParamInfo<TThingCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Components freed by a property reader while the browser reads them

struct TReaderCase {
    const char* Name;
    // Arms a trap that frees something; gives what the trap will free.
    std::function<std::vector<const TObject*>(TEndingScene&)> Arm;
};

class FreedByAReader : public EndingObjects, public testing::WithParamInterface<TReaderCase> {};

const auto ReaderCases = testing::Values(
    TReaderCase{"AnotherShownComponent",
                [](TEndingScene& s) -> std::vector<const TObject*> {
                    TEndingBag* a = s.A;
                    s.B->OnTrap = [a] { delete a; };
                    return {s.A, s.A1, s.A->Own()};
                }},
    TReaderCase{"TheComponentBeingRead",
                [](TEndingScene& s) -> std::vector<const TObject*> {
                    TEndingBag* b = s.B;
                    s.B->OnTrap = [b] { delete b; };
                    return {s.B, s.B->Own()};
                }},
    TReaderCase{"TheOwnerOfTheComponentBeingRead",
                [](TEndingScene& s) -> std::vector<const TObject*> {
                    TEndingBag* a = s.A;
                    s.A1->OnTrap = [a] { delete a; };
                    return {s.A, s.A1, s.A1->Own()};
                }});

// Refresh rebuilds the tree, reading every property of every object shown.
TEST_P(FreedByAReader, DuringABuildLeaveNoNodeOfWhatWent)
{
    Open(S.Root);
    const std::vector<const TObject*> gone = GetParam().Arm(S);
    View->TreeView1->SetFocus();
    Choose(View->Refresh3);
    EXPECT_TRUE(Prompts.Requests.empty());
    ExpectGoneAndTreeAsRebuilt(gone);
}

// A click fills the pane with the properties of the clicked node's object.
TEST_P(FreedByAReader, DuringAFillLeaveThePaneEmptyOrWithoutLinksToIt)
{
    Open(S.Root);
    const std::vector<const TObject*> gone = GetParam().Arm(S);
    TEndingBag* listed = S.B->OnTrap ? S.B : S.A1;
    const bool listedGoes = std::count(gone.begin(), gone.end(), listed) > 0;
    Click(NodesOf(listed).front());
    if (listedGoes) {
        EXPECT_EQ(View->ListView1->Items()->Count(), 0);
        EXPECT_EQ(View->PropList->Instance, nullptr);
    } else {
        EXPECT_EQ(View->PropList->Instance, listed);
        EXPECT_EQ(RowNames(), (std::vector<std::string>{"Held", "Items", "Name", "Own", "Slot", "Trap"}));
    }
    for (int i = 0; i < View->ListView1->Items()->Count(); ++i) {
        const auto* linked = static_cast<const TTreeNode*>(View->ListView1->Items()->Item(i)->Data());
        if (linked) {
            EXPECT_TRUE(InTree(linked));
        }
    }
    View->ListView1->Widget()->grab();
    ExpectGoneAndTreeAsRebuilt(gone);
}

INSTANTIATE_TEST_SUITE_P(Readers, FreedByAReader, ReaderCases,
                         [](const testing::TestParamInfo<TReaderCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Dense holdings

constexpr int MeshSize = 12;

// Holds up to MeshSize objects, each through a property of its own.
class TMeshThing : public TPersistent {
    DECLARE_CLASS(TMeshThing, TPersistent)
public:
    TObject* Peer(int index) const { return FPeers[std::size_t(index)]; }
    std::array<TObject*, MeshSize> FPeers{};
};

IMPLEMENT_CLASS(TMeshThing, EndingObjectsTest)
{
    static const std::array<std::string, MeshSize> names = [] {
        std::array<std::string, MeshSize> n;
        for (int i = 0; i < MeshSize; ++i) n[std::size_t(i)] = "Peer" + std::to_string(i);
        return n;
    }();
    for (int i = 0; i < MeshSize; ++i) p.Property(names[std::size_t(i)], &TMeshThing::Peer).Index(i);
}

class TMeshHolder : public TComponent {
    DECLARE_CLASS(TMeshHolder, TComponent)
public:
    using TComponent::TComponent;
    TMeshThing* FFirst = nullptr;
};

IMPLEMENT_CLASS(TMeshHolder, EndingObjectsTest) { p.Property("First", &TMeshHolder::FFirst); }

class DenseHoldings : public TBrowserTest {
protected:
    std::vector<std::unique_ptr<TMeshThing>> Things;
    std::unique_ptr<TMeshHolder> Holder = std::make_unique<TMeshHolder>(nullptr);

    void Make(int count)
    {
        for (int i = 0; i < count; ++i) Things.push_back(std::make_unique<TMeshThing>());
        Holder->FFirst = Things.front().get();
    }
    int NodesShowing(const TObject* object) const { return int(NodesOf(object).size()); }
};

TEST_F(DenseHoldings, AFullyLinkedMeshShowsEachObjectsGroupOnce)
{
    Make(MeshSize);
    for (auto& from : Things)
        for (int i = 0; i < MeshSize; ++i) from->FPeers[std::size_t(i)] = Things[std::size_t(i)].get();
    Open(Holder.get());
    // Per object: one group of MeshSize nodes; plus the root, its group and First.
    EXPECT_EQ(Nodes().Count(), MeshSize * (MeshSize + 1) + 3);
    for (auto& thing : Things) EXPECT_EQ(NodesShowing(thing.get()), MeshSize + (thing == Things.front()));
    Things.clear();
    EXPECT_EQ(Nodes().Count(), 1);
}

TEST_F(DenseHoldings, ADiamondShowsEachLevelOnce)
{
    constexpr int depth = 30;
    Make(depth);
    for (int i = 0; i + 1 < depth; ++i) Things[std::size_t(i)]->FPeers = {Things[std::size_t(i) + 1].get(),
                                                                             Things[std::size_t(i) + 1].get()};
    Open(Holder.get());
    // Each level: its group with two nodes of the next level.
    EXPECT_EQ(Nodes().Count(), 3 + 3 * (depth - 1));
    EXPECT_EQ(NodesShowing(Things.back().get()), 2);
    Things.clear();
    EXPECT_EQ(Nodes().Count(), 1);
}

} // namespace
