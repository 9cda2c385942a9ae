// Load and unload entries with an empty unit table, for packages that the
// loader's tests expect to be refused.
#include "SysInit.h"

namespace {
const TUnitInitEntry Units[] = {{nullptr, nullptr}};
}

VCL_PACKAGE_ENTRY_POINTS(Units)
