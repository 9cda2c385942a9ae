// A package whose first unit fails to register; the next one registers a
// wizard all the same. What the first unit throws is REGISTRATION_FAILURE
// (a TFailure): the library's Exception by default.
#include "SysInit.h"
#include "TestMenuWizard.h"

#include <stdexcept>

#ifndef REGISTRATION_FAILURE
#define REGISTRATION_FAILURE LibraryException
#endif

namespace {
const TUnitInitEntry Units[] = {{nullptr, nullptr}};

enum class TFailure { LibraryException, StdException, OtherType };

// Neither an Exception nor a std::exception.
struct TOddFailure {
    int Code = 7;
};
} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Brokenunit {
void Register()
{
    switch (TFailure::REGISTRATION_FAILURE) {
    case TFailure::LibraryException:
        throw Exception("Deliberate registration failure");
    case TFailure::StdException:
        throw std::runtime_error("Deliberate registration failure of the standard library's kind");
    case TFailure::OtherType:
        throw TOddFailure{};
    }
}
} // namespace Brokenunit
VCL_REGISTER_UNIT(Brokenunit)

namespace Goodunit {
void Register() { RegisterTestWizard("Test.AfterFailure", "Registered After Failure", TWizardState{wsEnabled}); }
} // namespace Goodunit
VCL_REGISTER_UNIT(Goodunit)
