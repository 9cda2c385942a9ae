/*
 * Answers the wizard interface from its setup and counts calls in a tally that may outlive it.
 * References start at zero, so an AddRef, direct or through QueryInterface, must come before the
 * first Release.
 */
#include "TestWizard.h"

#include "Windows.h"

#include <utility>

// FSetup is declared before FTally, so it is already filled when the choice of tally reads it.
TTestWizard::TTestWizard(TTestWizardSetup setup)
    : FSetup(std::move(setup)), FTally(FSetup.Tally ? *FSetup.Tally : FOwnTally)
{
}

TTestWizard::~TTestWizard()
{
    FTally.Destroyed = true;
    if (FSetup.OnDestroy) FSetup.OnDestroy();
}

HRESULT TTestWizard::QueryInterface(const GUID& iid, void** out)
{
    *out = nullptr;
    if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID ||
        (FSetup.Menu && iid == IOTAMenuWizard::IID))
        *out = static_cast<IOTAMenuWizard*>(this);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG TTestWizard::AddRef()
{
    ++FTally.AddRefs;
    return ULONG(InterlockedIncrement(&FRefCount));
}

ULONG TTestWizard::Release()
{
    // Counted before the count falls: the last Release frees the wizard.
    ++FTally.Releases;
    // The result is kept in a local because FRefCount no longer exists after the delete.
    const std::int32_t count = InterlockedDecrement(&FRefCount);
    if (count == 0) delete this;
    return ULONG(count);
}

AnsiString TTestWizard::GetIDString() { return FSetup.Id; }

AnsiString TTestWizard::GetName() { return FSetup.Name; }

TWizardState TTestWizard::GetState() { return FSetup.State; }

void TTestWizard::Execute()
{
    ++FTally.Executes;
    if (FSetup.OnExecute) FSetup.OnExecute(*this);
}

AnsiString TTestWizard::GetMenuText() { return FSetup.MenuText; }
