// The sample's menu wizard: Help > Hello Form opens the sample's form.
#pragma once

#include "Interfaced.h"
#include "ObjectLife.h"
#include "ToolsAPI.h"

class THelloForm;

// TInterfaced counts the references the IDE holds and answers
// QueryInterface for the four interfaces of the chain.
class THelloWizard final : public TInterfaced<IOTAMenuWizard> {
public:
    // IOTANotifier: nothing to do.
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    // IOTAWizard
    AnsiString GetIDString() override { return "Examples.HelloForm"; }
    AnsiString GetName() override { return "Hello form"; }
    TWizardState GetState() override { return TWizardState{wsEnabled}; }
    void Execute() override;
    // IOTAMenuWizard
    AnsiString GetMenuText() override { return "Hello Form"; }

private:
    ~THelloWizard() override;

    // The form is the application's (it is owned by Application, so the IDE
    // frees it when the package goes); the wizard only finds it again, and
    // a weak reference turns to none when it has gone.
    TWeakRef<THelloForm> FForm;
};

namespace Hellowizard {
// Hands a new wizard to the IDE.
void Register();
} // namespace Hellowizard
