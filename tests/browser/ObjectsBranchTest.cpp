// The "Objects" groups of the object tree: what the objects held by
// class-typed properties add to the tree, which of their nodes are
// references drawn in navy, how cycles end, the "Objects" toggle, and the
// look-up of an object's node.
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "SysUtils.h"

namespace {

using namespace browser_test;

// A component holding others through class-typed published properties.
class TBranchBag : public TComponent {
    DECLARE_CLASS(TBranchBag, TComponent)
public:
    using TComponent::TComponent;
    TComponent* FFirst = nullptr;
    TComponent* FSecond = nullptr;
    TObject* FThing = nullptr;
    TObject* FOther = nullptr;
};

IMPLEMENT_CLASS(TBranchBag, ObjectsBranchTest)
{
    p.Property("First", &TBranchBag::FFirst);
    p.Property("Second", &TBranchBag::FSecond);
    p.Property("Thing", &TBranchBag::FThing);
    p.Property("Other", &TBranchBag::FOther);
}

// An object that is no component, holding further objects.
class TBranchLink : public TPersistent {
    DECLARE_CLASS(TBranchLink, TPersistent)
public:
    TObject* FNext = nullptr;
    TComponent* FPart = nullptr;
};

IMPLEMENT_CLASS(TBranchLink, ObjectsBranchTest)
{
    p.Property("Next", &TBranchLink::FNext);
    p.Property("Part", &TBranchLink::FPart);
}

TBranchBag* NewBag(TComponent* owner, const char* name)
{
    auto* bag = new TBranchBag(owner);
    bag->SetName(name);
    return bag;
}

// Root owns Away, Home (which owns Inner) and a component without a name;
// Loose is owned by nothing. Held through properties:
//   Root.First = Home      its own owner's property
//   Root.Second = Loose    owned by nothing
//   Root.Thing = Link1 -> Link1.Next = Link2 -> Link2.Part = Inner
//   Root.Other = Nameless  owned by Root, no ownership node while "No names" is off
//   Away.First = Away.Second = Home, Away.Thing = Link2
//   Loose.First = Root     (Loose is a leaf all the same)
struct TBranchScene {
    std::unique_ptr<TBranchBag> Root{NewBag(nullptr, "Root")};
    std::unique_ptr<TBranchBag> Loose{NewBag(nullptr, "Loose")};
    TBranchBag* Away = NewBag(Root.get(), "Away");
    TBranchBag* Home = NewBag(Root.get(), "Home");
    TBranchBag* Inner = NewBag(Home, "Inner");
    TBranchBag* Nameless = new TBranchBag(Root.get());
    TBranchLink Link1, Link2;

