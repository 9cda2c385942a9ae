// The IDE's main window: the menus, the tool bars and the component palette.
// Closing it ends the IDE.
#pragma once

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "IDEWindows.h"
#include "ImgList.h"
#include "Menus.h"
#include "StatusBars.h"
#include "StdCtrls.h"
#include "TabControls.h"
#include "ToolBars.h"
#include "WizardMenu.h"

class TIDEPackages;

class TAppBuilder : public TForm {
    DECLARE_CLASS(TAppBuilder, TForm)
public:
    explicit TAppBuilder(TComponent* AOwner);
    ~TAppBuilder() override;

    // The packages that Component > Install Packages... shows.
    void SetPackages(TIDEPackages* packages) { FPackages = packages; }

    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* HelpMenu = nullptr;
    TMenuItem* HelpWizardsLine = nullptr;
    TWizardMenu* WizardMenu1 = nullptr;
    TActionList* ActionList1 = nullptr;
    TAction* EditUndoAction = nullptr;
    TAction* EditCutAction = nullptr;
    TAction* EditCopyAction = nullptr;
    TAction* EditPasteAction = nullptr;
    TAction* EditDeleteAction = nullptr;
    TAction* EditSelectAllAction = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TPanel* ToolbarsPanel = nullptr;
    TPanel* PalettePanel = nullptr;
    TTabControl* PaletteTabs = nullptr;
    TToolBar* StandardToolBar = nullptr;
    TToolBar* ViewToolBar = nullptr;
    TToolBar* DebugToolBar = nullptr;
    TToolBar* PaletteToolBar = nullptr;
    TMenuItem* ViewStandardBarItem = nullptr;
    TMenuItem* ViewViewBarItem = nullptr;
    TMenuItem* ViewDebugBarItem = nullptr;
    TMenuItem* ViewPaletteBarItem = nullptr;
    TMenuItem* PopupStandardBarItem = nullptr;
    TMenuItem* PopupViewBarItem = nullptr;
    TMenuItem* PopupDebugBarItem = nullptr;
    TMenuItem* PopupPaletteBarItem = nullptr;

    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // The Edit commands work on the text editor that has the focus.
    void EditActionExecute(TObject* Sender);
    void EditActionUpdate(TObject* Sender);
    void FileSaveActionExecute(TObject* Sender);
    void FileExitActionExecute(TObject* Sender);
    void ViewObjectInspectorActionExecute(TObject* Sender);
    void ViewProjectManagerActionExecute(TObject* Sender);
    void ViewToggleActionExecute(TObject* Sender);
    void RunRunActionExecute(TObject* Sender);
    void ComponentInstallPackagesActionExecute(TObject* Sender);
    void HelpContentsActionExecute(TObject* Sender);
    void CheckItemClick(TObject* Sender);
    void DesktopItemClick(TObject* Sender);
    void ToolbarItemClick(TObject* Sender);
    void HelpHomePageItemClick(TObject* Sender);
    void HelpAboutItemClick(TObject* Sender);
    void PaletteButtonClick(TObject* Sender);
    void PaletteTabChange(TObject* Sender);
    // A command the IDE has no part for: tells the user so (NotOffered.cpp).
    void NotOfferedClick(TObject* Sender);
    // Gives every menu item and action that window owns and that has no
    // handler of its own NotOfferedClick (the main window's own at creation).
    void BindNotOffered(TComponent& window);

private:

    // The tool bar that a Toolbars item stands for, and its two items.
    struct TBarItems {
        TControl* Bar;
        TMenuItem* ViewItem;
        TMenuItem* PopupItem;
    };
    std::vector<TBarItems> BarItems() const;

    TIDEPackages* FPackages = nullptr;
};

// The address the Help menu's home page item opens.
constexpr const char* IDEHomePage = "https://ide5.example.org/";
