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

class TThrowingWizard final : public IOTAMenuWizard {
public:
    TThrowingWizard() = default;
    TThrowingWizard(const TThrowingWizard&) = delete;
    TThrowingWizard& operator=(const TThrowingWizard&) = delete;
    virtual ~TThrowingWizard() { ShowMessage("Test.Bad released"); }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (Failing == TMethod::QueryInterface) throw std::runtime_error("QueryInterface refuses");
        if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID || iid == IOTAMenuWizard::IID)
            *out = this;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override
    {
        if (Failing == TMethod::AddRef && FRefCount > 0) throw TOddFailure{};
        return ULONG(InterlockedIncrement(&FRefCount));
    }
    ULONG Release() override
    {
        const std::int32_t count = InterlockedDecrement(&FRefCount);
        if (count == 0) delete this;
        if (Failing == TMethod::Release || (Failing == TMethod::LaterRelease && RegistrationOver))
            throw std::logic_error("Release after counting");
        return ULONG(count);
    }
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    AnsiString GetIDString() override
    {
        if (Failing == TMethod::GetIDString) throw Exception("No identity");
        return "Test.Bad";
    }
    AnsiString GetName() override { return "Test.Bad wizard"; }
    TWizardState GetState() override
    {
        if (Failing == TMethod::GetState) throw TOddFailure{};
        return TWizardState{wsEnabled};
    }
    void Execute() override { ShowMessage("Bad Command: Execute"); }
    AnsiString GetMenuText() override
    {
        if (Failing == TMethod::GetMenuText) throw Exception("No caption");
        return "Bad Command";
    }

private:
    std::int32_t FRefCount = 0;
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
