// Notes which wizards RegisterPackageWizard hands to the IDE while a package
// loads, so that the loader can take them back when it unloads the package.
#pragma once

#include "InterfacePtr.h"
#include "ToolsAPI.h"

#include <vector>

struct TRegisteredWizard {
    TInterfacePtr<IOTAWizardServices> Services;  // the services that took the wizard
    int Index = -1;                              // its index there
};

// While an object of this class lives (on the GUI thread), it is the current
// recording: every wizard that RegisterPackageWizard registers is noted in
// it. Recordings nest; the innermost one is current.
class TWizardRecording {
public:
    TWizardRecording();
    ~TWizardRecording();
    TWizardRecording(const TWizardRecording&) = delete;
    TWizardRecording& operator=(const TWizardRecording&) = delete;

    // The wizards noted so far, in the order of registration; the recording
    // is empty afterwards.
    std::vector<TRegisteredWizard> Take();

    // Notes a registration in the current recording, if there is one.
    static void Note(IOTAWizardServices* services, int index);

private:
    TWizardRecording* FPrevious;
    std::vector<TRegisteredWizard> FWizards;
};