    TBranchScene()
    {
        Root->FFirst = Home;
        Root->FSecond = Loose.get();
        Root->FThing = &Link1;
        Root->FOther = Nameless;
        Link1.FNext = &Link2;
        Link2.FPart = Inner;
        Away->FFirst = Home;
        Away->FSecond = Home;
        Away->FThing = &Link2;
        Loose->FFirst = Root.get();
    }
};

class ObjectsBranch : public TBrowserTest {
protected:
    TBranchScene S;
    void SetUp() override { Open(S.Root.get()); }
};

TEST_F(ObjectsBranch, HeldObjectsHangInObjectsGroupsComponentsAsLeavesOthersNested)
{
    const std::vector<std::string> expected = {
        "TBranchBag* Root",
        ".Components",
        "..TBranchBag* Away",
        "...Objects",
        "....TComponent* Home",  // two properties holding one object: two children
        "....TComponent* Home",
        "....TObject* Thing",  // Link2's group stands at its first node, below Root's Thing
        "..TBranchBag* Home",
        "...Components",
        "....TBranchBag* Inner",
        ".Objects",
        "..TComponent* Home",  // a leaf, though Home owns Inner
        "..TComponent* Loose",  // a leaf, though Loose holds Root
        "..TObject* ???",
        "..TObject* Thing",
        "...Objects",
        "....TObject* Next",
        ".....Objects",
        "......TComponent* Inner",
    };
    EXPECT_EQ(Outline(Nodes()), expected);
    EXPECT_TRUE(Prompts.Requests.empty());

    // Each object-value node carries the object its property holds.
    EXPECT_EQ(Path({"Objects", "TComponent* Loose"})->Data(), S.Loose.get());
    EXPECT_EQ(Path({"Objects", "TObject* Thing", "Objects", "TObject* Next"})->Data(), &S.Link2);
    EXPECT_EQ(Path({"Components", "TBranchBag* Away", "Objects", "TObject* Thing"})->Data(), &S.Link2);
}

// Which nodes are references, and that exactly those are painted in navy.
// The branches of the root added again below its bare node make the same
// tree as the rebuild, and their nodes are looked up as the rebuild's are.
TEST_F(ObjectsBranch, AddBranchesBelowTheRootMakesTheRebuildsTree)
{
    const std::vector<std::string> built = Outline(Nodes());
    View->RootNode->DeleteChildren();
    ASSERT_EQ(Nodes().Count(), 1);
    View->AddBranches(View->RootNode, S.Root.get());
    View->TreeView1->AlphaSort();
    EXPECT_EQ(Outline(Nodes()), built);
    EXPECT_EQ(View->FindObjectNode(S.Home), Path({"Components", "TBranchBag* Home"}));
}

TEST_F(ObjectsBranch, ReferenceNodesArePaintedInNavyAllOthersInTheTreesColour)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Path;
        int Nth;
        bool Reference;
    };
    const TCase cases[] = {
        {"root", {}, 0, false},
        {"a group", {"Components"}, 0, false},
        {"an ownership node", {"Components", "TBranchBag* Away"}, 0, false},
        {"an ownership node of a deeper owner",
         {"Components", "TBranchBag* Home", "Components", "TBranchBag* Inner"}, 0, false},
        {"held by its own owner's property", {"Objects", "TComponent* Home"}, 0, false},
        {"unnamed, held by its own owner's property", {"Objects", "TObject* ???"}, 0, false},
        {"held by another object's property",
         {"Components", "TBranchBag* Away", "Objects", "TComponent* Home"}, 0, true},
        {"the same, second property", {"Components", "TBranchBag* Away", "Objects", "TComponent* Home"}, 1, true},
        {"owned by nothing", {"Objects", "TComponent* Loose"}, 0, true},
        {"an object that is no component", {"Objects", "TObject* Thing"}, 0, false},
        {"nested under no component", {"Objects", "TObject* Thing", "Objects", "TObject* Next"}, 0, false},
        {"held by an object that is no component",
         {"Objects", "TObject* Thing", "Objects", "TObject* Next", "Objects", "TComponent* Inner"}, 0, true},
    };
    View->TreeView1->SetFocus();  // nothing selected: no node takes the selection colours
    ASSERT_EQ(View->TreeView1->Selected(), nullptr);
    const TShot shot = ShotOfTree();
    Save("ObjectsBranches.png");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTreeNode* node = Path(c.Path, c.Nth);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(View->IsReferenceNode(node), c.Reference);
        const QRect text = TextRect(node);
        ASSERT_FALSE(text.isEmpty());
        if (c.Reference)
            EXPECT_GT(shot.Navy(text), 10) << "navy text";
        else
            EXPECT_EQ(shot.Navy(text), 0) << "the tree's own colour";
    }
}

TEST_F(ObjectsBranch, ASelectedReferenceNodeKeepsTheSelectionColours)
{
    TTreeNode* loose = Path({"Objects", "TComponent* Loose"});
    Click(loose);
    ASSERT_EQ(View->TreeView1->Selected(), loose);
    TShot shot = ShotOfTree();
    Save("SelectedReference.png");
    EXPECT_GT(shot.OfColour(TextRect(loose), QtColor(clHighlight)), 20);
    EXPECT_GT(shot.TextOf(TextRect(loose), QtColor(clHighlightText)), 3);
    EXPECT_EQ(shot.OfColour(TextRect(loose), QColor(0, 0, 128)), 0);

    // The selection stays shown when the focus leaves the tree (HideSelection
    // is off), in the inactive colours.
    View->ListView1->SetFocus();
    shot = ShotOfTree();
    EXPECT_GT(shot.OfColour(TextRect(loose), QtColor(cl3DLight)), 20);
    EXPECT_EQ(shot.OfColour(TextRect(loose), QtColor(clHighlight)), 0);
    EXPECT_EQ(shot.OfColour(TextRect(loose), QColor(0, 0, 128)), 0);

    // Selected elsewhere, it is navy again.
    Click(Nodes().GetFirstNode());
    EXPECT_GT(ShotOfTree().Navy(TextRect(loose)), 10);
}

TEST_F(ObjectsBranch, ObjectsOffShowsNoObjectsGroupAndNothingInNavy)
{
    Choose(View->Objects1);
    EXPECT_FALSE(View->ViewClassesAction->Checked());
    View->RootNode->Expand(true);
    const std::vector<std::string> expected = {
        "TBranchBag* Root", ".Components", "..TBranchBag* Away", "..TBranchBag* Home", "...Components",
        "....TBranchBag* Inner",
    };
    EXPECT_EQ(Outline(Nodes()), expected);
    for (int i = 0; i < Nodes().Count(); ++i) EXPECT_FALSE(View->IsReferenceNode(Nodes().GetNodeFromIndex(i)));
    EXPECT_EQ(ShotOfTree().Navy(TreeWidget().rect()), 0);

    // On again: the groups are back.
    Choose(View->Objects1);
    EXPECT_TRUE(View->ViewClassesAction->Checked());
    EXPECT_NE(Path({"Objects", "TComponent* Loose"}), nullptr);
}

