/*
 * Keeps registered wizards in a growing list of slots whose positions are the indices handed out.
 * Adding reads the wizard's ID and menu interface, stores the entry, then reports the change
 * through OnChange; if that throws, RemoveWizard undoes the addition. Removal empties the slot,
 * reports, and only then releases the wizard.
 */
#include "WizardServices.h"

#include "ModuleCalls.h"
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
    // Kept in a local because FRefCount is gone once the object has deleted itself.
    const std::int32_t count = InterlockedDecrement(&FRefCount);
    if (count == 0) delete this;
    return ULONG(count);
}

int TWizardServices::AddWizard(IOTAWizard* wizard)
{
    if (!wizard) return -1;
    const TModuleCall inModule(VirtualTableOf(wizard));
    // Asked before anything is kept: a failure leaves nothing behind.
    TEntry entry;
    entry.Id = wizard->GetIDString();
    // Emptied slots are skipped, so the ID of a removed wizard can be registered again.
    for (const auto& slot : FSlots)
        if (slot && slot->Id == entry.Id) return -1;
    entry.Wizard = wizard;
    try {
        // Held through Wizard: the query's own reference goes at once.
        TInterfacePtr<IOTAMenuWizard> menu;
        Supports(wizard, menu);
        entry.Menu = menu.Get();
        menu.Reset();
    } catch (...) {
        try {
            entry.Wizard.Reset();
        } catch (...) {
            // What the query threw is the one to tell.
        }
        throw;
    }
    FSlots.emplace_back(std::move(entry));
    // Taken before OnChange runs, as a handler may itself add wizards. With slots 0 to 2 filled or
    // emptied, the new wizard gets 3.
    const int index = int(FSlots.size()) - 1;
    try {
        Changed();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            // Runs OnChange a second time; the slot stays behind empty, so the next wizard gets a
            // higher index.
            RemoveWizard(index);
        } catch (...) {
            // The first failure is the one to tell.
        }
        std::rethrow_exception(failure);
    }
    return index;
}

void TWizardServices::RemoveWizard(int index)
{
    if (!Entry(index)) return;
    const TModuleCall inModule(VirtualTableOf(Entry(index)->Wizard.Get()));
    // The slot is empty before the wizard hears of it: its destructor may
    // call back into the register.
    TEntry removed = std::move(*FSlots[std::size_t(index)]);
    // Moving the entry out leaves the optional engaged; without the reset, Entry would still find
    // something here.
    FSlots[std::size_t(index)].reset();
    std::exception_ptr failure;
    try {
        Changed();
    } catch (...) {
        // Held back so that the wizard is still released below.
        failure = std::current_exception();
    }
    try {
        removed.Wizard.Reset();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

const TWizardServices::TEntry* TWizardServices::Entry(int index) const
{
    if (index < 0 || std::size_t(index) >= FSlots.size() || !FSlots[std::size_t(index)]) return nullptr;
    return &*FSlots[std::size_t(index)];
}

std::vector<TInterfacePtr<IOTAWizard>> TWizardServices::Wizards() const
{
    std::vector<TInterfacePtr<IOTAWizard>> wizards;
    for (const auto& slot : FSlots)
        if (slot) wizards.push_back(slot->Wizard);
    return wizards;
}

std::vector<TInterfacePtr<IOTAMenuWizard>> TWizardServices::MenuWizards() const
{
    std::vector<TInterfacePtr<IOTAMenuWizard>> wizards;
    for (const auto& slot : FSlots)
        if (slot && slot->Menu) wizards.emplace_back(slot->Menu);
    return wizards;
}

void TWizardServices::Changed() const
{
    // Calling an empty std::function throws std::bad_function_call, which would make AddWizard
    // undo its work.
    if (OnChange) OnChange();
}
