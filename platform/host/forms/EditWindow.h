// The code editor: the unit of the form being designed, its class explorer
// and its status line.
#pragma once

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StatusBars.h"
#include "StdCtrls.h"
#include "TreeViews.h"

class TEditWindow : public TForm {
    DECLARE_CLASS(TEditWindow, TForm)
public:
    explicit TEditWindow(TComponent* AOwner);
    ~TEditWindow() override;

    // Its own keys, then the main window's.
    bool IsShortCut(TShortCut key) override;

    // Fills the class explorer with the class of form: its published
    // components, the unit's variables and the units it uses.
    void ExploreForm(const TComponent* form);
    // The file has been saved: the status line drops "Modified".
    void MarkSaved();

    TTreeView* ClassExplorer = nullptr;
    TMemo* Editor = nullptr;
    TStatusBar* EditorStatus = nullptr;
    TAction* EditorReadOnlyAction = nullptr;

    void EditorChange(TObject* Sender);
    void EditorToggleBreakpointActionExecute(TObject* Sender);
    void EditorReadOnlyActionExecute(TObject* Sender);
    void EditorViewAsFormActionExecute(TObject* Sender);

private:
    void ShowStatus();

    bool FModified = false;
    int FBreakpoints = 0;
};
