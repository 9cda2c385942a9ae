/*
 * Sets up the sample form: the constructor reads the form description, then adds the tree nodes
 * and list rows in code. The two click handlers append a line to the memo and empty it.
 */
#include "Unit1.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TForm1, Unit1)
{
    p.Field("Button1", &TForm1::Button1);
    p.Field("Memo1", &TForm1::Memo1);
    p.Field("TreeView1", &TForm1::TreeView1);
    p.Field("ListView1", &TForm1::ListView1);
    p.Method<&TForm1::Button1Click>("Button1Click");
    p.Method<&TForm1::Clear1Click>("Clear1Click");
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    // Must come first: TreeView1 and ListView1 start as null and are dereferenced below.
    ReadFormDescription();
    // The items the designer's item editors gave the views.
    TTreeNodes& nodes = *TreeView1->Items();
    // Without a parent the node becomes a root; the two units go under it.
    TTreeNode* project = nodes.Add(nullptr, "Project1");
    nodes.AddChild(project, "Unit1.pas");
    nodes.AddChild(project, "Unit2.pas");
    for (const auto& [item, value] : {std::pair{"First", "1"}, std::pair{"Second", "2"}, std::pair{"Third", "3"}}) {
        TListItem* row = ListView1->Items()->Add();
        row->SetCaption(item);
        row->SubItems()->Add(value);
    }
}

TForm1::~TForm1() = default;

void TForm1::Button1Click(TObject*)
{
    Memo1->SetText(Memo1->Text() + "\nHello");
}

void TForm1::Clear1Click(TObject*) { Memo1->SetText(AnsiString()); }
