// Entry points and nothing else: the modules the IDE refuses before running
// them, and one that requires HostWizards.
#include "SysInit.h"

namespace {
const TUnitInitEntry Units[] = {{nullptr, nullptr}};
} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)
