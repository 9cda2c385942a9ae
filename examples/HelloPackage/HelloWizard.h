// The sample's menu wizard: Help > Hello Form opens the sample's form.
#pragma once

#include "ObjectLife.h"
#include "ToolsAPI.h"

#include <cstdint>

class THelloForm;

class THelloWizard final : public IOTAMenuWizard {
public:
    THelloWizard() = default;
    THelloWizard(const THelloWizard&) = delete;
    THelloWizard& operator=(const THelloWizard&) = delete;

    // IUnknown: the IDE holds the wizard by reference counts.
    HRESULT QueryInterface(const GUID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // IOTANotifier: nothing to do.
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    // IOTAWizard
    AnsiString GetIDString() override { return "Examples.HelloForm"; }
    AnsiString GetName() override { return "Hello form"; }
    TWizardState GetState() override { return TWizardState{wsEnabled}; }
    void Execute() override;
    // IOTAMenuWizard
    AnsiString GetMenuText() override { return "Hello Form"; }

private:
    ~THelloWizard();

    std::int32_t FRefCount = 0;
    // The form is the application's (it is owned by Application, so the IDE
    // frees it when the package goes); the wizard only finds it again, and
    // a weak reference turns to none when it has gone.
    TWeakRef<THelloForm> FForm;
};

namespace Hellowizard {
// Hands a new wizard to the IDE.
void Register();
} // namespace Hellowizard
