// A wizard for the IDE's tests, with the identity and state it is given.
// A menu wizard's Execute shows "<menu text>: Execute <n>", unless it is
// given a failure to throw on its first Execute; every wizard shows "<id>
// released" when the IDE lets go of it, so that a test sees when
// and in which order that happens.
#pragma once

#include "Dialogs.h"
#include "ToolsAPI.h"
#include "Windows.h"

#include <cstdint>

class TTestMenuWizard final : public IOTAMenuWizard {
public:
    TTestMenuWizard(AnsiString id, AnsiString menuText, TWizardState state, bool menu, void (*failFirst)())
        : FId(std::move(id)), FMenuText(std::move(menuText)), FState(state), FMenu(menu), FFailFirst(failFirst)
    {
    }
    TTestMenuWizard(const TTestMenuWizard&) = delete;
    TTestMenuWizard& operator=(const TTestMenuWizard&) = delete;
    virtual ~TTestMenuWizard() { ShowMessage(FId + " released"); }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID ||
            (FMenu && iid == IOTAMenuWizard::IID))
            *out = this;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(InterlockedIncrement(&FRefCount)); }
    ULONG Release() override
    {
        const std::int32_t count = InterlockedDecrement(&FRefCount);
        if (count == 0) delete this;
        return ULONG(count);
    }
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    AnsiString GetIDString() override { return FId; }
    AnsiString GetName() override { return FId + " wizard"; }
    TWizardState GetState() override { return FState; }
    void Execute() override
    {
        ++FExecuted;
        if (FExecuted == 1 && FFailFirst) FFailFirst();
        ShowMessage(FMenuText + ": Execute " + IntToStr(FExecuted));
    }
    AnsiString GetMenuText() override { return FMenuText; }

private:
    std::int32_t FRefCount = 0;
    AnsiString FId;
    AnsiString FMenuText;
    TWizardState FState;
    bool FMenu;
    void (*FFailFirst)();
    int FExecuted = 0;
};

inline void RegisterTestWizard(const char* id, const char* menuText, TWizardState state, bool menu = true,
                               void (*failFirst)() = nullptr)
{
    const TInterfacePtr<TTestMenuWizard> wizard =
        MakeInterface<TTestMenuWizard>(id, menuText, state, menu, failFirst);
    RegisterPackageWizard(wizard.Get());
}
