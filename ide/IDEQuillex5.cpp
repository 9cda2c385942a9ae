// The package's own source: the table of its units' start-up and shut-down
// entries, the module's entry points and the registration of its one unit
// that registers anything.
#include "IDEQuillexExpert.h"
#include "SysInit.h"

namespace {

// The package's units keep no state of their own to set up or tear down;
// their entries are the platform's bookkeeping only.
const TUnitInitEntry PackageUnits[] = {
    {}, // PList
    {}, // ViewTextForm
    {}, // ClassInharitanceForm
    {}, // PropViewMain
    {}, // IDEQuillexExpert
    {}, // IDEQuillex5
};

} // namespace

VCL_PACKAGE_ENTRY_POINTS(PackageUnits)
VCL_REGISTER_UNIT(Idequillexexpert)
