// A package module without the Initialize entry point: its manifest is
// good, but the IDE must refuse it before its registration can run.
#include "SysInit.h"
#include "TestMenuWizard.h"

extern "C" PACKAGE void Finalize() { ShowMessage("HostNoInitialize finalized"); }

namespace Hostnoinitialize {
void Register() { RegisterTestWizard("Test.NoInitialize", "Without Initialize", TWizardState{wsEnabled}); }
} // namespace Hostnoinitialize
VCL_REGISTER_UNIT(Hostnoinitialize)
