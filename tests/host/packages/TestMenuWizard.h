// The IDE's tests' wizards: the tests' one wizard (TestWizard.h) named
// "<id> wizard", with the identity and state it is given. A menu wizard's
// Execute shows "<menu text>: Execute <n>", unless it is given a failure to
// throw on its first Execute; every wizard shows "<id> released" when the
// IDE lets go of it, so that a test sees when and in which order that
// happens.
#pragma once

#include "Dialogs.h"
#include "SysUtils.h"
#include "TestWizard.h"

inline TTestWizardSetup HostWizardSetup(const AnsiString& id, const AnsiString& menuText, TWizardState state,
                                        bool menu = true, void (*failFirst)() = nullptr)
{
    return TTestWizardSetup{
        .Id = id,
        .Name = id + " wizard",
        .MenuText = menuText,
        .State = state,
        .Menu = menu,
        .OnExecute =
            [failFirst](TTestWizard& wizard) {
                const int executed = wizard.Tally().Executes;
                if (executed == 1 && failFirst) failFirst();
                ShowMessage(wizard.GetMenuText() + ": Execute " + IntToStr(executed));
            },
        .OnDestroy = [id] { ShowMessage(id + " released"); },
    };
}

inline void RegisterTestWizard(const char* id, const char* menuText, TWizardState state, bool menu = true,
                               void (*failFirst)() = nullptr)
{
    const TInterfacePtr<TTestWizard> wizard =
        MakeInterface<TTestWizard>(HostWizardSetup(id, menuText, state, menu, failFirst));
    RegisterPackageWizard(wizard.Get());
}
