/*
 * Stacks recordings through one shared pointer, so they must end in reverse order of their start;
 * a noted wizard goes to the innermost only.
 */
#include "WizardRecording.h"

namespace {
TWizardRecording* CurrentRecording = nullptr;
}

TWizardRecording::TWizardRecording() : FPrevious(CurrentRecording) { CurrentRecording = this; }

TWizardRecording::~TWizardRecording() { CurrentRecording = FPrevious; }

std::vector<TRegisteredWizard> TWizardRecording::Take() { return std::exchange(FWizards, {}); }

void TWizardRecording::Note(IOTAWizardServices* services, int index)
{
    // With no recording alive the note is dropped, and registration still succeeds.
    if (CurrentRecording) CurrentRecording->FWizards.push_back({TInterfacePtr<IOTAWizardServices>(services), index});
}
