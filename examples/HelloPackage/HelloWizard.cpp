/*
 * Opens the form modally on request, building it on first use and again whenever the weak
 * reference has gone empty.
 */
#include "HelloWizard.h"

#include "Forms.h"
#include "HelloForm.h"

THelloWizard::~THelloWizard() = default;

void THelloWizard::Execute()
{
    if (!FForm) FForm = new THelloForm(Application);
    FForm->ShowModal();
}

namespace Hellowizard {

void Register()
{
    const TInterfacePtr<IOTAWizard> wizard(new THelloWizard);
    RegisterPackageWizard(wizard.Get());
}

} // namespace Hellowizard
