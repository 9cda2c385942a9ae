// A package whose unit initialization raises.
#include "SysInit.h"
#include "SysUtils.h"

namespace {
void FailingInit() { throw Exception("Deliberate initialization failure"); }
const TUnitInitEntry Units[] = {{&FailingInit, nullptr}};
} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)
