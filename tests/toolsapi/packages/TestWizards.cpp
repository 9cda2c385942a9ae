// A design package for the loader's tests: one unit registers a menu wizard,
// two others fail to register, and its unit table reports what it runs.
#include "SysInit.h"
#include "ToolsAPI.h"
#include "Windows.h"

#include <stdexcept>

// Set and read by the tests through the module's exports.
extern "C" {
PACKAGE int TestUnitsInitialized = 0;
PACKAGE void (*TestWizardDestroyedHook)() = nullptr;
PACKAGE void (*TestFinalizationHook)() = nullptr;
PACKAGE int TestCallBacks = 0;
// Calls back with the module's code on the stack (the count after the call
// keeps it from being a tail call).
PACKAGE void TestCallBack(void (*hook)())
{
    hook();
    ++TestCallBacks;
}
}

namespace {

class TTestWizard final : public IOTAMenuWizard {
public:
    TTestWizard() = default;
    TTestWizard(const TTestWizard&) = delete;
    TTestWizard& operator=(const TTestWizard&) = delete;
    virtual ~TTestWizard()
    {
        if (TestWizardDestroyedHook) TestWizardDestroyedHook();
    }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID || iid == IOTAMenuWizard::IID)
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
    AnsiString GetIDString() override { return "Test.Wizard"; }
    AnsiString GetName() override { return "Test Wizard"; }
    TWizardState GetState() override { return TWizardState{wsEnabled}; }
    void Execute() override {}
    AnsiString GetMenuText() override { return "Test Wizard Command"; }

private:
    std::int32_t FRefCount = 0;
};

void CountingInit() { ++TestUnitsInitialized; }
void CountingFinal() { --TestUnitsInitialized; }
void HookFinal()
{
    if (TestFinalizationHook) TestFinalizationHook();
}

const TUnitInitEntry Units[] = {{&CountingInit, &CountingFinal}, {nullptr, &HookFinal}};

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Failingunit {
void Register() { throw Exception("Deliberate registration failure"); }
} // namespace Failingunit
VCL_REGISTER_UNIT(Failingunit)

namespace Wizardunit {
void Register()
{
    const TInterfacePtr<TTestWizard> wizard = MakeInterface<TTestWizard>();
    RegisterPackageWizard(wizard.Get());
}
} // namespace Wizardunit
VCL_REGISTER_UNIT(Wizardunit)

namespace Strangeunit {
void Register() { throw std::runtime_error("Not a library exception"); }
} // namespace Strangeunit
VCL_REGISTER_UNIT(Strangeunit)
