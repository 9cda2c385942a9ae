#include "WizardServices.h"

#include "Windows.h"

HRESULT TWizardServices::QueryInterface(const GUID& iid, void** out)
{
    *out = nullptr;
    if (iid == IUnknown::IID || iid == IOTAWizardServices::IID) *out = static_cast<IOTAWizardServices*>(this);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG TWizardServices::AddRef() { return ULONG(InterlockedIncrement(&FRefCount)); }

ULONG TWizardServices::Release()
{
    const std::int32_t count = InterlockedDecrement(&FRefCount);
    if (count == 0) delete this;
    return ULONG(count);
}

int TWizardServices::AddWizard(IOTAWizard* wizard)
{
    if (!wizard) return -1;
    const AnsiString id = wizard->GetIDString();
    for (const auto& slot : FSlots)
        if (slot && slot->GetIDString() == id) return -1;
    FSlots.emplace_back(wizard);
    Changed();
    return int(FSlots.size()) - 1;
}

void TWizardServices::RemoveWizard(int index)
{
    if (index < 0 || std::size_t(index) >= FSlots.size() || !FSlots[std::size_t(index)]) return;
    // The slot is empty before the wizard hears of it: its destructor may
    // call back into the register.
    const TInterfacePtr<IOTAWizard> removed = std::move(FSlots[std::size_t(index)]);
    Changed();
}

std::vector<TInterfacePtr<IOTAWizard>> TWizardServices::Wizards() const
{
    std::vector<TInterfacePtr<IOTAWizard>> wizards;
    for (const auto& slot : FSlots)
        if (slot) wizards.push_back(slot);
    return wizards;
}

std::vector<TInterfacePtr<IOTAMenuWizard>> TWizardServices::MenuWizards() const
{
    std::vector<TInterfacePtr<IOTAMenuWizard>> wizards;
    for (const auto& slot : FSlots) {
        TInterfacePtr<IOTAMenuWizard> menu;
        if (Supports(slot.Get(), menu)) wizards.push_back(std::move(menu));
    }
    return wizards;
}

void TWizardServices::Changed() const
{
    if (OnChange) OnChange();
}
