// A wizard for tests that counts its references, frees itself on its last
// Release and says so. It answers for IOTAMenuWizard only when asked to.
#pragma once

#include "ToolsAPI.h"

class TCountedWizard : public IOTAMenuWizard {
public:
    // The flag is kept by reference and set by the destructor, so it must outlive the wizard. It
    // is not cleared here: the caller starts it at false.
    explicit TCountedWizard(bool& destroyed, AnsiString id = "Test.Counted", bool menu = true)
        : FDestroyed(destroyed), FId(std::move(id)), FMenu(menu)
    {
    }
    TCountedWizard(const TCountedWizard&) = delete;
    TCountedWizard& operator=(const TCountedWizard&) = delete;
    virtual ~TCountedWizard() { FDestroyed = true; }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        // The interfaces form one chain of single inheritance, so the same address serves for each
        // of them.
        if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID ||
            (FMenu && iid == IOTAMenuWizard::IID))
            *out = this;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++Count); }
    ULONG Release() override
    {
        // The new count is copied first, because Count is gone once the object has deleted itself.
        // The wizard must therefore be created with new.
        const int count = --Count;
        if (count == 0) delete this;
        return ULONG(count);
    }
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    AnsiString GetIDString() override { return FId; }
    AnsiString GetName() override { return "Counted"; }
    TWizardState GetState() override { return {}; }
    void Execute() override {}
    AnsiString GetMenuText() override { return "Counted " + FId; }

    // Starts at zero: a new wizard belongs to nobody until the first AddRef.
    int Count = 0;

private:
    bool& FDestroyed;
    AnsiString FId;
    bool FMenu;
};
