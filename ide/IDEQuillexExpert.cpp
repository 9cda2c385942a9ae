/*
 * Offers the browser window as a menu command and registers that command with the IDE. Both
 * entries the IDE calls, Register and Execute, turn failures into a message box, so these
 * exceptions don't reach the caller.
 */
#include "IDEQuillexExpert.h"

#include "Dialogs.h"
#include "Forms.h"
#include "PropViewMain.h"

TCIDEQuillexExpert::TCIDEQuillexExpert() = default;

// Defined here, where TPropsView is a complete type, as the unique_ptr needs to delete it.
TCIDEQuillexExpert::~TCIDEQuillexExpert() = default;

AnsiString TCIDEQuillexExpert::GetIDString() { return "QTV_IDEQuillexExpert_1"; }

AnsiString TCIDEQuillexExpert::GetName() { return "QTV_IDEQuillexExpert"; }

TWizardState TCIDEQuillexExpert::GetState()
{
    TWizardState state;
    state << wsEnabled;
    return state;
}

AnsiString TCIDEQuillexExpert::GetMenuText() { return "QTV IDE Quillex Expert"; }

void TCIDEQuillexExpert::Execute()
{
    try {
        // If construction throws, View stays empty and the next Execute tries again.
        if (!View) View = std::make_unique<TPropsView>(nullptr);
        View->ShowFor(Application);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

namespace Idequillexexpert {

void Register()
{
    try {
        const TInterfacePtr<IOTAWizard> wizard(new TCIDEQuillexExpert);
        RegisterPackageWizard(wizard.Get());
    } catch (...) {
        ShowMessage("Expert register Error!");
    }
}

} // namespace Idequillexexpert
