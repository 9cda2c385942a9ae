// A package whose code goes deep before it has the IDE unload a package:
// at the bottom of a recursion of DeepFrames frames of its own (more than
// any look at the innermost frames of the stack alone would reach) it opens
// Component > Install Packages..., modally, through the IDE's menu item,
// and the session goes on inside the dialog as a person would, pressing its
// buttons. It goes there from two places:
//
//   - the getter of the published property Depth of its component
//     "DeepObject" (owned by the application), which another package's code
//     reads; it returns the recursion's depth;
//   - its idle hook, once DeepIdleArmed is set: at the first idle pass while
//     a modal window is open.
#include "ClassBuilder.h"
#include "Forms.h"
#include "Menus.h"
#include "SysInit.h"

extern "C" {
PACKAGE int DeepIdleArmed = 0;
}

namespace {

constexpr int DeepFrames = 6000;

int OpenInstallPackages()
{
    TComponent* main = Application->FindComponent("AppBuilder");
    if (auto* item = dynamic_cast<TMenuItem*>(main ? main->FindComponent("ComponentInstallPackagesItem") : nullptr))
        item->Click();
    return 0;
}

int Recurse(int frames);
// Called through a pointer the compiler cannot see through, and with work
// left after the call, so that every level keeps a frame of its own.
int (*volatile Deeper)(int) = &Recurse;

int Recurse(int frames)
{
    volatile int level = frames;
    const int below = frames > 0 ? Deeper(frames - 1) : OpenInstallPackages();
    return below + (level >= 0 ? 1 : 0);
}

class TDeepObject : public TComponent {
    DECLARE_CLASS(TDeepObject, TComponent)
public:
    using TComponent::TComponent;
    int Depth() const { return Recurse(DeepFrames); }
};

IMPLEMENT_CLASS(TDeepObject, DeepCalls) { p.Property("Depth", &TDeepObject::Depth); }

bool ModalWindowOpen()
{
    for (TCustomForm* form : AllForms())
        if (form->Modal()) return true;
    return false;
}

const TUnitInitEntry Units[] = {{nullptr, nullptr}};
int IdleKey = 0;

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Deepcalls {
void Register()
{
    (new TDeepObject(Application))->SetName("DeepObject");
    Application->AddIdleHook(&IdleKey, [] {
        if (!DeepIdleArmed || !ModalWindowOpen()) return;
        DeepIdleArmed = 0;
        Recurse(DeepFrames);
    });
}
} // namespace Deepcalls
VCL_REGISTER_UNIT(Deepcalls)
