// A design package for the loader's tests: one unit registers a menu wizard,
// two others fail to register, and its unit table reports what it runs.
#include "SysInit.h"
#include "TestWizard.h"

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
    // The hook is read when the wizard ends: the tests set it once the package is loaded.
    const TInterfacePtr<TTestWizard> wizard = MakeInterface<TTestWizard>(TTestWizardSetup{.OnDestroy = [] {
        if (TestWizardDestroyedHook) TestWizardDestroyedHook();
    }});
    RegisterPackageWizard(wizard.Get());
}
} // namespace Wizardunit
VCL_REGISTER_UNIT(Wizardunit)

namespace Strangeunit {
void Register() { throw std::runtime_error("Not a library exception"); }
} // namespace Strangeunit
VCL_REGISTER_UNIT(Strangeunit)
