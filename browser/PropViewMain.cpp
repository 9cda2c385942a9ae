// The browser window: construction, showing, activation and closing.
#include "PropViewMain.h"

#include "ClassBuilder.h"

PACKAGE TPropsView* PropsView = nullptr;

// Registers fields and handlers under the names the window description binds them by; each string
// must match its spelling there, odd ones included.
IMPLEMENT_CLASS(TPropsView, PropViewMain)
{
#define PROPSVIEW_PUBLISH(Class, Name) p.Field(#Name, &TPropsView::Name);
    // One entry per listed component: TreeView1 becomes p.Field("TreeView1",
    // &TPropsView::TreeView1), so a component added to the list is published too.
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

TPropsView::TPropsView(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
    BackNode = nullptr;
    PropList = std::make_unique<TCPropInfoList>();
}

TPropsView::~TPropsView()
{
    // The callback of FShown captures this window, so it is let go before the property list and,
    // in the base destructor, the controls.
    FShown.Release();
    PropList.reset();
}

void TPropsView::ShowFor(TComponent* root)
{
    SetText("\"" + ComponentCaption(root) + "\" : Published Properies");
    // Must be set before RebuildTree, which reads it, and before ShowModal, whose activation would
    // otherwise call ShowFor again.
    RootComponent = root;
    RebuildTree();
    // A visible form cannot be made modal, so an open window is only refilled and the call returns
    // at once.
    if (!Visible()) ShowModal();
}

void TPropsView::FormActivate(TObject*)
{
    // Without a root the browser falls back to the application; the window is visible by now, so
    // ShowFor does not start a second modal loop.
    if (!RootComponent) ShowFor(Application);
    ListView1->Refresh();
}

void TPropsView::CloseMenuItemClick(TObject*) { Close(); }

TObject* TPropsView::NodeObject(const TTreeNode* node)
{
    // Group nodes are added without data and so give null, which is how callers tell them from
    // object nodes.
    return node ? static_cast<TObject*>(node->Data()) : nullptr;
}

TObject* TPropsView::ObjectOrParentObject(const TTreeNode* node)
{
    if (!node) return nullptr;
    if (TObject* object = NodeObject(node)) return object;
    // One step up is enough, as groups stand directly under an object's node: "Components" below
    // Form1 gives Form1. A group without a parent would give null.
    return NodeObject(node->GetParent());
}
