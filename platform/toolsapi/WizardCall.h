// One asking of a wizard, step by step, as the IDE asks a wizard anything
// (its menu's captions and states, its command, a session's dump of it):
// the asking counts as a call into the wizard's module while it lasts
// (ModuleCalls.h), the first step that throws is kept, and the steps after
// it do not run.
//
//   TWizardCall call(entry->Menu);
//   call.Try("AddRef", [&] { wizard = entry->Menu; });
//   call.Try("GetState", [&] { state = wizard->GetState(); });
//   if (wizard) call.Try("Release", [&] { wizard.Reset(); });
//   if (call.Failed()) Report("... " + call.Account());
#pragma once

#include "ModuleCalls.h"
#include "SysTypes.h"
#include "Unknwn.h"

#include <exception>

class TWizardCall {
public:
    // wizard is registered, or held, while the asking begins.
    explicit TWizardCall(const IUnknown* wizard) : FInModule(VirtualTableOf(wizard)) {}

    template <class F> void Try(const char* step, F&& f)
    {
        if (FFailure) return;
        try {
            f();
        } catch (...) {
            FStep = step;
            FFailure = std::current_exception();
        }
    }

    bool Failed() const { return FFailure != nullptr; }
    // "its <step> failed: <what it threw>", printable.
    AnsiString Account() const;

private:
    TModuleCall FInModule;
    const char* FStep = nullptr;
    std::exception_ptr FFailure;
};
