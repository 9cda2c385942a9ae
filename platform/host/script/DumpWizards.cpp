#include "ScriptDumps.h"

#include "OutsideText.h"
#include "WizardCall.h"
#include "WizardServices.h"

// Each wizard is asked as the IDE's menu asks it: by its index in the
// register, with one reference held for the asking; a wizard whose answer
// throws is reported in its line instead.
void DumpWizards(const TWizardServices& services, TScriptOutput& out)
{
    for (int i = 0; i < services.Count(); ++i) {
        const TWizardServices::TEntry* entry = services.Entry(i);
        if (!entry) continue;
        // Kept now: an answer may change the register.
        const AnsiString registeredId = entry->Id;
        IOTAWizard* const object = entry->Wizard.Get();
        IOTAMenuWizard* const menu = entry->Menu;  // the same object, held through wizard
        // Before the reference: letting go of it counts as well.
        TWizardCall asking(object);
        TInterfacePtr<IOTAWizard> wizard;
        AnsiString id, name, menuText;
        TWizardState state;
        asking.Try("AddRef", [&] { wizard = TInterfacePtr<IOTAWizard>(object); });
        asking.Try("GetIDString", [&] { id = wizard->GetIDString(); });
        asking.Try("GetName", [&] { name = wizard->GetName(); });
        if (menu) asking.Try("GetMenuText", [&] { menuText = menu->GetMenuText(); });
        asking.Try("GetState", [&] { state = wizard->GetState(); });
        if (wizard) asking.Try("Release", [&] { wizard.Reset(); });
        if (asking.Failed())
            out.Line("id=\"" + PrintableText(registeredId) + "\" failed: " + asking.Account());
        else
            out.Line(Format("id=\"%s\" name=\"%s\" menu=\"%s\" state=0x%.2X", PrintableText(id), PrintableText(name),
                            PrintableText(menuText), state.Bits()));
    }
}
