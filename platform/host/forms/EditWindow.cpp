/*
 * Keeps the code editor's status line in step with the modified flag, the read-only action's check
 * mark and the breakpoint count: each handler that changes one of them calls ShowStatus, which
 * rebuilds the whole text. Separately, ExploreForm refills the class explorer from the components
 * a form owns.
 */
#include "EditWindow.h"

#include "ClassBuilder.h"
#include "ComponentImages.h"
#include "IDEWindows.h"

IMPLEMENT_CLASS(TEditWindow, EditWindow)
{
    p.Field("ClassExplorer", &TEditWindow::ClassExplorer);
    p.Field("Editor", &TEditWindow::Editor);
    p.Field("EditorStatus", &TEditWindow::EditorStatus);
    p.Field("EditorReadOnlyAction", &TEditWindow::EditorReadOnlyAction);
    p.Method<&TEditWindow::EditorChange>("EditorChange");
    p.Method<&TEditWindow::EditorToggleBreakpointActionExecute>("EditorToggleBreakpointActionExecute");
    p.Method<&TEditWindow::EditorReadOnlyActionExecute>("EditorReadOnlyActionExecute");
    p.Method<&TEditWindow::EditorViewAsFormActionExecute>("EditorViewAsFormActionExecute");
}

TEditWindow::TEditWindow(TComponent* AOwner) : TForm(AOwner) { ReadFormDescription(); }

bool TEditWindow::IsShortCut(TShortCut key) { return TForm::IsShortCut(key) || MainWindowShortCut(key); }

TEditWindow::~TEditWindow() = default;

void TEditWindow::ExploreForm(const TComponent* form)
{
    TTreeNodes& nodes = *ClassExplorer->Items();
    // Lives until the method returns, so the clearing and all the additions fall within one update
    // of the tree.
    const TTreeNodes::TUpdate update(nodes);
    nodes.Clear();
    TTreeNode* type = nodes.Add(nullptr, form->ClassName());
    TTreeNode* published = nodes.AddChild(type, "Published");
    for (int i = 0; i < form->GetComponentCount(); ++i) {
        const TComponent* component = form->GetComponent(i);
        // A component without a name has nothing to be listed under.
        if (component->Name().empty()) continue;
        TTreeNode* node = nodes.AddChild(published, component->Name() + ": " + component->ClassName());
        node->SetImageIndex(PaletteImageOf(component));
        // The same picture for both states, so the icon does not change when the node is selected.
        node->SetSelectedIndex(node->ImageIndex());
    }
    TTreeNode* variables = nodes.Add(nullptr, "Variables/Constants");
    nodes.AddChild(variables, form->Name() + ": " + form->ClassName());
    TTreeNode* uses = nodes.Add(nullptr, "Uses");
    for (const char* unit : {"Windows", "Messages", "SysUtils", "Classes", "Graphics", "Controls", "Forms", "Dialogs",
                             "StdCtrls", "ExtCtrls", "ComCtrls", "Menus", "ActnList", "ToolWin", "Unit2"})
        nodes.AddChild(uses, unit);
    type->Expand(false);
}

void TEditWindow::ShowStatus()
{
    AnsiString text = "  1: 1";
    if (FModified) text += "   Modified";
    text += EditorReadOnlyAction->Checked() ? "   Read only" : "   Insert";
    // A count of 0 adds nothing. Modified, writable and with one breakpoint, the line ends in
    // "Modified   Insert   1 breakpoint".
    if (FBreakpoints) text += "   " + IntToStr(FBreakpoints) + " breakpoint" + (FBreakpoints > 1 ? "s" : "");
    EditorStatus->SetSimpleText(text);
}

void TEditWindow::MarkSaved()
{
    FModified = false;
    ShowStatus();
}

void TEditWindow::EditorChange(TObject*)
{
    FModified = true;
    ShowStatus();
}

void TEditWindow::EditorToggleBreakpointActionExecute(TObject*)
{
    FBreakpoints = FBreakpoints ? 0 : 1;
    ShowStatus();
}

void TEditWindow::EditorReadOnlyActionExecute(TObject*)
{
    // The mark is flipped first, because both the memo's setting and the status text are read from
    // it.
    EditorReadOnlyAction->SetChecked(!EditorReadOnlyAction->Checked());
    Editor->SetReadOnly(EditorReadOnlyAction->Checked());
    ShowStatus();
}

void TEditWindow::EditorViewAsFormActionExecute(TObject*)
{
    // Asking for a plain TForm finds the window by name without needing its own class here.
    if (auto* form = IDEForm<TForm>("Form1")) BringForward(form);
}
