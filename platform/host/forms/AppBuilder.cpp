/*
 * Carries out the main window's commands: editing, bringing other windows forward, showing and
 * hiding tool bars, and choosing components on the palette. The class registration ties components
 * and handlers to their names, and the constructor reads the window description before giving
 * commands without a handler a default one. Handlers find other windows by name at the moment of
 * use and do nothing when the window is absent. The tool bar and palette handlers take the
 * controls' own visible and down states as the truth and bring check marks and buttons into line
 * with them.
 */
#include "AppBuilder.h"

#include "AboutBox.h"
#include "ClassBuilder.h"
#include "Dialogs.h"
#include "EditWindow.h"
#include "InstallPackagesDlg.h"
#include "ProjectManager.h"
#include "PropertyInspector.h"
#include "ShellAPI.h"
#include "Unit1.h"

#include <QApplication>
#include <QPlainTextEdit>

// The strings are the names by which components and handlers are known outside the class, so
// renaming a member here means renaming it in the window description too. The fields start out
// null, and handlers such as ToolbarItemClick use them without a test, so the description has to
// supply those components.
IMPLEMENT_CLASS(TAppBuilder, AppBuilder)
{
    p.Field("MainMenu1", &TAppBuilder::MainMenu1);
    p.Field("HelpMenu", &TAppBuilder::HelpMenu);
    p.Field("HelpWizardsLine", &TAppBuilder::HelpWizardsLine);
    p.Field("WizardMenu1", &TAppBuilder::WizardMenu1);
    p.Field("ActionList1", &TAppBuilder::ActionList1);
    p.Field("EditUndoAction", &TAppBuilder::EditUndoAction);
    p.Field("EditCutAction", &TAppBuilder::EditCutAction);
    p.Field("EditCopyAction", &TAppBuilder::EditCopyAction);
    p.Field("EditPasteAction", &TAppBuilder::EditPasteAction);
    p.Field("EditDeleteAction", &TAppBuilder::EditDeleteAction);
    p.Field("EditSelectAllAction", &TAppBuilder::EditSelectAllAction);
    p.Field("StatusBar1", &TAppBuilder::StatusBar1);
    p.Field("ToolbarsPanel", &TAppBuilder::ToolbarsPanel);
    p.Field("PalettePanel", &TAppBuilder::PalettePanel);
    p.Field("PaletteTabs", &TAppBuilder::PaletteTabs);
    p.Field("StandardToolBar", &TAppBuilder::StandardToolBar);
    p.Field("ViewToolBar", &TAppBuilder::ViewToolBar);
    p.Field("DebugToolBar", &TAppBuilder::DebugToolBar);
    p.Field("PaletteToolBar", &TAppBuilder::PaletteToolBar);
    p.Field("ViewStandardBarItem", &TAppBuilder::ViewStandardBarItem);
    p.Field("ViewViewBarItem", &TAppBuilder::ViewViewBarItem);
    p.Field("ViewDebugBarItem", &TAppBuilder::ViewDebugBarItem);
    p.Field("ViewPaletteBarItem", &TAppBuilder::ViewPaletteBarItem);
    p.Field("PopupStandardBarItem", &TAppBuilder::PopupStandardBarItem);
    p.Field("PopupViewBarItem", &TAppBuilder::PopupViewBarItem);
    p.Field("PopupDebugBarItem", &TAppBuilder::PopupDebugBarItem);
    p.Field("PopupPaletteBarItem", &TAppBuilder::PopupPaletteBarItem);
    p.Method<&TAppBuilder::FormCloseQuery>("FormCloseQuery");
    p.Method<&TAppBuilder::EditActionExecute>("EditActionExecute");
    p.Method<&TAppBuilder::EditActionUpdate>("EditActionUpdate");
    p.Method<&TAppBuilder::FileSaveActionExecute>("FileSaveActionExecute");
    p.Method<&TAppBuilder::FileExitActionExecute>("FileExitActionExecute");
    p.Method<&TAppBuilder::ViewObjectInspectorActionExecute>("ViewObjectInspectorActionExecute");
    p.Method<&TAppBuilder::ViewProjectManagerActionExecute>("ViewProjectManagerActionExecute");
    p.Method<&TAppBuilder::ViewToggleActionExecute>("ViewToggleActionExecute");
    p.Method<&TAppBuilder::RunRunActionExecute>("RunRunActionExecute");
    p.Method<&TAppBuilder::ComponentInstallPackagesActionExecute>("ComponentInstallPackagesActionExecute");
    p.Method<&TAppBuilder::HelpContentsActionExecute>("HelpContentsActionExecute");
    p.Method<&TAppBuilder::CheckItemClick>("CheckItemClick");
    p.Method<&TAppBuilder::DesktopItemClick>("DesktopItemClick");
    p.Method<&TAppBuilder::ToolbarItemClick>("ToolbarItemClick");
    p.Method<&TAppBuilder::HelpHomePageItemClick>("HelpHomePageItemClick");
    p.Method<&TAppBuilder::HelpAboutItemClick>("HelpAboutItemClick");
    p.Method<&TAppBuilder::PaletteButtonClick>("PaletteButtonClick");
    p.Method<&TAppBuilder::PaletteTabChange>("PaletteTabChange");
    p.Method<&TAppBuilder::NotOfferedClick>("NotOfferedClick");
}

