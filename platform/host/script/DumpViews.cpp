// dump of a tree view and of a list view: one line per node or row, with its
// picture, its texts and flags for selected, drawn in navy, collapsed.
#include "ScriptDumps.h"

#include "ItemColors.h"
#include "ListViews.h"
#include "OutsideText.h"
#include "TreeViews.h"

namespace {

// The closing space separates the picture from the text, so index 2 gives "[2] ".
AnsiString Image(int index) { return "[" + IntToStr(index) + "] "; }

} // namespace

// False means the component is no tree and nothing was written, so DumpComponent can try the next
// kind.
bool DumpTreeView(TComponent* component, TScriptOutput& out)
{
    auto* tree = dynamic_cast<TCustomTreeView*>(component);
    if (!tree) return false;
    const TTreeNodes& nodes = *tree->Items();
    // No node is skipped, not even one inside a collapsed parent; the indent follows its level.
    for (int i = 0; i < nodes.Count(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        AnsiString line(std::size_t(2 * node->Level()), ' ');
        line += Image(node->ImageIndex()) + PrintableText(node->Text());
        if (node->Selected()) line += " {selected}";
        // Asking for the colour runs the tree's own draw handler, which is why the tree cannot be
        // const here.
        if (IsNavy(ItemTextColor(*tree, node))) line += " {navy}";
        // A node without children is never marked, whatever its expanded state.
        if (node->HasChildren() && !node->Expanded()) line += " {collapsed}";
        out.Line(line);
    }
    return true;
}

bool DumpListView(TComponent* component, TScriptOutput& out)
{
    auto* list = dynamic_cast<TCustomListView*>(component);
    if (!list) return false;
    AnsiString columns = "columns:";
    // Only the first caption follows a plain space: "columns: A | B". Without columns the heading
    // stands alone.
    for (int i = 0; i < list->Columns()->Count(); ++i)
        columns += (i ? " | " : " ") + PrintableText(list->Columns()->Items(i)->Caption());
    out.Line(columns);
    const TListItems& rows = *list->Items();
    for (int i = 0; i < rows.Count(); ++i) {
        TListItem* row = rows.Item(i);
        AnsiString line = Image(row->ImageIndex()) + PrintableText(row->Caption());
        for (int s = 0; s < row->SubItems()->Count(); ++s) line += " | " + PrintableText(row->SubItems()->Get(s));
        if (row->Selected()) line += " {selected}";
        if (IsNavy(ItemTextColor(*list, row))) line += " {navy}";
        out.Line(line);
    }
    return true;
}
