/*
 * Builds a fixed project tree and keeps one node as the active one. FActive starts at the project,
 * moves to the selected node in ActivateItemClick and is drawn in its own colour; NodeDeleted
 * resets it, so it does not outlive its node.
 */
#include "ProjectManager.h"

#include "ClassBuilder.h"
#include "IDEWindows.h"

IMPLEMENT_CLASS(TProjectManager, ProjectManager)
{
    p.Field("ProjectTree", &TProjectManager::ProjectTree);
    p.Field("ProjectStatus", &TProjectManager::ProjectStatus);
    p.Method<&TProjectManager::ActivateItemClick>("ActivateItemClick");
    p.Method<&TProjectManager::ProjectTreeAdvancedCustomDrawItem>("ProjectTreeAdvancedCustomDrawItem");
    p.Method<&TProjectManager::NodeDeleted>("NodeDeleted");
}

TProjectManager::TProjectManager(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
    ProjectTree->OnDeletion = MakeClosure<&TProjectManager::NodeDeleted>(this);
    TTreeNodes& nodes = *ProjectTree->Items();
    TTreeNode* group = nodes.Add(nullptr, "ProjectGroup1");
    TTreeNode* project = nodes.AddChild(group, "Project1.exe");
    for (const char* unit : {"Unit1", "Unit2"}) {
        TTreeNode* node = nodes.AddChild(project, unit);
        nodes.AddChild(node, AnsiString(unit) + ".pas");
        nodes.AddChild(node, AnsiString(unit) == "Unit1" ? "Form1" : "Form2");
    }
    group->Expand(true);
    FActive = project;
}

bool TProjectManager::IsShortCut(TShortCut key) { return TForm::IsShortCut(key) || MainWindowShortCut(key); }

TProjectManager::~TProjectManager() = default;

void TProjectManager::ActivateItemClick(TObject*)
{
    TTreeNode* node = ProjectTree->Selected();
    // With nothing selected, the former active node stays active.
    if (!node) return;
    FActive = node;
    ProjectStatus->SetSimpleText("Active: " + node->Text());
    // Both the old and the new active node change colour, so the whole tree is repainted.
    ProjectTree->Invalidate();
}

void TProjectManager::ProjectTreeAdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node,
                                                        TCustomDrawState State, TCustomDrawStage, bool&, bool&)
{
    // A selected node keeps its selection colour even when it is the active one.
    if (Node == FActive && !State.Contains(cdsSelected)) Sender->Canvas()->Font()->SetColor(clNavy);
}

void TProjectManager::NodeDeleted(TObject*, TTreeNode* Node)
{
    // FActive is compared while drawing, so it must not keep the address of a deleted node.
    if (Node == FActive) FActive = nullptr;
}
