// The Project Manager: the files of the project being designed.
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

    TTreeView* ProjectTree = nullptr;
    TStatusBar* ProjectStatus = nullptr;

    void ActivateItemClick(TObject* Sender);
};
