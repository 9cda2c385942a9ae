#include "ProjectManager.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TProjectManager, ProjectManager)
{
    p.Field("ProjectTree", &TProjectManager::ProjectTree);
    p.Field("ProjectStatus", &TProjectManager::ProjectStatus);
    p.Method<&TProjectManager::ActivateItemClick>("ActivateItemClick");
}

TProjectManager::TProjectManager(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
    TTreeNodes& nodes = *ProjectTree->Items();
    TTreeNode* group = nodes.Add(nullptr, "ProjectGroup1");
    TTreeNode* project = nodes.AddChild(group, "Project1.exe");
    for (const char* unit : {"Unit1", "Unit2"}) {
        TTreeNode* node = nodes.AddChild(project, unit);
        nodes.AddChild(node, AnsiString(unit) + ".pas");
        nodes.AddChild(node, AnsiString(unit) == "Unit1" ? "Form1" : "Form2");
    }
    group->Expand(true);
}

TProjectManager::~TProjectManager() = default;

void TProjectManager::ActivateItemClick(TObject*)
{
    if (TTreeNode* node = ProjectTree->Selected()) ProjectStatus->SetSimpleText("Active: " + node->Text());
}
