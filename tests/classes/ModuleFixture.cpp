// A loadable module with a component class of its own, as a package is.
#include "Classes.h"
#include "ClassBuilder.h"

class TModuleGadget : public TComponent {
    DECLARE_CLASS(TModuleGadget, TComponent)
public:
    using TComponent::TComponent;
    AnsiString FCaption;
};

IMPLEMENT_CLASS(TModuleGadget, ModuleFixture) { p.Property("Caption", &TModuleGadget::FCaption); }

extern "C" __attribute__((visibility("default"))) void RegisterModuleClasses()
{
    RegisterClass(__classid<TModuleGadget>());
}
