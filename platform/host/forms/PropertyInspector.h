// The Object Inspector: the published properties and events of the
// component being designed, as texts. A row whose value is a component
// carries that component.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "ListViews.h"
#include "Menus.h"
#include "StatusBars.h"
#include "StdCtrls.h"

class TPropertyInspector : public TForm {
    DECLARE_CLASS(TPropertyInspector, TForm)
public:
    explicit TPropertyInspector(TComponent* AOwner);
    ~TPropertyInspector() override;

    // Its own keys, then the main window's.
    bool IsShortCut(TShortCut key) override;

    // Lists component's properties and events (none empties the lists).
    void Inspect(TComponent* component);
    TComponent* Inspected() const { return FInspected; }

    TLabel* ObjectLabel = nullptr;
    TButton* PropertiesTab = nullptr;
    TButton* EventsTab = nullptr;
    TListView* PropertyList = nullptr;
    TListView* EventsList = nullptr;
    TStatusBar* InspectorStatus = nullptr;
    TMenuItem* InspectorStayOnTopItem = nullptr;

    // A value that is a component is drawn in navy.
    void PropertyListAdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
                                            TCustomDrawStage Stage, bool& DefaultDraw);
    void PropertiesTabClick(TObject* Sender);
    void EventsTabClick(TObject* Sender);
    void ArrangeItemClick(TObject* Sender);
    void StayOnTopItemClick(TObject* Sender);
    void HideItemClick(TObject* Sender);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* FInspected = nullptr;
};
