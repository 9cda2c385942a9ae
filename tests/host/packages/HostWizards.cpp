// The IDE tests' package: menu wizards enabled, checked and disabled, and a
// wizard without a menu command. Its finalization shows a message, so that
// a test sees it run after the wizards were released.
#include "SysInit.h"
#include "TestMenuWizard.h"

#include <cstdio>

namespace {

void Finalization() { ShowMessage("HostWizards finalized"); }

const TUnitInitEntry Units[] = {{nullptr, &Finalization}};

// Code of the module that runs as soon as it is opened: --package-info must
// not open it.
const bool Opened = [] {
    std::fputs("HostWizards module opened\n", stderr);
    return true;
}();

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Hostwizards {
void Register()
{
    RegisterTestWizard("Test.Command", "Test Command", TWizardState{wsEnabled});
    RegisterTestWizard("Test.Checked", "Checked Command", TWizardState{wsEnabled, wsChecked});
    RegisterTestWizard("Test.Disabled", "Disabled Command", TWizardState{});
    RegisterTestWizard("Test.Plain", "", TWizardState{wsEnabled}, false);
}
} // namespace Hostwizards
VCL_REGISTER_UNIT(Hostwizards)
