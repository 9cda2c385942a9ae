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

#include "ShownObjects.h"

#include <memory>
#include <vector>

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

    // The object tree.
    void RebuildTree();
    void AddBranches(TTreeNode* node, TObject* object);
    void AddOwnedBranches(TTreeNode* node, TObject* object);
    void AddObjectsBranch(TTreeNode* node, TObject* object);
    TTreeNode* OwnerNodeOf(TTreeNode* node) const;
    bool IsReferenceNode(TTreeNode* node) const;
    TTreeNode* FindObjectNode(TObject* object);
    // Records node, just added, as showing its object: when that ends, the
    // node goes (PropViewWatch.cpp). reference: whether node is a reference
    // node, which the builder knows from where it adds the node.
    // Returns whether the object was shown by an earlier node of this tree.
    bool WatchNode(TTreeNode* node, bool reference);

    // The property pane.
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
    static TNodeAddress AddressOf(const TTreeNode* node);
    TTreeNode* NodeAt(const TNodeAddress& address);

    // The object a node shows: its own, or its parent's for a group node.
    static TObject* NodeObject(const TTreeNode* node);
    static TObject* ObjectOrParentObject(const TTreeNode* node);
    void ApplyPreset(TAction* preset, TTypeKinds kinds);

    // Builds the branches below a node (PropViewTree.cpp).
    class TBranchBuilder;

    // Objects ending while the browser shows them (PropViewWatch.cpp). The
    // nodes that show object go, with the groups they leave empty; the pane
    // empties when it lists object or its selected node goes, its other rows
    // stop linking to deleted nodes; Go back lets go of a deleted node.
    // Nothing reads object. While the tree is being built the drop waits
    // for the build to end; while the pane fills, emptying it waits for the
    // fill.
    void ObjectEnded(const TObject* object, TShownObjects::TChain chain);
    void DropNodes(const TObject* object, TShownObjects::TChain chain);
    // object ended while the tree was being built: its nodes wait to go.
    bool EndedMeanwhile(const TObject* object) const;

    // Every object node of the tree, by object.
    TShownObjects FShown{[this](const TObject* object, TShownObjects::TChain chain) { ObjectEnded(object, chain); }};
    // The count of owner changes when the tree was cleared: while it stands,
    // the records tell which nodes are references (FindObjectNode).
    std::uint64_t FOwnerChangesAtClear = 0;
    // Work in progress that an object's end must not pull from under it.
    bool FBuilding = false;
    bool FFilling = false;
    bool FDropping = false;  // a change of selection meanwhile fills nothing
    // The pane's object or selected node went during a fill: the pane
    // empties once the fill stops.
    bool FPaneEnded = false;
    struct TEnded {
        const TObject* Object;
        TShownObjects::TChain Chain;
    };
    std::vector<TEnded> FEndedMeanwhile;
};

// The unit's window variable; the browser window itself lives in the expert.
extern PACKAGE TPropsView* PropsView;
