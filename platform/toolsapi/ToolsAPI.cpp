#include "ToolsAPI.h"

#include "OutsideText.h"
#include "WizardRecording.h"

namespace {
// A plain pointer with a reference taken by hand: nothing to destroy when the
// library goes away, so an IDE that forgets to clear it cannot make its
// services be released after they are gone.
IUnknown* Services = nullptr;
} // namespace

void SetIDEServices(IUnknown* services)
{
    if (services) services->AddRef();
    if (IUnknown* previous = std::exchange(Services, services)) previous->Release();
}

TInterfacePtr<IUnknown> IDEServices() { return TInterfacePtr<IUnknown>(Services); }

void RegisterPackageWizard(IOTAWizard* wizard)
{
    if (!wizard) throw Exception("RegisterPackageWizard needs a wizard");
    const auto name = [wizard] { return "'" + PrintableText(wizard->GetIDString()) + "'"; };
    const TInterfacePtr<IUnknown> ide = IDEServices();
    if (!ide) throw Exception("Cannot register wizard " + name() + ": no IDE is running");
    TInterfacePtr<IOTAWizardServices> services;
    if (!Supports(ide.Get(), services))
        throw Exception("Cannot register wizard " + name() + ": the IDE offers no wizard services");
    const int index = services->AddWizard(wizard);
    if (index < 0) throw Exception("The IDE refused wizard " + name());
    try {
        TWizardRecording::Note(services.Get(), index);
    } catch (...) {
        // Unnoted, it could not be taken back when its package goes.
        services->RemoveWizard(index);
        throw;
    }
}