bool MainWindowShortCut(TShortCut key)
{
    // Without a main window the answer is false, and the key counts as not handled.
    auto* main = IDEForm<TAppBuilder>("AppBuilder");
    return main && main->IsShortCut(key);
}

TAppBuilder::TAppBuilder(TComponent* AOwner) : TForm(AOwner)
{
    // The description comes first: BindNotOffered looks for items and actions that have no
    // handler, so they must exist and have their own handlers by then. Called earlier, it would
    // find nothing to bind.
    ReadFormDescription();
    BindNotOffered(*this);
}

TAppBuilder::~TAppBuilder() = default;

void TAppBuilder::FormCloseQuery(TObject*, bool& CanClose)
{
    // Nothing of the stand-in project is ever changed, so there is nothing to save.
    CanClose = true;
}

namespace {

// The text editor (a memo's) that has the focus, or none.
QPlainTextEdit* FocusedEditor() { return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); }

} // namespace

void TAppBuilder::EditActionUpdate(TObject* Sender)
{
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    const QPlainTextEdit* editor = FocusedEditor();
    // Copy and Select All leave the text alone, so they need only an editor; the other commands
    // also need one that can be written to. In a read-only editor Copy is enabled and Cut is not;
    // with the focus elsewhere both are disabled. Whether there is a selection or anything to undo
    // is not considered.
    const bool reads = Sender == EditCopyAction || Sender == EditSelectAllAction;
    action->SetEnabled(editor && (reads || !editor->isReadOnly()));
}

void TAppBuilder::EditActionExecute(TObject* Sender)
{
    // The focus is looked up again, as it may have moved since the last update. The command is
    // told by which action sent it, so a sender other than the six compared below changes nothing.
    QPlainTextEdit* editor = FocusedEditor();
    if (!editor) return;
    if (Sender == EditUndoAction) editor->undo();
    else if (Sender == EditCutAction) editor->cut();
    else if (Sender == EditCopyAction) editor->copy();
    else if (Sender == EditPasteAction) editor->paste();
    else if (Sender == EditDeleteAction) editor->textCursor().removeSelectedText();
    else if (Sender == EditSelectAllAction) editor->selectAll();
}

void TAppBuilder::FileSaveActionExecute(TObject*)
{
    // Saving comes down to the editor window's MarkSaved; without that window the command does
    // nothing.
    if (auto* editor = IDEForm<TEditWindow>("EditWindow_0")) editor->MarkSaved();
}

void TAppBuilder::FileExitActionExecute(TObject*) { Close(); }

void TAppBuilder::ViewObjectInspectorActionExecute(TObject*)
{
    if (auto* inspector = IDEForm<TPropertyInspector>("PropertyInspector")) BringForward(inspector);
}

void TAppBuilder::ViewProjectManagerActionExecute(TObject*)
{
    if (auto* manager = IDEForm<TProjectManager>("ProjectManager")) BringForward(manager);
}

// The designer form and its unit take turns in front.
void TAppBuilder::ViewToggleActionExecute(TObject*)
{
    auto* form = IDEForm<TForm1>("Form1");
    auto* editor = IDEForm<TEditWindow>("EditWindow_0");
    if (!form || !editor) return;
    // Only when the form is the active window does the editor come forward; in every other case,
    // even when a third window is active, the form does. The cast gives both branches one pointer
    // type, since neither class converts to the other.
    BringForward(Application->ActiveForm() == form ? static_cast<TCustomForm*>(editor) : form);
}

void TAppBuilder::RunRunActionExecute(TObject*)
{
    MessageDlg("Project1 cannot be run: this IDE compiles nothing.", mtInformation, TMsgDlgButtons{mbOK}, 0);
}

