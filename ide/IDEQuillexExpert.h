// The package's one wizard: a menu command that opens the object browser
// over the IDE's application object.
#pragma once

#include "Interfaced.h"
#include "ToolsAPI.h"

#include <memory>

class TPropsView;

// QueryInterface, AddRef, Release and the count of references, RefCount,
// are TInterfaced's.
class TCIDEQuillexExpert : public TInterfaced<IOTAMenuWizard> {
public:
    TCIDEQuillexExpert();

    // IOTANotifier: nothing to do.
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    // IOTAWizard
    AnsiString GetIDString() override;
    AnsiString GetName() override;
    TWizardState GetState() override;
    void Execute() override;
    // IOTAMenuWizard
    AnsiString GetMenuText() override;

    // Destroys the browser window, if there is one. Runs from the last Release.
    ~TCIDEQuillexExpert() override;

    // The browser window, created by the first Execute and kept until the
    // expert goes.
    std::unique_ptr<TPropsView> View;
};

namespace Idequillexexpert {
// Creates the expert and hands it to the IDE.
void Register();
} // namespace Idequillexexpert
