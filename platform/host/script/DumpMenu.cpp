// dump-menu FORM: the main menu as the user sees it (hidden items left
// out), two spaces per level.
#include "ScriptDumps.h"

#include "Forms.h"
#include "Menus.h"
#include "OutsideText.h"

namespace {

// Recurses depth first, so an item's children follow it directly, two spaces deeper. A hidden item
// is skipped before the recursion and takes its whole submenu with it.
void DumpItems(const TMenuItem& parent, int level, TScriptOutput& out)
{
    for (int i = 0; i < parent.Count(); ++i) {
        const TMenuItem& item = *parent.Items(i);
        if (!item.Visible()) continue;
        AnsiString line(std::size_t(2 * level), ' ');
        if (item.IsLine()) {
            out.Line(line + "-");
            continue;
        }
        line += PrintableText(item.Caption());
        // Marks are added in a fixed order: check, disabled, shortcut. A checked radio item that
        // is disabled ends in " (o) {disabled}".
        if (item.Checked()) line += item.RadioItem() ? " (o)" : " [x]";
        if (!item.Enabled()) line += " {disabled}";
        if (item.ShortCut()) line += " <" + ShortCutToText(item.ShortCut()) + ">";
        out.Line(line);
        DumpItems(item, level + 1, out);
    }
}

} // namespace

void DumpMenu(const TCustomForm& form, TScriptOutput& out)
{
    if (!form.Menu()) throw EScriptError(form.Name() + " has no main menu");
    DumpItems(*form.Menu()->Items(), 0, out);
}
