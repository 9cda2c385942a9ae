/*
 * Runs the modal package list, which is refilled from FPackages after each Add, Load or Unload.
 * The rows also carry what later clicks read back: sub-item 1 is the loaded state, sub-item 2 the
 * file name. Execute has to come first, since the button handlers do nothing while FPackages is
 * null.
 */
#include "InstallPackagesDlg.h"

#include "ClassBuilder.h"
#include "Dialogs.h"
#include "IDEPackages.h"

#include <filesystem>

IMPLEMENT_CLASS(TInstallPackagesDlg, InstallPackagesDlg)
{
    p.Field("PackageList", &TInstallPackagesDlg::PackageList);
    p.Field("FileEdit", &TInstallPackagesDlg::FileEdit);
    p.Field("AddButton", &TInstallPackagesDlg::AddButton);
    p.Field("LoadButton", &TInstallPackagesDlg::LoadButton);
    p.Field("UnloadButton", &TInstallPackagesDlg::UnloadButton);
    p.Method<&TInstallPackagesDlg::AddButtonClick>("AddButtonClick");
    p.Method<&TInstallPackagesDlg::LoadButtonClick>("LoadButtonClick");
    p.Method<&TInstallPackagesDlg::UnloadButtonClick>("UnloadButtonClick");
}

TInstallPackagesDlg::TInstallPackagesDlg(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
    // The hook captures this, so the destructor must remove it, or idle processing would call into
    // a destroyed dialog.
    Application->AddIdleHook(this, [this] { UpdateButtons(); });
}

TInstallPackagesDlg::~TInstallPackagesDlg() { Application->RemoveIdleHook(this); }

void TInstallPackagesDlg::Execute(TIDEPackages& packages)
{
    FPackages = &packages;
    FillList(0);
    UpdateButtons();
    ShowModal();
}

void TInstallPackagesDlg::FillList(int select)
{
    const TListItems::TUpdate update(*PackageList->Items());
    PackageList->Items()->Clear();
    if (!FPackages) return;
    for (const TIDEPackages::TPackage* package : FPackages->Packages()) {
        TListItem* row = PackageList->Items()->Add();
        row->SetCaption(std::filesystem::path(package->FileName).stem().string());
        row->SubItems()->Add(package->Description);
        row->SubItems()->Add(package->Module ? "Yes" : "No");
        row->SubItems()->Add(package->FileName);
    }
    // An index outside the list selects nothing, as with 0 on an empty list or a last row that has
    // since gone.
    if (select >= 0 && select < PackageList->Items()->Count())
        PackageList->SetSelected(PackageList->Items()->Item(select));
}

std::string TInstallPackagesDlg::SelectedFile() const
{
    const TListItem* row = PackageList->Selected();
    return row ? row->SubItems()->Get(2) : std::string();
}

bool TInstallPackagesDlg::SelectedLoaded() const
{
    const TListItem* row = PackageList->Selected();
    // Relies on the exact word FillList writes, so the two must change together.
    return row && row->SubItems()->Get(1) == "Yes";
}

void TInstallPackagesDlg::UpdateButtons()
{
    // The hook outlasts each showing of the dialog; while it is hidden there is nothing to update.
    if (!Visible()) return;
    AddButton->SetEnabled(!Trim(FileEdit->Text()).empty());
    LoadButton->SetEnabled(PackageList->Selected() && !SelectedLoaded());
    UnloadButton->SetEnabled(SelectedLoaded());
}

void TInstallPackagesDlg::AddButtonClick(TObject*)
{
    const AnsiString file = Trim(FileEdit->Text());
    if (!FPackages) return;
    if (file.empty()) {
        ShowMessage("Type the file name of a package first.");
        return;
    }
    // The box is emptied only on success, so a name that failed can be corrected.
    if (FPackages->Load(file)) FileEdit->SetText(AnsiString());
    // The first row is selected if the package is not found in the list.
    int row = 0;
    const auto packages = FPackages->Packages();
    for (std::size_t i = 0; i < packages.size(); ++i)
        if (packages[i] == FPackages->Find(file)) row = int(i);
    FillList(row);
}

void TInstallPackagesDlg::LoadButtonClick(TObject*)
{
    const TListItem* row = PackageList->Selected();
    if (!FPackages || !row) return;
    // Read before FillList clears the rows, after which row must not be used. The same position is
    // then selected again.
    const int index = row->Index();
    FPackages->Load(SelectedFile());
    FillList(index);
}

void TInstallPackagesDlg::UnloadButtonClick(TObject*)
{
    const TListItem* row = PackageList->Selected();
    if (!FPackages || !row) return;
    // As in LoadButtonClick, the position must be saved before the list is refilled.
    const int index = row->Index();
    FPackages->Unload(SelectedFile());
    FillList(index);
}
