// The object browser's main window: the object tree on the left, the
// published properties of the selected object on the right, the commands in
// menus, a tool bar and context menus.
#pragma once

#include "SysInit.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "PList.h"

#include "BrowserWork.h"
#include "ObjectTree.h"
#include "PropertyPane.h"

#include <memory>

// The components of the window description, by class and name.
#define PROPSVIEW_COMPONENTS(X)                                                                \
    X(TToolBar, ToolBar1)                                                                      \
    X(TToolButton, ToolButton1) X(TToolButton, ToolButton2) X(TToolButton, ToolButton3)        \
    X(TToolButton, ToolButton4) X(TToolButton, ToolButton5) X(TToolButton, ToolButton6)        \
    X(TToolButton, ToolButton7) X(TToolButton, ToolButton8) X(TToolButton, ToolButton9)        \
    X(TToolButton, ToolButton10) X(TToolButton, ToolButton11) X(TToolButton, ToolButton12)     \
    X(TToolButton, ToolButton13) X(TToolButton, ToolButton14) X(TToolButton, ToolButton15)     \
    X(TToolButton, ToolButton16) X(TToolButton, ToolButton17) X(TToolButton, ToolButton18)     \
    X(TToolButton, ToolButton19) X(TToolButton, ToolButton20) X(TToolButton, ToolButton21)     \
    X(TToolButton, ToolButton22) X(TToolButton, ToolButton23)                                  \
    X(TSplitter, Splitter1)                                                                    \
    X(TStatusBar, StatusBar1)                                                                  \
    X(TTreeView, TreeView1)                                                                    \
    X(TListView, ListView1)                                                                    \
    X(TImageList, ImageList1)                                                                  \
    X(TActionList, ActionList1)                                                                \
    X(TAction, UnknownAction) X(TAction, IntegerAction) X(TAction, CharAction)                 \
    X(TAction, EnumAction) X(TAction, FloatAction) X(TAction, StringAction)                    \
    X(TAction, SetAction) X(TAction, ClassAction) X(TAction, MethodAction)                     \
    X(TAction, VariantAction) X(TAction, ArrayAction) X(TAction, RecordAction)                 \
    X(TAction, InterfacesAction) X(TAction, GotoSourceAction) X(TAction, ViewClassesAction)    \
    X(TAction, ViewComponentsAction) X(TAction, ViewControlsAction)                            \
    X(TAction, ViewNonamesAction) X(TAction, GoBackAction) X(TAction, ViewHierarhyAction)      \
    X(TAction, ViewPropInfoAction) X(TAction, RefreshAction)                                   \
    X(TActionList, ActionList2)                                                                \
    X(TAction, SimpleAction) X(TAction, ComlexAction) X(TAction, AllCalssesAction)             \
    X(TAction, AllPropertiesAction)                                                            \
    X(TMainMenu, MainMenu1)                                                                    \
    X(TMenuItem, ObjectsView1) X(TMenuItem, Objects1) X(TMenuItem, Components1)                \
    X(TMenuItem, Controls1) X(TMenuItem, N1) X(TMenuItem, Nonames1) X(TMenuItem, N2)           \
    X(TMenuItem, CloseMenuItem)                                                                \
    X(TMenuItem, Properties1) X(TMenuItem, PresetFilter1) X(TMenuItem, CommonProperties1)      \
    X(TMenuItem, SimpleProperties1) X(TMenuItem, ComplexProperies1)                            \
    X(TMenuItem, ClassesProperties1) X(TMenuItem, N3) X(TMenuItem, Integers1)                  \
    X(TMenuItem, Floats1) X(TMenuItem, Strings1) X(TMenuItem, Characters1) X(TMenuItem, N4)    \
    X(TMenuItem, Enumerations1) X(TMenuItem, Sets1) X(TMenuItem, Arrays1) X(TMenuItem, N5)     \
    X(TMenuItem, Classes1) X(TMenuItem, Methods1) X(TMenuItem, N6) X(TMenuItem, Records1)      \
    X(TMenuItem, Variants1) X(TMenuItem, Unknowns1) X(TMenuItem, Interfaces1)                  \
    X(TMenuItem, Actions1) X(TMenuItem, Refresh1) X(TMenuItem, N7) X(TMenuItem, GotoObject1)   \
    X(TMenuItem, Goback1) X(TMenuItem, N8) X(TMenuItem, Classhierarchy1) X(TMenuItem, N9)      \
    X(TMenuItem, ViewPropInfo1) X(TMenuItem, Help1) X(TMenuItem, About1)                       \
    X(TPopupMenu, PopupMenu1) X(TMenuItem, Refresh2) X(TMenuItem, N10)                         \
    X(TMenuItem, GotoObject2) X(TMenuItem, N11) X(TMenuItem, ViewPropInfo2)                    \
    X(TMenuItem, Classhierarchy2)                                                              \
    X(TPopupMenu, PopupMenu2) X(TMenuItem, SelectAll1) X(TMenuItem, CearAll1)                  \
    X(TPopupMenu, PopupMenu3) X(TMenuItem, Refresh3) X(TMenuItem, N12) X(TMenuItem, Goback2)   \
    X(TMenuItem, N13) X(TMenuItem, Classhierarchy3)

