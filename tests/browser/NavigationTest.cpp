// Goto Object and Go back: where a jump lands, what Go back returns to,
// before and after the tree is rebuilt, and that neither moves the focus.
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "ExtCtrls.h"

namespace {

using namespace browser_test;

class TNavHolder : public TComponent {
    DECLARE_CLASS(TNavHolder, TComponent)
public:
    using TComponent::TComponent;
    TComponent* FHeld = nullptr;
    TComponent* FOther = nullptr;
    TComponent* FSelf = nullptr;
};

IMPLEMENT_CLASS(TNavHolder, NavigationTest)
{
    p.Property("Held", &TNavHolder::FHeld);
    p.Property("Other", &TNavHolder::FOther);
    p.Property("Self", &TNavHolder::FSelf);
}

TNavHolder* NewHolder(TComponent* owner, const char* name)
{
    auto* c = new TNavHolder(owner);
    c->SetName(name);
    return c;
}

// Root owns A, B and the control Panel1.
//   Root.Held = A, Root.Self = Root
//   A.Held = B, A.Other = Panel1 (a navy reference under A, its home under Root)
//   B.Other = Panel1
class Navigation : public TBrowserTest {
protected:
    std::unique_ptr<TNavHolder> Root{NewHolder(nullptr, "Root")};
    TNavHolder* A = NewHolder(Root.get(), "A");
    TNavHolder* B = NewHolder(Root.get(), "B");
    TPanel* Panel = new TPanel(Root.get());

    void SetUp() override
    {
        Panel->SetName("Panel1");
        Root->FHeld = A;
        Root->FSelf = Root.get();
        A->FHeld = B;
        A->FOther = Panel;
        B->FOther = Panel;
        Open(Root.get());
    }

    TTreeNode* RootNode() const { return Nodes().GetFirstNode(); }
    TTreeNode* NodeA() const { return Path({"Components", "TNavHolder* A"}); }
    TTreeNode* NodeB() const { return Path({"Components", "TNavHolder* B"}); }
    TTreeNode* PanelNode() const { return Path({"Controls", "TPanel* Panel1"}); }
    TTreeNode* Selected() const { return View->TreeView1->Selected(); }

