// A package that leaves things in the platform and frees none of them:
// components of its own class owned by the application and by one of the
// IDE's forms (one of them owning a component of the library's), an action
// of the IDE's whose event calls one of its objects, an idle hook, a hint
// listener, a registered class, names for the values of two integer types
// of its own (one from a map, one from converters), a finder of global
// components that finds "LeftoverGlobal", and a wizard that it hands to the
// IDE's wizard services itself, so that the loader has not noted it. Its
// class says when one of its objects is freed.
#include "ActnList.h"
#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Dialogs.h"
#include "Forms.h"
#include "IdentMap.h"
#include "Reader.h"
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

DECLARE_INTEGER_TYPE(TLeftoverLevel, std::int32_t)
DECLARE_INTEGER_TYPE(TLeftoverCode, std::int32_t)
constexpr TIdentMapEntry LevelNames[] = {{1, "lvOne"}, {2, "lvTwo"}};

TComponent* FindLeftover(std::string_view name)
{
    return name == "LeftoverGlobal" ? Application->FindComponent("OwnedByApplication") : nullptr;
}

} // namespace

// How often its idle hook and its hint listener ran, and its integer types,
// for the tests to read.
extern "C" {
PACKAGE int LeftoverIdlePasses = 0;
PACKAGE int LeftoverHints = 0;
PACKAGE PTypeInfo LeftoverLevelType = nullptr;
PACKAGE PTypeInfo LeftoverCodeType = nullptr;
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
    LeftoverLevelType = TypeInfo<TLeftoverLevel>();
    LeftoverCodeType = TypeInfo<TLeftoverCode>();
    RegisterIntegerConsts(LeftoverLevelType, LevelNames);
    RegisterIntegerConsts(
        LeftoverCodeType,
        [](std::string_view ident, int& value) {
            value = 7;
            return ident == "codeSeven";
        },
        [](int value, AnsiString& ident) {
            ident = "codeSeven";
            return value == 7;
        });
    RegisterFindGlobalComponentProc(&FindLeftover);
    TInterfacePtr<IOTAWizardServices> services;
    if (Supports(IDEServices().Get(), services))
        services->AddWizard(
            MakeInterface<TTestWizard>(HostWizardSetup("Test.Unnoted", "Unnoted Command", TWizardState{wsEnabled}))
                .Get());
}
} // namespace Leftovers
VCL_REGISTER_UNIT(Leftovers)