void TAppBuilder::ComponentInstallPackagesActionExecute(TObject*)
{
    auto* dialog = IDEForm<TInstallPackagesDlg>("InstallPackagesDlg");
    // FPackages is null until SetPackages is called, and the command does nothing until then.
    if (dialog && FPackages) dialog->Execute(*FPackages);
}

void TAppBuilder::HelpContentsActionExecute(TObject*) { ShowMessage("No help is installed."); }

void TAppBuilder::CheckItemClick(TObject* Sender)
{
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) item->SetChecked(!item->Checked());
}

void TAppBuilder::DesktopItemClick(TObject* Sender)
{
    // Sets the mark and never clears it, so choosing a checked item again leaves it checked,
    // unlike in CheckItemClick.
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) item->SetChecked(true);
}

std::vector<TAppBuilder::TBarItems> TAppBuilder::BarItems() const
{
    // The palette's entry names PalettePanel, not PaletteToolBar, so its items show and hide the
    // panel as a whole.
    return {{StandardToolBar, ViewStandardBarItem, PopupStandardBarItem},
            {ViewToolBar, ViewViewBarItem, PopupViewBarItem},
            {DebugToolBar, ViewDebugBarItem, PopupDebugBarItem},
            {PalettePanel, ViewPaletteBarItem, PopupPaletteBarItem}};
}

// A Toolbars item shows or hides its bar; the item in the main menu and the
// one in the bars' context menu keep one check mark.
void TAppBuilder::ToolbarItemClick(TObject* Sender)
{
    for (const TBarItems& bar : BarItems()) {
        if (Sender != bar.ViewItem && Sender != bar.PopupItem) continue;
        // The new state comes from the bar, not from the clicked item's mark, so both items end up
        // right even if their marks had differed. Choosing either item while the bar is visible
        // gives show = false: the bar goes and both marks are cleared.
        const bool show = !bar.Bar->Visible();
        bar.Bar->SetVisible(show);
        bar.ViewItem->SetChecked(show);
        bar.PopupItem->SetChecked(show);
    }
    // The panel stays while at least one of its three bars is visible; hiding the last one hides
    // the panel too, and showing one brings it back. The palette has no say in this.
    ToolbarsPanel->SetVisible(StandardToolBar->Visible() || ViewToolBar->Visible() || DebugToolBar->Visible());
}

void TAppBuilder::HelpHomePageItemClick(TObject*) { ShellExecuteA(nullptr, "open", IDEHomePage, nullptr, nullptr, 1); }

void TAppBuilder::HelpAboutItemClick(TObject*)
{
    if (auto* about = IDEForm<TAboutBox>("AboutBox")) about->ShowModal();
}

// The palette's buttons work as one group: the one chosen stays down.
void TAppBuilder::PaletteButtonClick(TObject* Sender)
{
    // Buttons hidden on other pages are raised as well, so no earlier choice comes back with its
    // page. Clicking the button that is already down leaves it down.
    for (int i = 0; i < PaletteToolBar->ButtonCount(); ++i) {
        TToolButton* button = PaletteToolBar->Buttons(i);
        if (!button->IsSeparator()) button->SetDown(button == Sender);
    }
}

// The palette's page tabs: the palette shows the buttons of the chosen page
// (a button's Tag is its page's index; -1 on every page).
void TAppBuilder::PaletteTabChange(TObject*)
{
    const int page = PaletteTabs->TabIndex();
    // A component chosen on the page left is chosen no longer: the pointer is.
    bool chosenShown = false;
    for (int i = 0; i < PaletteToolBar->ButtonCount(); ++i) {
        TToolButton* button = PaletteToolBar->Buttons(i);
        // With page 2 chosen, buttons tagged 2 or -1 are shown and one tagged 0 is hidden. If that
        // one was down it is raised, so a hidden button never stays chosen.
        const bool shown = button->Tag() == -1 || button->Tag() == page;
        button->SetVisible(shown);
        if (!shown) button->SetDown(false);
        chosenShown = chosenShown || (shown && button->Tag() != -1 && button->Down());
    }
    // A second pass, because chosenShown is known only once all buttons have been seen. The
    // buttons tagged -1 go down when no component on this page is chosen and up when one is, as
    // when the same page is selected again.
    for (int i = 0; i < PaletteToolBar->ButtonCount(); ++i)
        if (TToolButton* button = PaletteToolBar->Buttons(i); button->Tag() == -1 && !button->IsSeparator())
            button->SetDown(!chosenShown);
}