class TPropsView : public TForm {
    DECLARE_CLASS(TPropsView, TForm)
public:
#define PROPSVIEW_FIELD(Class, Name) Class* Name = nullptr;
    PROPSVIEW_COMPONENTS(PROPSVIEW_FIELD)
#undef PROPSVIEW_FIELD

    // The root node of the current object tree.
    TTreeNode* RootNode = nullptr;
    // The inspected root object.
    TComponent* RootComponent = nullptr;
    // The property list behind the property pane.
    std::unique_ptr<TCPropInfoList> PropList;
    // The node Go back returns to.
    TTreeNode* BackNode = nullptr;

    explicit TPropsView(TComponent* AOwner);
    ~TPropsView() override;

    // Shows the window for root: caption, tree rebuilt, property pane
    // emptied; shows it modally when it is hidden and returns when the user
    // closes it.
    void ShowFor(TComponent* root);

    // The object tree. Asked for while other work of the browser runs, a
    // rebuild replaces it, and runs once it has ended (BrowserWork.h).
    void RebuildTree();
    // The branches of object below node, with the view toggles as they stand.
    void AddBranches(TTreeNode* node, TObject* object);
    TTreeNode* OwnerNodeOf(TTreeNode* node) const { return FTree->OwnerNodeOf(node); }
    bool IsReferenceNode(TTreeNode* node) const { return FTree->IsReferenceNode(node); }
    TTreeNode* FindObjectNode(TObject* object) { return FTree->FindObjectNode(object); }

    // The property pane. Asked for while other work runs, a fill waits for
    // it and then lists the node selected by then.
    void FillPropertyList(TObject* object);
    void RefreshPropertyList();
    TTypeKinds SelectedKinds() const;
    void SetAllKindFilters(bool on);

    // Event handlers, bound by name from the window description.
    void FormActivate(TObject* Sender);
    void CloseMenuItemClick(TObject* Sender);
    void TreeView1Change(TObject* Sender, TTreeNode* Node);
    void TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                         TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw);
    void ListView1AdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
                                         TCustomDrawStage Stage, bool& DefaultDraw);
    void UnknownActionExecute(TObject* Sender);
    void SimpleActionExecute(TObject* Sender);
    void ComlexActionExecute(TObject* Sender);
    void AllCalssesActionExecute(TObject* Sender);
    void AllPropertiesActionExecute(TObject* Sender);
    void SelectAll1Click(TObject* Sender);
    void CearAll1Click(TObject* Sender);
    void RefreshActionExecute(TObject* Sender);
    void ViewControlsActionExecute(TObject* Sender);
    void GotoSourceActionExecute(TObject* Sender);
    void GotoSourceActionUpdate(TObject* Sender);
    void GoBackActionExecute(TObject* Sender);
    void GoBackActionUpdate(TObject* Sender);
    void ViewHierarhyActionExecute(TObject* Sender);
    void ViewHierarhyActionUpdate(TObject* Sender);
    void ViewPropInfoActionExecute(TObject* Sender);
    void ViewPropInfoActionUpdate(TObject* Sender);
    void About1Click(TObject* Sender);

private:
    // Where a node stands, by what it shows: its object, or for a group
    // node its parent's object and the group's title.
    struct TNodeAddress {
        TObject* Object = nullptr;
        AnsiString Group;
    };
    TNodeAddress AddressOf(const TTreeNode* node) const;
    TTreeNode* NodeAt(const TNodeAddress& address);

    // The work itself, run under the hold (PropViewTree.cpp, PropViewPane.cpp,
    // PropViewNavigation.cpp).
    void BuildTree();
    TObjectTree::TOptions TreeOptions() const;
    void FillPane(const TObject* object);
    void RefreshPane();
    void GoToLinked();
    void GoBack();
    // The object a node shows: its own, or its parent's for a group node;
    // none for an inert node.
    TObject* NodeObject(const TTreeNode* node) const { return FTree->ObjectOf(node); }
    TObject* ObjectOrParentObject(const TTreeNode* node) const { return FTree->ObjectOrParentObject(node); }
    void ApplyPreset(TAction* preset, TTypeKinds kinds);
    // A shown object ended: the root or the pane's object may be it.
    void ObjectEnded(const TObject* object);
    // Removes what ended under the hold, and lets go of the nodes that went.
    void Settle();

    // The one hold over the browser's work, and the work that waits for it.
    TBrowserWork FWork;
    std::unique_ptr<TObjectTree> FTree;
    std::unique_ptr<TPropertyPane> FPane;
};

// The unit's window variable; the browser window itself lives in the expert.
extern PACKAGE TPropsView* PropsView;
