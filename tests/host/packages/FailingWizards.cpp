// Menu wizards whose first Execute fails, each with a failure of another
// kind; from the second on they work as every test wizard does.
#include "SysInit.h"
#include "TestMenuWizard.h"

#include <stdexcept>

namespace {
const TUnitInitEntry Units[] = {{nullptr, nullptr}};

// Neither an Exception nor a std::exception.
struct TOddFailure {
    int Code = 7;
};

void FailWithException() { throw Exception("Deliberate failure of the command"); }
void FailWithStdException() { throw std::logic_error("Deliberate failure of the standard library's kind"); }
void FailWithOtherType() { throw TOddFailure{}; }
} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Hostfailingwizards {
void Register()
{
    RegisterTestWizard("Test.FailsWithException", "Fails With Exception", TWizardState{wsEnabled}, true,
                       &FailWithException);
    RegisterTestWizard("Test.FailsWithStdException", "Fails With Std Exception", TWizardState{wsEnabled}, true,
                       &FailWithStdException);
    RegisterTestWizard("Test.FailsWithOtherType", "Fails With Other Type", TWizardState{wsEnabled}, true,
                       &FailWithOtherType);
}
} // namespace Hostfailingwizards
VCL_REGISTER_UNIT(Hostfailingwizards)
