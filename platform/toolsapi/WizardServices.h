// TWizardServices: the IDE's register of wizards, and the services object
// that the IDE publishes with SetIDEServices.
//
//   const auto services = MakeInterface<TWizardServices>();
//   SetIDEServices(services.Get());
//   ... load packages; build the menu from services->Entry(i) ...
//   SetIDEServices(nullptr);
//
// Indices stay valid while wizards come and go: a removed wizard leaves an
// empty slot behind that is never reused.
//
// A wizard is asked who it is (GetIDString) and whether it is a menu wizard
// (QueryInterface) once, when it is registered; the register keeps the
// answers. Registration is all or nothing: a wizard whose answers cannot be
// had, or whose arrival the IDE cannot take in (OnChange fails), is not
// kept, and the failure passes on to the caller.
#pragma once

#include "InterfacePtr.h"
#include "ToolsAPI.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TWizardServices final : public IOTAWizardServices {
public:
    // A registered wizard as the register keeps it.
    struct TEntry {
        TInterfacePtr<IOTAWizard> Wizard;  // the register's one reference
        IOTAMenuWizard* Menu = nullptr;     // the same object as a menu wizard, or none
        AnsiString Id;                      // its ID string when it was registered
    };

    TWizardServices() = default;
    TWizardServices(const TWizardServices&) = delete;
    TWizardServices& operator=(const TWizardServices&) = delete;
    virtual ~TWizardServices() = default;

    // IUnknown and IOTAWizardServices.
    HRESULT QueryInterface(const GUID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // Takes a reference to the wizard. Refuses (-1) no wizard, and a wizard
    // whose ID string a registered wizard has already. What the wizard or
    // OnChange throws passes on, and the wizard is not kept.
    int AddWizard(IOTAWizard* wizard) override;
    // Releases the wizard at index; an index that holds none is ignored.
    // The slot is empty and OnChange has run before the wizard is released;
    // then what its Release (or OnChange) threw passes on.
    void RemoveWizard(int index) override;

    // One past the highest index given out so far.
    int Count() const { return int(FSlots.size()); }
    // The wizard at index, or none when the index holds none. Valid until
    // the register changes.
    const TEntry* Entry(int index) const;

    // The registered wizards in the order of registration.
    std::vector<TInterfacePtr<IOTAWizard>> Wizards() const;
    std::vector<TInterfacePtr<IOTAMenuWizard>> MenuWizards() const;

    // Called after every change, so that the IDE can rebuild its menu.
    std::function<void()> OnChange;

private:
    void Changed() const;

    std::int32_t FRefCount = 0;
    std::vector<std::optional<TEntry>> FSlots;
};
