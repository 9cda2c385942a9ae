// The commands that open a window for one use: Class hierarchy, View
// PropInfo and About.
#include "PropViewMain.h"

#include "ClassInharitanceForm.h"
#include "Dialogs.h"
#include "ViewTextForm.h"
#include "about.h"

#include <memory>

void TPropsView::ViewHierarhyActionUpdate(TObject*)
{
    // A group node carries no object, so selecting one enables the command only when a row is
    // selected too.
    const bool objectSelected = NodeObject(TreeView1->Selected()) != nullptr;
    ViewHierarhyAction->SetEnabled(objectSelected || ListView1->Selected() != nullptr);
}

void TPropsView::ViewHierarhyActionExecute(TObject*)
{
    if (!ViewHierarhyAction->Enabled()) return;
    // Focus decides the subject: the selected row's property when the list has it, the tree's
    // object otherwise.
    if (ActiveControl() == ListView1) {
        const TListItem* row = ListView1->Selected();
        if (!row) return;
        PPropInfo prop = PropList->FindByName(row->Caption());
        if (!prop) return;
        if (prop->PropType()->Kind == tkClass) {
            // The class is the declared one, taken from type data without reading the value: a
            // TFont property shows TFont's hierarchy even when it holds nil.
            ShowClassHierarchy(GetTypeData(prop->PropType())->ClassType, this);
        } else {
            MessageDlg("Class hierarchy availible for the \"class\"-type properties only!", mtError,
                       TMsgDlgButtons{mbOK}, 0);
        }
        return;
    }
    // With a group node selected, the hierarchy is that of the object the
    // group belongs to, the same object the pane lists.
    if (TObject* object = ObjectOrParentObject(TreeView1->Selected()))
        ShowClassHierarchy(object->ClassType(), this);
}

void TPropsView::ViewPropInfoActionUpdate(TObject*) { ViewPropInfoAction->SetEnabled(ListView1->SelCount() == 1); }

void TPropsView::ViewPropInfoActionExecute(TObject*)
{
    TTreeNode* node = TreeView1->Selected();
    if (!node || !ViewPropInfoAction->Enabled()) return;
    // A group node steps up to the node whose object the pane lists.
    if (!NodeObject(node)) node = node->GetParent();
    const TListItem* row = ListView1->Selected();
    if (!node || !NodeObject(node) || !row) return;
    TObject* object = NodeObject(node);
    // The name is looked up again in the object's class, among the checked kinds only; a kind
    // filtered out gives null and no window opens.
    PPropInfo prop = GetPropInfo(object->ClassType(), row->Caption(), SelectedKinds());
    if (!prop) return;
    // Made before the form, so a report that throws creates no window.
    const AnsiString report = PropInfoReport(prop, object);

    // The form is freed on leaving this scope, not left to its owner.
    auto window = std::make_unique<TForm2>(this);
    window->SetText(object->ClassName() + "::" + row->Caption());
    window->Memo1->Lines()->SetText(report);
    window->ShowModal();
}

void TPropsView::About1Click(TObject*)
{
    auto box = std::make_unique<TAboutBox>(this);
    box->ShowModal();
}
