// The Project Manager: the files of the project being designed. The active
// node (Activate, or a double click) is drawn in navy.
#pragma once

#include "Forms.h"
#include "Menus.h"
#include "StatusBars.h"
#include "ToolBars.h"
#include "TreeViews.h"

class TProjectManager : public TForm {
    DECLARE_CLASS(TProjectManager, TForm)
public:
    explicit TProjectManager(TComponent* AOwner);
    ~TProjectManager() override;

    // Its own keys, then the main window's.
    bool IsShortCut(TShortCut key) override;

    TTreeView* ProjectTree = nullptr;
    TStatusBar* ProjectStatus = nullptr;

    void ActivateItemClick(TObject* Sender);
    void ProjectTreeAdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                           TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw);

private:
    void NodeDeleted(TObject* Sender, TTreeNode* Node);
    TTreeNode* FActive = nullptr;
};
