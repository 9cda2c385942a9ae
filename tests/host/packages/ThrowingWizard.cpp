// A package of two menu wizards: "Test.Good", which works, and "Test.Bad",
// whose method FAILING_METHOD throws (GetIDString, QueryInterface, AddRef,
// GetState, GetMenuText, Release or LaterRelease), each with a failure of
// another kind. Its AddRef throws from the second call on (the package's own
// first reference must be had); its Release throws after it has counted, so
// that it is freed all the same, from the first call on, or once the
// package's registration is over (LaterRelease). Both show "<id> released" when
// they are freed.
#include "SysInit.h"
#include "TestMenuWizard.h"

#include <stdexcept>

#ifndef FAILING_METHOD
#error "FAILING_METHOD: the method of Test.Bad that throws"
#endif

namespace {

const TUnitInitEntry Units[] = {{nullptr, nullptr}};

enum class TMethod { GetIDString, QueryInterface, AddRef, GetState, GetMenuText, Release, LaterRelease };
constexpr TMethod Failing = TMethod::FAILING_METHOD;
bool RegistrationOver = false;

// Neither an Exception nor a std::exception.
struct TOddFailure {
    int Code = 7;
};

// The tests' wizard, with the failing method put in front of it.
class TThrowingWizard final : public TTestWizard {
public:
    TThrowingWizard()
        : TTestWizard(TTestWizardSetup{.Id = "Test.Bad",
                                       .Name = "Test.Bad wizard",
                                       .MenuText = "Bad Command",
                                       .OnExecute = [](TTestWizard&) { ShowMessage("Bad Command: Execute"); },
                                       .OnDestroy = [] { ShowMessage("Test.Bad released"); }})
    {
    }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (Failing == TMethod::QueryInterface) throw std::runtime_error("QueryInterface refuses");
        return TTestWizard::QueryInterface(iid, out);
    }
    ULONG AddRef() override
    {
        if (Failing == TMethod::AddRef && RefCount() > 0) throw TOddFailure{};
        return TTestWizard::AddRef();
    }
    ULONG Release() override
    {
        // Frees the wizard on the last reference; only the globals are read after.
        const ULONG count = TTestWizard::Release();
        if (Failing == TMethod::Release || (Failing == TMethod::LaterRelease && RegistrationOver))
            throw std::logic_error("Release after counting");
        return count;
    }
    AnsiString GetIDString() override
    {
        if (Failing == TMethod::GetIDString) throw Exception("No identity");
        return TTestWizard::GetIDString();
    }
    TWizardState GetState() override
    {
        if (Failing == TMethod::GetState) throw TOddFailure{};
        return TTestWizard::GetState();
    }
    AnsiString GetMenuText() override
    {
        if (Failing == TMethod::GetMenuText) throw Exception("No caption");
        return TTestWizard::GetMenuText();
    }
};

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Throwingwizard {
void Register()
{
    RegisterTestWizard("Test.Good", "Good Command", TWizardState{wsEnabled});
    {
        const TInterfacePtr<TThrowingWizard> wizard = MakeInterface<TThrowingWizard>();
        RegisterPackageWizard(wizard.Get());
    }
    RegistrationOver = true;
}
} // namespace Throwingwizard
VCL_REGISTER_UNIT(Throwingwizard)