    // Selects the row and chooses Goto Object from the pane's context menu.
    void GotoFrom(const char* row)
    {
        Click(Row(row));
        Choose(View->GotoObject2);
    }
    bool GoBackEnabled() const
    {
        Idle();
        return View->GoBackAction->Enabled();
    }
    void GoBack() { Click(View->ToolButton19); }
};

TEST_F(Navigation, GotoObjectSelectsTheOwnershipNodeNeverANavyOneAndKeepsTheFocusInThePane)
{
    Click(NodeA());
    ASSERT_NE(Path({"Components", "TNavHolder* A", "Objects", "TComponent* Panel1"}), nullptr);
    GotoFrom("Other");
    EXPECT_EQ(Selected(), PanelNode());
    EXPECT_FALSE(View->IsReferenceNode(Selected()));
    EXPECT_EQ(View->PropList->Instance, Panel) << "the pane lists the object jumped to";
    EXPECT_EQ(View->ActiveControl(), View->ListView1);
    EXPECT_TRUE(View->ListView1->Focused());
    EXPECT_TRUE(GoBackEnabled());

    // Go back from the tool bar, the focus still in the pane.
    GoBack();
    EXPECT_EQ(Selected(), NodeA());
    EXPECT_EQ(View->PropList->Instance, A);
    EXPECT_TRUE(View->ListView1->Focused());
    EXPECT_FALSE(GoBackEnabled());
    Save("Navigation.png");

    // From the tree: Go back from the tree's context menu leaves the focus there.
    GotoFrom("Held");
    EXPECT_EQ(Selected(), NodeB());
    Choose(View->Goback2);
    EXPECT_EQ(Selected(), NodeA());
    EXPECT_TRUE(View->TreeView1->Focused());
}

TEST_F(Navigation, GotoObjectToTheSelectedNodeKeepsItAndArmsGoBackWithIt)
{
    Click(RootNode());
    ASSERT_EQ(static_cast<TTreeNode*>(Row("Self")->Data()), RootNode());
    GotoFrom("Self");
    EXPECT_EQ(Selected(), RootNode());
    EXPECT_EQ(View->BackNode, RootNode());
    EXPECT_TRUE(GoBackEnabled());
    GoBack();
    EXPECT_EQ(Selected(), RootNode());
    EXPECT_FALSE(GoBackEnabled());
}

TEST_F(Navigation, GoBackReturnsOnceToTheNodeBeforeTheLastJump)
{
    Click(RootNode());
    GotoFrom("Held");  // to A
    ASSERT_EQ(Selected(), NodeA());
    Click(Row("Held"));
    Click(View->ToolButton18);  // Goto Object from the tool bar: A.Held, to B
    ASSERT_EQ(Selected(), NodeB());

    GoBack();
    EXPECT_EQ(Selected(), NodeA());
    EXPECT_FALSE(GoBackEnabled());
    EXPECT_FALSE(View->Goback1->Enabled());
    GoBack();  // disabled: nothing happens
    View->GoBackAction->Execute();
    EXPECT_EQ(Selected(), NodeA());
}

TEST_F(Navigation, GoBackAfterSelectionsByHandReturnsToTheRememberedNode)
{
    Click(RootNode());
    GotoFrom("Held");
    Click(PanelNode());
    Click(NodeB());
    Press(Qt::Key_Up);
    EXPECT_EQ(Selected(), Path({"Components", "TNavHolder* A", "Objects", "TComponent* Panel1"}));
    EXPECT_TRUE(GoBackEnabled());
    GoBack();
    EXPECT_EQ(Selected(), RootNode());
    EXPECT_EQ(View->PropList->Instance, Root.get());
}

// A rebuild of the tree destroys every node: Go back finds the node that
// shows the remembered object (or the same group of it) now, or is disarmed.
TEST_F(Navigation, AfterARebuildGoBackReturnsToTheNodeShowingTheSameObject)
{
    struct TCase {
        const char* Name;
        std::function<void()> Rebuild;
    };
    const TCase rebuilds[] = {
        {"a view toggle", [&] { Choose(View->Nonames1); }},
        {"Refresh of the tree", [&] { Choose(View->Refresh3); }},
        {"a second ShowFor", [&] { View->ShowFor(Root.get()); }},
    };
    for (const TCase& c : rebuilds) {
        SCOPED_TRACE(c.Name);
        Click(RootNode());
        GotoFrom("Held");
        ASSERT_EQ(Selected(), NodeA());
        c.Rebuild();
        EXPECT_EQ(Selected(), nullptr);
        EXPECT_TRUE(GoBackEnabled());
        EXPECT_TRUE(InTree(View->BackNode));
        GoBack();
        EXPECT_EQ(Selected(), RootNode());
        EXPECT_EQ(View->PropList->Instance, Root.get());
    }

    // A group node is found again under its object's new node.
    Click(Path({"Components"}));
    GotoFrom("Held");
    ASSERT_EQ(Selected(), NodeA());
    Choose(View->Refresh3);
    ASSERT_TRUE(GoBackEnabled());
    GoBack();
    EXPECT_EQ(Selected(), Path({"Components"}));
    EXPECT_EQ(Selected()->Parent(), RootNode());
}

TEST_F(Navigation, AfterARebuildThatHidesTheRememberedObjectGoBackIsDisarmed)
{
    Click(NodeB());
    GotoFrom("Other");
    ASSERT_EQ(Selected(), PanelNode());
    // Without "Components", B is shown only by a reference node under A, and
    // A's own node is gone with it.
    Choose(View->Components1);
    EXPECT_EQ(View->FindObjectNode(B), nullptr);
    EXPECT_FALSE(GoBackEnabled());
    EXPECT_EQ(View->BackNode, nullptr);
    View->GoBackAction->Execute();
    EXPECT_EQ(Selected(), nullptr);

    // Showing another root: the remembered node goes with the old tree.
    Choose(View->Components1);
    Click(NodeA());
    GotoFrom("Held");
    ASSERT_TRUE(GoBackEnabled());
    std::unique_ptr<TNavHolder> other{NewHolder(nullptr, "Other")};
    View->ShowFor(other.get());
    EXPECT_FALSE(GoBackEnabled());
    EXPECT_EQ(View->BackNode, nullptr);
    View->ShowFor(Root.get());  // the browser goes back to objects that outlive the test's end
}

}  // namespace
