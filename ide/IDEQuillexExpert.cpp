/*
 * Implements the expert's interface identity, lifetime, menu command and registration. Register
 * creates the expert and passes it to the IDE; choosing the menu item runs Execute, which opens
 * the browser window held in View. The last Release deletes the expert, and the window goes with
 * it.
 */
#include "IDEQuillexExpert.h"

#include "Dialogs.h"
#include "Forms.h"
#include "PropViewMain.h"
#include "Windows.h"

#include <cstring>

TCIDEQuillexExpert::TCIDEQuillexExpert() = default;

TCIDEQuillexExpert::~TCIDEQuillexExpert() = default;

HRESULT TCIDEQuillexExpert::QueryInterface(const GUID& iid, void** out)
{
    *out = nullptr;
    // Every identifier accepted gets the same pointer, as these interfaces are all reached through
    // IOTAMenuWizard.
    for (const GUID& known : {IUnknown::IID, IOTANotifier::IID, IOTAWizard::IID, IOTAMenuWizard::IID}) {
        if (std::memcmp(&iid, &known, sizeof(GUID)) == 0) {
            *out = static_cast<IOTAMenuWizard*>(this);
            break;
        }
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG TCIDEQuillexExpert::AddRef() { return ULONG(InterlockedIncrement(&RefCount)); }

ULONG TCIDEQuillexExpert::Release()
{
    if (InterlockedDecrement(&RefCount) != 0) return ULONG(RefCount);
    delete this;
    return 0;
}

AnsiString TCIDEQuillexExpert::GetIDString() { return "QTV_IDEQuillexExpert_1"; }

AnsiString TCIDEQuillexExpert::GetName() { return "QTV_IDEQuillexExpert"; }

TWizardState TCIDEQuillexExpert::GetState()
{
    TWizardState state;
    state << wsEnabled;
    return state;
}

AnsiString TCIDEQuillexExpert::GetMenuText() { return "QTV IDE Quillex Expert"; }

void TCIDEQuillexExpert::Execute()
{
    try {
        // Made without an owner component, so View alone decides when the window is destroyed.
        // Later runs reuse it.
        if (!View) View = std::make_unique<TPropsView>(nullptr);
        View->ShowFor(Application);
    } catch (const Exception& e) {
        // A failure to build or show the window ends in a message here instead of passing into the
        // caller.
        ShowMessage(e.Message());
    }
}

namespace Idequillexexpert {

void Register()
{
    try {
        const TInterfacePtr<IOTAWizard> wizard(new TCIDEQuillexExpert);
        RegisterPackageWizard(wizard.Get());
    } catch (...) {
        // Catches exceptions of any type, so a failed registration is reported and Register still
        // returns normally.
        ShowMessage("Expert register Error!");
    }
}

} // namespace Idequillexexpert
