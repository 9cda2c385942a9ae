/*
 * Implements the wizard's reference counting, its menu command and its registration. Register
 * hands a new wizard over, and each Execute shows one form modally, creating it only when the weak
 * reference FForm is empty.
 */
#include "HelloWizard.h"

#include "Forms.h"
#include "HelloForm.h"
#include "Windows.h"

THelloWizard::~THelloWizard() = default;

HRESULT THelloWizard::QueryInterface(const GUID& iid, void** out)
{
    *out = nullptr;
    if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID || iid == IOTAMenuWizard::IID)
        *out = static_cast<IOTAMenuWizard*>(this);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG THelloWizard::AddRef() { return ULONG(InterlockedIncrement(&FRefCount)); }

ULONG THelloWizard::Release()
{
    // The result is kept in a local because the object, and FRefCount with it, is gone after the
    // delete.
    const std::int32_t count = InterlockedDecrement(&FRefCount);
    if (count == 0) delete this;
    return ULONG(count);
}

void THelloWizard::Execute()
{
    // A form that still exists is shown again, so its click count and memo lines carry on.
    if (!FForm) FForm = new THelloForm(Application);
    FForm->ShowModal();
}

namespace Hellowizard {

void Register()
{
    const TInterfacePtr<IOTAWizard> wizard(new THelloWizard);
    RegisterPackageWizard(wizard.Get());
}

} // namespace Hellowizard
