/*
 * Writes one line per wizard with its id, name, menu text and state bits. A wizard that does not
 * support IOTAMenuWizard gets an empty menu text.
 */
#include "ScriptDumps.h"

#include "OutsideText.h"
#include "WizardServices.h"

void DumpWizards(const TWizardServices& services, TScriptOutput& out)
{
    for (const auto& wizard : services.Wizards()) {
        TInterfacePtr<IOTAMenuWizard> menu;
        const AnsiString menuText = Supports(wizard.Get(), menu) ? menu->GetMenuText() : AnsiString();
        out.Line(Format("id=\"%s\" name=\"%s\" menu=\"%s\" state=0x%.2X", PrintableText(wizard->GetIDString()),
                        PrintableText(wizard->GetName()), PrintableText(menuText), wizard->GetState().Bits()));
    }
}