// The reference test as defined for the tree, written out for the scan below.
bool IsReference(const TTreeNode* node)
{
    if (!node->Parent()) return false;
    const auto* component = dynamic_cast<const TComponent*>(node->Data());
    if (!component) return false;
    const TTreeNode* ownerNode = node->Parent()->Data() ? node->Parent() : node->Parent()->Parent();
    return ownerNode && ownerNode->Data() != component->Owner();
}

// Where a jump to object lands, found by a scan from index 0: for an object
// that is no component, its node with an "Objects" group, where one has it;
// else the first node that carries object and is no reference.
TTreeNode* ScanFor(const TTreeNodes& nodes, const TObject* object)
{
    if (!ClassCast<TComponent>(object))
        for (int i = 0; i < nodes.Count(); ++i) {
            TTreeNode* node = nodes.GetNodeFromIndex(i);
            if (node->Data() != object) continue;
            for (int c = 0; c < node->Count(); ++c)
                if (node->Item(c)->Text() == "Objects") return node;
        }
    for (int i = 0; i < nodes.Count(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        if (node->Data() == object && !IsReference(node)) return node;
    }
    return nullptr;
}

TEST_F(ObjectsBranch, FindObjectNodeGivesWhatAScanFromIndexZeroGives)
{
    const std::vector<TObject*> objects = {S.Root.get(), S.Away,  S.Home,   S.Inner, S.Nameless,
                                           S.Loose.get(), &S.Link1, &S.Link2};
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        for (TObject* object : objects) EXPECT_EQ(View->FindObjectNode(object), ScanFor(Nodes(), object));
    };
    compare("as opened");
    // The cases that decide: an ownership node before the owner's "Objects"
    // group, an object that is no component at the node that shows its
    // "Objects" group (the first built, though a leaf copy of it comes first
    // in index order), a component carried only by references, one without
    // an ownership node.
    EXPECT_EQ(View->FindObjectNode(S.Home), Path({"Components", "TBranchBag* Home"}));
    EXPECT_EQ(View->FindObjectNode(&S.Link2), Path({"Objects", "TObject* Thing", "Objects", "TObject* Next"}));
    EXPECT_EQ(Path({"Components", "TBranchBag* Away", "Objects", "TObject* Thing"})->Count(), 0);
    EXPECT_EQ(View->FindObjectNode(S.Loose.get()), nullptr);
    EXPECT_EQ(View->FindObjectNode(S.Nameless), Path({"Objects", "TObject* ???"}));
    EXPECT_EQ(View->FindObjectNode(nullptr), nullptr);
    TObject stranger;
    EXPECT_EQ(View->FindObjectNode(&stranger), nullptr);

    // Every rebuild changes the candidates.
    Choose(View->Nonames1);
    compare("with \"No names\" on");
    EXPECT_EQ(View->FindObjectNode(S.Nameless), Path({"Components", "TBranchBag* "}));
    Choose(View->Components1);
    compare("with \"Components\" off");
    EXPECT_EQ(View->FindObjectNode(S.Home), Path({"Objects", "TComponent* Home"}));
    EXPECT_EQ(View->FindObjectNode(&S.Link2), Path({"Objects", "TObject* Thing", "Objects", "TObject* Next"}));
    // The objects change under the tree; Refresh of the tree rebuilds it.
    S.Root->FFirst = nullptr;
    View->TreeView1->SetFocus();
    Choose(View->Refresh1);
    compare("after Refresh");
    EXPECT_EQ(View->FindObjectNode(S.Home), nullptr);
}

// Which nodes are references follows the owners as they are now, though the
// tree was built under others.
TEST_F(ObjectsBranch, FindObjectNodeFollowsOwnersThatChangeUnderTheTree)
{
    const std::vector<TObject*> objects = {S.Away, S.Home, S.Inner, S.Nameless};
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        for (TObject* object : objects) EXPECT_EQ(View->FindObjectNode(object), ScanFor(Nodes(), object));
    };
    ASSERT_EQ(View->FindObjectNode(S.Home), Path({"Components", "TBranchBag* Home"}));
    // Home's ownership node becomes a reference, Away's "Objects" nodes for it do not.
    S.Away->InsertComponent(S.Home);
    compare("Home moved to Away");
    EXPECT_EQ(View->FindObjectNode(S.Home), Path({"Components", "TBranchBag* Away", "Objects", "TComponent* Home"}));
    // Inner, owned by nothing now, has only references left.
    S.Home->RemoveComponent(S.Inner);
    compare("Inner taken from Home");
    EXPECT_EQ(View->FindObjectNode(S.Inner), nullptr);
    S.Home->InsertComponent(S.Inner);
    compare("Inner given back");
    // A rebuild under the owners as they are trusts its records again.
    View->TreeView1->SetFocus();
    Choose(View->Refresh1);
    compare("after Refresh");
    S.Root->InsertComponent(S.Home);
    compare("Home moved back to Root");
}

