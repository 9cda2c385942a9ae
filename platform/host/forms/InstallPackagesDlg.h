// Component > Install Packages...: the design packages the IDE knows of,
// with their descriptions and whether they are loaded. Add loads the module
// named in the file box; Load and Unload act on the selected row.
#pragma once

#include "Forms.h"
#include "ListViews.h"
#include "StdCtrls.h"

class TIDEPackages;

class TInstallPackagesDlg : public TForm {
    DECLARE_CLASS(TInstallPackagesDlg, TForm)
public:
    explicit TInstallPackagesDlg(TComponent* AOwner);
    ~TInstallPackagesDlg() override;

    // Shows the dialog modally over packages; returns when it is closed.
    void Execute(TIDEPackages& packages);

    TListView* PackageList = nullptr;
    TMemo* FileEdit = nullptr;
    TButton* AddButton = nullptr;
    TButton* LoadButton = nullptr;
    TButton* UnloadButton = nullptr;

    void AddButtonClick(TObject* Sender);
    void LoadButtonClick(TObject* Sender);
    void UnloadButtonClick(TObject* Sender);

private:
    // One row per package, the row at select selected.
    void FillList(int select);
    // The file of the selected row; "" when none is selected.
    std::string SelectedFile() const;
    bool SelectedLoaded() const;
    void UpdateButtons();

    TIDEPackages* FPackages = nullptr;
};
