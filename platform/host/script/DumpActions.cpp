// dump-actions FORM: the actions of the form's action lists, list by list
// in the form's component order, each list in its own order.
#include "ScriptDumps.h"

#include "ActnList.h"
#include "Forms.h"
#include "OutsideText.h"

namespace {

const char* Flag(bool value) { return value ? "1" : "0"; }

void DumpAction(const TCustomAction& action, TScriptOutput& out)
{
    // A shortcut of zero means there is none; the word keeps the field from being empty.
    const AnsiString shortCut = action.ShortCut() ? ShortCutToText(action.ShortCut()) : AnsiString("none");
    out.Line(Format("%s caption=\"%s\" category=\"%s\" hint=\"%s\" image=%d shortcut=%s checked=%s enabled=%s",
                    PrintableText(action.Name()), PrintableText(action.Caption()), PrintableText(action.Category()),
                    PrintableText(action.Hint()), action.ImageIndex(), shortCut,
                    Flag(action.Checked()), Flag(action.Enabled())));
}

} // namespace

void DumpActions(const TCustomForm& form, TScriptOutput& out)
{
    // Records whether a list was found, not whether it held actions: a form with an empty list
    // writes nothing and succeeds, while a form without a list is an error.
    bool any = false;
    for (int c = 0; c < form.GetComponentCount(); ++c) {
        const auto* list = dynamic_cast<const TCustomActionList*>(form.GetComponent(c));
        if (!list) continue;
        any = true;
        // Actions that are not a TCustomAction are passed over without a line, since the fields
        // written by DumpAction are read through that class.
        for (int i = 0; i < list->ActionCount(); ++i)
            if (const auto* action = dynamic_cast<const TCustomAction*>(list->Actions(i))) DumpAction(*action, out);
    }
    if (!any) throw EScriptError(form.Name() + " has no action list");
}
