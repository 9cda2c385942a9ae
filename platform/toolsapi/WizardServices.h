// TWizardServices: the IDE's register of wizards, and the services object
// that the IDE publishes with SetIDEServices.
//
//   const auto services = MakeInterface<TWizardServices>();
//   SetIDEServices(services.Get());
//   ... load packages; build the menu from services->MenuWizards() ...
//   SetIDEServices(nullptr);
//
// Indices stay valid while wizards come and go: a removed wizard leaves an
// empty slot behind that is never reused.
#pragma once

#include "InterfacePtr.h"
#include "ToolsAPI.h"

#include <cstdint>
#include <functional>
#include <vector>

class TWizardServices final : public IOTAWizardServices {
public:
    TWizardServices() = default;
    TWizardServices(const TWizardServices&) = delete;
    TWizardServices& operator=(const TWizardServices&) = delete;
    virtual ~TWizardServices() = default;

    // IUnknown and IOTAWizardServices.
    HRESULT QueryInterface(const GUID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // Takes a reference to the wizard. Refuses (-1) no wizard, and a wizard
    // whose ID string a registered wizard has already.
    int AddWizard(IOTAWizard* wizard) override;
    // Releases the wizard at index; an index that holds none is ignored.
    void RemoveWizard(int index) override;

    // The registered wizards in the order of registration.
    std::vector<TInterfacePtr<IOTAWizard>> Wizards() const;
    std::vector<TInterfacePtr<IOTAMenuWizard>> MenuWizards() const;

    // Called after every change, so that the IDE can rebuild its menu.
    std::function<void()> OnChange;

private:
    void Changed() const;

    std::int32_t FRefCount = 0;
    std::vector<TInterfacePtr<IOTAWizard>> FSlots;
};
