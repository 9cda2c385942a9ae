/*
 * Writes a status bar's simple text as one line; any other component returns false with nothing
 * written.
 */
#include "ScriptDumps.h"

#include "OutsideText.h"
#include "StatusBars.h"

bool DumpStatusBar(TComponent* component, TScriptOutput& out)
{
    const auto* bar = dynamic_cast<const TStatusBar*>(component);
    if (!bar) return false;
    out.Line("text: " + PrintableText(bar->SimpleText()));
    return true;
}
