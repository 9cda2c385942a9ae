// The package's one wizard: a menu command that opens the object browser
// over the IDE's application object.
#pragma once

#include "ToolsAPI.h"

#include <cstdint>
#include <memory>

class TPropsView;

class TCIDEQuillexExpert : public IOTAMenuWizard {
public:
    TCIDEQuillexExpert();

    // IUnknown
    HRESULT QueryInterface(const GUID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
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
    virtual ~TCIDEQuillexExpert();

    TCIDEQuillexExpert(const TCIDEQuillexExpert&) = delete;
    TCIDEQuillexExpert& operator=(const TCIDEQuillexExpert&) = delete;

    // The number of outstanding interface references.
    std::int32_t RefCount = 0;
    // The browser window, created by the first Execute and kept until the
    // expert goes.
    std::unique_ptr<TPropsView> View;
};

namespace Idequillexexpert {
// Creates the expert and hands it to the IDE.
void Register();
} // namespace Idequillexexpert
