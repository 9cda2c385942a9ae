// The package's own source: its units' start-up and shut-down entries (in
// the order of UNITS in CMakeLists.txt), the module's entry points, and the
// registration routine of the unit that registers the wizard.
#include "HelloWizard.h"
#include "SysInit.h"

namespace {

// Neither unit keeps state of its own to set up or tear down.
const TUnitInitEntry Units[] = {
    {}, // HelloForm
    {}, // HelloWizard
};

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)
VCL_REGISTER_UNIT(Hellowizard)
