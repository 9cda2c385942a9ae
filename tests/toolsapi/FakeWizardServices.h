// The IDE's side of wizard registration, as small as the tests need it: a
// register of wizards that can be told to refuse, and that notes what it
// did. It lives on the test's stack, so its own count only counts.
#pragma once

#include "ToolsAPI.h"

#include <string>
#include <vector>

class TFakeWizardServices final : public IOTAWizardServices {
public:
    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (iid != IUnknown::IID && iid != IOTAWizardServices::IID) return E_NOINTERFACE;
        *out = static_cast<IOTAWizardServices*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++RefCount); }
    ULONG Release() override { return ULONG(--RefCount); }

    int AddWizard(IOTAWizard* wizard) override
    {
        if (Refuse) return -1;
        Wizards.emplace_back(wizard);
        return int(Wizards.size()) - 1;
    }
    void RemoveWizard(int index) override
    {
        IOTAWizard* wizard = Wizards.at(std::size_t(index)).Detach();
        Log.push_back("RemoveWizard " + std::to_string(index));
        ReleaseResults.push_back(wizard ? wizard->Release() : ~0u);
    }

    int Registered() const
    {
        int n = 0;
        for (const auto& wizard : Wizards) n += wizard ? 1 : 0;
        return n;
    }

    int RefCount = 0;
    bool Refuse = false;
    std::vector<TInterfacePtr<IOTAWizard>> Wizards;  // by index; removed ones are empty
    std::vector<ULONG> ReleaseResults;               // what each removed wizard's Release returned
    std::vector<std::string> Log;
};
