// A package whose menu command "Read Depth" reads the published property
// Depth of the application's component "DeepObject" (another package's) and
// shows "Depth = <value>".
#include "Dialogs.h"
#include "Forms.h"
#include "SysInit.h"
#include "TestMenuWizard.h"
#include "TypInfo.h"

namespace {
const TUnitInitEntry Units[] = {{nullptr, nullptr}};
}

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Propertyreader {
void Register()
{
    TTestWizardSetup setup = HostWizardSetup("Test.Reader", "Read Depth", TWizardState{wsEnabled});
    setup.OnExecute = [](TTestWizard&) {
        const TComponent* deep = Application->FindComponent("DeepObject");
        ShowMessage("Depth = " + (deep ? IntToStr(GetOrdProp(deep, "Depth")) : AnsiString("none")));
    };
    RegisterPackageWizard(MakeInterface<TTestWizard>(setup).Get());
}
} // namespace Propertyreader
VCL_REGISTER_UNIT(Propertyreader)
