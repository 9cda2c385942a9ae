// The browser window: construction, showing, activation and closing.
#include "PropViewMain.h"

#include "ClassBuilder.h"

PACKAGE TPropsView* PropsView = nullptr;

// Publishes the components and event handlers under the names a form description refers to them
// by, so a name changed here, even an oddly spelled one, must change there too.
IMPLEMENT_CLASS(TPropsView, PropViewMain)
{
#define PROPSVIEW_PUBLISH(Class, Name) p.Field(#Name, &TPropsView::Name);
    PROPSVIEW_COMPONENTS(PROPSVIEW_PUBLISH)
#undef PROPSVIEW_PUBLISH
    p.Method<&TPropsView::FormActivate>("FormActivate");
    p.Method<&TPropsView::CloseMenuItemClick>("CloseMenuItemClick");
    p.Method<&TPropsView::TreeView1Change>("TreeView1Change");
    p.Method<&TPropsView::TreeView1AdvancedCustomDrawItem>("TreeView1AdvancedCustomDrawItem");
    p.Method<&TPropsView::ListView1AdvancedCustomDrawItem>("ListView1AdvancedCustomDrawItem");
    p.Method<&TPropsView::UnknownActionExecute>("UnknownActionExecute");
    p.Method<&TPropsView::SimpleActionExecute>("SimpleActionExecute");
    p.Method<&TPropsView::ComlexActionExecute>("ComlexActionExecute");
    p.Method<&TPropsView::AllCalssesActionExecute>("AllCalssesActionExecute");
    p.Method<&TPropsView::AllPropertiesActionExecute>("AllPropertiesActionExecute");
    p.Method<&TPropsView::SelectAll1Click>("SelectAll1Click");
    p.Method<&TPropsView::CearAll1Click>("CearAll1Click");
    p.Method<&TPropsView::RefreshActionExecute>("RefreshActionExecute");
    p.Method<&TPropsView::ViewControlsActionExecute>("ViewControlsActionExecute");
    p.Method<&TPropsView::GotoSourceActionExecute>("GotoSourceActionExecute");
    p.Method<&TPropsView::GotoSourceActionUpdate>("GotoSourceActionUpdate");
    p.Method<&TPropsView::GoBackActionExecute>("GoBackActionExecute");
    p.Method<&TPropsView::GoBackActionUpdate>("GoBackActionUpdate");
    p.Method<&TPropsView::ViewHierarhyActionExecute>("ViewHierarhyActionExecute");
    p.Method<&TPropsView::ViewHierarhyActionUpdate>("ViewHierarhyActionUpdate");
    p.Method<&TPropsView::ViewPropInfoActionExecute>("ViewPropInfoActionExecute");
    p.Method<&TPropsView::ViewPropInfoActionUpdate>("ViewPropInfoActionUpdate");
    p.Method<&TPropsView::About1Click>("About1Click");
}

// The order matters: ReadFormDescription comes first because the tree and pane take TreeView1 and
// ListView1 by reference, and the pane also needs PropList and FTree to exist. OnSettle is set
// last, since Settle uses both the tree and the pane.
TPropsView::TPropsView(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
    BackNode = nullptr;
    PropList = std::make_unique<TCPropInfoList>();
    FTree = std::make_unique<TObjectTree>(*TreeView1, FWork, [this](const TObject* object) { ObjectEnded(object); });
    FPane = std::make_unique<TPropertyPane>(*ListView1, *PropList, *FTree, FWork);
    FWork.OnSettle = [this] { Settle(); };
}

// Waiting work and the settle handler go first, so that a hold ending later calls nothing in this
// window. The tree then stops reporting ended objects before FPane, which ObjectEnded calls, is
// freed; the pane goes before the property list it refers to.
TPropsView::~TPropsView()
{
    FWork.Forget();
    FWork.OnSettle = nullptr;
    FTree->Release();
    FPane.reset();
    PropList.reset();
}

void TPropsView::ShowFor(TComponent* root)
{
    SetText("\"" + ComponentCaption(root) + "\" : Published Properies");
    RootComponent = root;
    RebuildTree();
    // A window already on screen only gets the new tree, as ShowModal raises an exception on a
    // visible form.
    if (!Visible()) ShowModal();
}

void TPropsView::FormActivate(TObject*)
{
    // RootComponent is null before the first ShowFor and after the shown root has ended;
    // activation then falls back to Application.
    if (!RootComponent) ShowFor(Application);
    ListView1->Refresh();
}

void TPropsView::CloseMenuItemClick(TObject*) { Close(); }

void TPropsView::ObjectEnded(const TObject* object)
{
    // Only the address is compared, as the object is ending and must not be read.
    if (object == RootComponent) RootComponent = nullptr;
    FPane->ObjectEnded(object);
}

// Called by FWork while it counts as busy, so work that a selection change asks for during the
// removal waits until this returns.
void TPropsView::Settle()
{
    // What holds a node, named by id before the removal: an id of a node
    // that went finds nothing after it.
    const auto idOf = [](const TTreeNode* node) { return node ? node->ItemId() : 0; };
    const std::uint64_t back = idOf(BackNode);
    const std::uint64_t root = idOf(RootNode);
    const bool hadSelection = TreeView1->Selected() != nullptr;
    if (FTree->Settle()) {
        const TTreeNodes& nodes = *TreeView1->Items();
        // BackNode may point to a deleted node by now, so it is only tested for null and looked up
        // by its saved id.
        if (BackNode && !nodes.GetNode(back)) BackNode = nullptr;
        if (RootNode && !nodes.GetNode(root)) RootNode = nullptr;
        // The pane is told only when this removal took the selection, not when nothing was
        // selected before.
        if (hadSelection && !TreeView1->Selected()) FPane->SelectionLost();
    }
    FPane->Settle();
}
