/*
 * Answers a wizard's calls from its setup, and counts references and Executes in one tally before
 * the real work is done.
 */
#include "TestWizard.h"

#include <utility>

// FTally is bound from FSetup, so FSetup must stay declared before it.
TTestWizard::TTestWizard(TTestWizardSetup setup)
    : FSetup(std::move(setup)), FTally(FSetup.Tally ? *FSetup.Tally : FOwnTally)
{
}

TTestWizard::~TTestWizard()
{
    // A tally passed in by the test must outlive the wizard, which writes to it here.
    FTally.Destroyed = true;
    if (FSetup.OnDestroy) FSetup.OnDestroy();
}

HRESULT TTestWizard::QueryInterface(const GUID& iid, void** out)
{
    // Refused before TInterfaced is asked, so no AddRef is counted.
    if (!FSetup.Menu && iid == IOTAMenuWizard::IID) {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    return TInterfaced::QueryInterface(iid, out);
}

ULONG TTestWizard::AddRef()
{
    ++FTally.AddRefs;
    return TInterfaced::AddRef();
}

ULONG TTestWizard::Release()
{
    // Counted before the count falls: the last Release frees the wizard.
    ++FTally.Releases;
    return TInterfaced::Release();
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
