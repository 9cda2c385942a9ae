// A package that leaves things in the platform and frees none of them:
// components of its own class owned by the application and by one of the
// IDE's forms (one of them owning a component of the library's), an action
// of the IDE's whose event calls one of its objects, an idle hook, a hint
// listener, a registered class, and a wizard that it hands to the IDE's
// wizard services itself, so that the loader has not noted it. Its class
// says when one of its objects is freed.
#include "ActnList.h"
#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Dialogs.h"
#include "Forms.h"
#include "SysInit.h"
#include "TestMenuWizard.h"

namespace {

class TLeftover : public TComponent {
    DECLARE_CLASS(TLeftover, TComponent)
public:
    using TComponent::TComponent;
    ~TLeftover() override { ShowMessage("TLeftover " + Name() + " freed"); }
    void Handler(TObject*) { ShowMessage("Handler of " + Name()); }
};

IMPLEMENT_CLASS(TLeftover, Leftovers) { p.Method<&TLeftover::Handler>("Handler"); }

const TUnitInitEntry Units[] = {{nullptr, nullptr}};
int IdleKey = 0;

} // namespace

// How often its idle hook and its hint listener ran, for the tests to read.
extern "C" {
PACKAGE int LeftoverIdlePasses = 0;
PACKAGE int LeftoverHints = 0;
}

namespace {

TLeftover* Make(TComponent* owner, const char* name)
{
    auto* leftover = new TLeftover(owner);
    leftover->SetName(name);
    return leftover;
}

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Leftovers {
void Register()
{
    TLeftover* first = Make(Application, "OwnedByApplication");
    (new TComponent(first))->SetName("OwnedByLeftover");
    Make(Application->FindComponent("Form1"), "OwnedByForm1");
    auto* action = new TAction(Application);
    action->SetName("LeftoverAction");
    action->OnExecute = MakeClosure<&TLeftover::Handler>(first);
    Application->AddIdleHook(&IdleKey, [] { ++LeftoverIdlePasses; });
    Application->AddHintListener(Application, [](const AnsiString&) { ++LeftoverHints; });
    RegisterClass(__classid<TLeftover>());
    TInterfacePtr<IOTAWizardServices> services;
    if (Supports(IDEServices().Get(), services))
        services->AddWizard(
            MakeInterface<TTestWizard>(HostWizardSetup("Test.Unnoted", "Unnoted Command", TWizardState{wsEnabled}))
                .Get());
}
} // namespace Leftovers
VCL_REGISTER_UNIT(Leftovers)