// Non-component objects that hold one another in a ring, and one that holds
// itself.
struct TCycleScene {
    std::unique_ptr<TBranchBag> Root{NewBag(nullptr, "Root")};
    TBranchLink A, B, Self;
    TCycleScene()
    {
        Root->FThing = &A;
        A.FNext = &B;
        B.FNext = &A;
        Root->FOther = &Self;
        Self.FNext = &Self;
    }
};

class ObjectsBranchCycles : public TBrowserTest {
protected:
    TCycleScene S;
    void SetUp() override { Open(S.Root.get()); }
};

TEST_F(ObjectsBranchCycles, EndWithALeafWhereTheyClose)
{
    const std::vector<std::string> expected = {
        "TBranchBag* Root",
        ".Objects",
        "..TObject* Other",
        "...Objects",
        "....TObject* Next",  // Self again: a leaf
        "..TObject* Thing",
        "...Objects",
        "....TObject* Next",
        ".....Objects",
        "......TObject* Next",  // A again: a leaf
    };
    EXPECT_EQ(Outline(Nodes()), expected);
    EXPECT_EQ(Path({"Objects", "TObject* Other", "Objects", "TObject* Next"})->Data(), &S.Self);
    TTreeNode* closing = Path({"Objects", "TObject* Thing", "Objects", "TObject* Next", "Objects", "TObject* Next"});
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->Data(), &S.A);
    EXPECT_FALSE(closing->HasChildren());
}

// A read of a held object that fails ends the whole build with its message;
// what was built stays, and the next build is whole again.
class TBranchFragile : public TPersistent {
    DECLARE_CLASS(TBranchFragile, TPersistent)
public:
    TComponent* FPart = nullptr;
    bool Broken = true;
    TComponent* GetPart() const
    {
        if (Broken) throw EConvertError("Part cannot be read");
        return FPart;
    }
};

IMPLEMENT_CLASS(TBranchFragile, ObjectsBranchTest) { p.Property("Part", &TBranchFragile::GetPart); }

// Root.First = Zed, Root.Thing = Link -> Link.Next = Fragile -> Fragile.Part = Zed.
class ObjectsBranchFailure : public TBrowserTest {
protected:
    std::unique_ptr<TBranchBag> Root{NewBag(nullptr, "Root")};
    TBranchBag* Zed = NewBag(Root.get(), "Zed");
    TBranchLink Link;
    TBranchFragile Fragile;

    void SetUp() override
    {
        Root->FFirst = Zed;
        Root->FThing = &Link;
        Link.FNext = &Fragile;
        Fragile.FPart = Zed;
        Open(Root.get());
    }
};

TEST_F(ObjectsBranchFailure, EndsTheBuildWithItsMessageAndKeepsWhatWasBuilt)
{
    ASSERT_EQ(Prompts.Requests.size(), 1u);
    EXPECT_EQ(Prompts.Requests[0].Kind, TPromptKind::Message);
    EXPECT_EQ(Prompts.Requests[0].Text, "Part cannot be read");
    // The group being filled stays, empty; Root's ownership groups were never reached.
    const std::vector<std::string> broken = {
        "TBranchBag* Root", ".Objects", "..TComponent* Zed", "..TObject* Thing", "...Objects", "....TObject* Next",
        ".....Objects",
    };
    EXPECT_EQ(Outline(Nodes()), broken);
    EXPECT_TRUE(View->RootNode->Expanded());

    // Readable again: Refresh of the tree builds all of it, the objects that
    // were on the path at the failure descended into as before.
    Fragile.Broken = false;
    View->TreeView1->SetFocus();
    Choose(View->Refresh1);
    View->RootNode->Expand(true);
    const std::vector<std::string> whole = {
        "TBranchBag* Root", ".Components", "..TBranchBag* Zed", ".Objects", "..TComponent* Zed", "..TObject* Thing",
        "...Objects", "....TObject* Next", ".....Objects", "......TComponent* Zed",
    };
    EXPECT_EQ(Outline(Nodes()), whole);
    EXPECT_EQ(Prompts.Requests.size(), 1u);
}

}  // namespace
