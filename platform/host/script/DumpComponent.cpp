/*
 * Writes a component's state to the script output in the way that suits its type. DumpComponent
 * tries the tree, list and status bar dumps, then forms, memos and labels, and lists the
 * properties of anything else. Texts go through PrintableText before they are written.
 */
#include "ScriptDumps.h"

#include "Forms.h"
#include "OutsideText.h"
#include "PropertyText.h"
#include "StdCtrls.h"

namespace {

// Splits at line feeds and drops a carriage return before one: "a\r\n\nb\n" gives "a", an empty
// line and "b". The final line feed adds no further line, and an empty memo writes nothing.
void DumpMemo(const TMemo& memo, TScriptOutput& out)
{
    std::string_view text = memo.Text();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.Line(PrintableText(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

} // namespace

void DumpComponent(TComponent* component, TScriptOutput& out)
{
    // Each of these writes only if the component is of its type and then returns true, so the
    // chain stops at the first match.
    if (DumpTreeView(component, out) || DumpListView(component, out) || DumpStatusBar(component, out)) return;
    if (const auto* form = dynamic_cast<const TCustomForm*>(component))
        DumpForm(*form, out);
    else if (const auto* memo = dynamic_cast<const TMemo*>(component))
        DumpMemo(*memo, out);
    else if (const auto* label = dynamic_cast<const TLabel*>(component))
        out.Line(PrintableText(label->Caption()));
    else
        DumpProperties(*component, out);
}

void DumpForm(const TCustomForm& form, TScriptOutput& out)
{
    const TWinControl* active = form.ActiveControl();
    out.Line("caption: " + PrintableText(form.Caption()));
    out.Line("bounds: " + IntToStr(form.Left()) + " " + IntToStr(form.Top()) + " " + IntToStr(form.Width()) + " " +
             IntToStr(form.Height()));
    out.Line(AnsiString("visible: ") + (form.Visible() ? "1" : "0"));
    out.Line(AnsiString("modal: ") + (form.Modal() ? "1" : "0"));
    // The line is written even without an active control, its value then being empty.
    out.Line("active-control: " + (active ? PrintableText(ComponentReference(active, &form)) : AnsiString()));
}

void DumpProperties(const TObject& object, TScriptOutput& out)
{
    for (const PPropInfo prop : GetPropInfos(object.ClassInfo()))
        out.Line(PrintableText(prop->Name) + " = " + PrintableText(PropertyText(&object, prop)));
}
