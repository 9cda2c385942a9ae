/*
 * Shows a class's ancestry as a tree in a modal window, which is filled before it is shown because
 * the modal call blocks.
 */
#include "ClassInharitanceForm.h"

#include "ClassBuilder.h"

#include <memory>

PACKAGE TForm1* Form1 = nullptr;

IMPLEMENT_CLASS(TForm1, ClassInharitanceForm)
{
    p.Field("TreeView1", &TForm1::TreeView1);
    p.Field("Panel1", &TForm1::Panel1);
    p.Field("Button1", &TForm1::Button1);
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    ReadFormDescription();
}

void TForm1::ShowHierarchy(TClass cls)
{
    TTreeNodes* nodes = TreeView1->Items();
    nodes->BeginUpdate();
    nodes->Clear();
    SetText("\"" + cls->ClassName() + "\" class hierarchy");
    TTreeNode* current = nullptr;
    // Each parent class becomes a child node of its descendant, so cls is the top node and the
    // root class the deepest.
    for (TClass c = cls; c; c = c->ClassParent()) current = nodes->AddChild(current, c->ClassName());
    nodes->EndUpdate();
    if (nodes->GetCount() > 0) nodes->GetNodeFromIndex(0)->Expand(true);
}

void ShowClassHierarchy(TClass cls, TComponent* owner)
{
    auto window = std::make_unique<TForm1>(owner);
    Form1 = window.get();
    // Declared after window, so it is destroyed first: Form1 is cleared before the form is freed,
    // also on an exception.
    struct TClearOnExit {
        ~TClearOnExit() { Form1 = nullptr; }
    } clear;
    window->ShowHierarchy(cls);
    window->ShowModal();
}
