/*
 * Shows one component's published properties in two lists: method properties as events, all others
 * as properties. Inspect refills both lists and remembers the component in FInspected. The free
 * notification it asks for makes Notification clear that pointer when the component is removed.
 * The tab handlers only switch which list is visible and never refill them.
 */
#include "PropertyInspector.h"

#include "ClassBuilder.h"
#include "IDEWindows.h"
#include "PropertyText.h"

IMPLEMENT_CLASS(TPropertyInspector, PropertyInspector)
{
    p.Field("ObjectLabel", &TPropertyInspector::ObjectLabel);
    p.Field("PropertiesTab", &TPropertyInspector::PropertiesTab);
    p.Field("EventsTab", &TPropertyInspector::EventsTab);
    p.Field("PropertyList", &TPropertyInspector::PropertyList);
    p.Field("EventsList", &TPropertyInspector::EventsList);
    p.Field("InspectorStatus", &TPropertyInspector::InspectorStatus);
    p.Field("InspectorStayOnTopItem", &TPropertyInspector::InspectorStayOnTopItem);
    p.Method<&TPropertyInspector::PropertyListAdvancedCustomDrawItem>("PropertyListAdvancedCustomDrawItem");
    p.Method<&TPropertyInspector::PropertiesTabClick>("PropertiesTabClick");
    p.Method<&TPropertyInspector::EventsTabClick>("EventsTabClick");
    p.Method<&TPropertyInspector::ArrangeItemClick>("ArrangeItemClick");
    p.Method<&TPropertyInspector::StayOnTopItemClick>("StayOnTopItemClick");
    p.Method<&TPropertyInspector::HideItemClick>("HideItemClick");
}

TPropertyInspector::TPropertyInspector(TComponent* AOwner) : TForm(AOwner) { ReadFormDescription(); }

// The main window is asked only when the form itself did not take the key, so the form wins where
// both know it.
bool TPropertyInspector::IsShortCut(TShortCut key) { return TForm::IsShortCut(key) || MainWindowShortCut(key); }

TPropertyInspector::~TPropertyInspector()
{
    // Takes back the request Inspect made, so that the component does not later notify a form that
    // is gone.
    if (FInspected) FInspected->RemoveFreeNotification(this);
}

void TPropertyInspector::Inspect(TComponent* component)
{
    // The old component is let go before the pointer is overwritten. Inspecting the same component
    // again removes the request and makes it anew.
    if (FInspected) FInspected->RemoveFreeNotification(this);
    FInspected = component;
    if (FInspected) FInspected->FreeNotification(this);

    // Both updates last until the function returns, the early return for no component included, so
    // clearing and filling count as one change of each list.
    const TListItems::TUpdate properties(*PropertyList->Items());
    const TListItems::TUpdate events(*EventsList->Items());
    PropertyList->Items()->Clear();
    EventsList->Items()->Clear();
    ObjectLabel->SetCaption(component ? component->Name() + ": " + component->ClassName() : AnsiString());
    if (!component) return;
    for (const PPropInfo prop : GetPropInfos(component->ClassInfo())) {
        TListItem* row = (PropKind(prop) == tkMethod ? EventsList : PropertyList)->Items()->Add();
        row->SetCaption(prop->Name);
        row->SubItems()->Add(PropertyText(component, prop));
        // The cast gives null for an object that is not a component, so such a row carries no data
        // and is not drawn in navy.
        if (PropKind(prop) == tkClass) row->SetData(dynamic_cast<TComponent*>(GetObjectProp(component, prop)));
    }
}

void TPropertyInspector::PropertyListAdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item,
                                                            TCustomDrawState State, TCustomDrawStage, bool&)
{
    // A selected row keeps the colour the canvas already has, so navy never replaces the highlight
    // text colour.
    if (Item->Data() && !State.Contains(cdsSelected)) Sender->Canvas()->Font()->SetColor(clNavy);
}

void TPropertyInspector::Notification(TComponent* component, TOperation operation)
{
    TForm::Notification(component, operation);
    // Notices can come for other components too, so only the inspected one clears the pointer.
    if (operation == opRemove && component == FInspected) FInspected = nullptr;
}

void TPropertyInspector::PropertiesTabClick(TObject*)
{
    EventsList->Hide();
    PropertyList->Show();
}

void TPropertyInspector::EventsTabClick(TObject*)
{
    PropertyList->Hide();
    EventsList->Show();
}

void TPropertyInspector::ArrangeItemClick(TObject* Sender)
{
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) item->SetChecked(true);
}

void TPropertyInspector::StayOnTopItemClick(TObject*)
{
    InspectorStayOnTopItem->SetChecked(!InspectorStayOnTopItem->Checked());
}

void TPropertyInspector::HideItemClick(TObject*) { Hide(); }
