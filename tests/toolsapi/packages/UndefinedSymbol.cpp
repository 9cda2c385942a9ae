// A package that calls a routine nothing defines: the dynamic loader
// refuses to open it.
#include "SysInit.h"

extern "C" void VclMissingRoutine();

namespace {
void CallsTheMissingRoutine() { VclMissingRoutine(); }
const TUnitInitEntry Units[] = {{&CallsTheMissingRoutine, nullptr}};
} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)
