// A package whose first unit fails to register; the next one registers a
// wizard all the same.
#include "SysInit.h"
#include "TestMenuWizard.h"

namespace {
const TUnitInitEntry Units[] = {{nullptr, nullptr}};
} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Brokenunit {
void Register() { throw Exception("Deliberate registration failure"); }
} // namespace Brokenunit
VCL_REGISTER_UNIT(Brokenunit)

namespace Goodunit {
void Register() { RegisterTestWizard("Test.AfterFailure", "Registered After Failure", TWizardState{wsEnabled}); }
} // namespace Goodunit
VCL_REGISTER_UNIT(Goodunit)
