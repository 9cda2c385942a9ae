#include "ModuleSweep.h"

#include "ClassRegistry.h"
#include "Forms.h"
#include "IdentMap.h"
#include "Reader.h"
#include "TypInfo.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

// The tops of the ownership trees: the application's, and those of forms
// that it does not own.
std::vector<TComponent*> Roots()
{
    std::vector<TComponent*> roots;
    if (Application) roots.push_back(Application);
    for (TCustomForm* form : AllForms()) {
        TComponent* top = form;
        while (top->Owner()) top = top->Owner();
        if (std::find(roots.begin(), roots.end(), top) == roots.end()) roots.push_back(top);
    }
    return roots;
}

// Visits every component of the trees, owners first, from a work stack (the
// trees may be deep); visit returns false to leave out what c owns.
template <class F> void Walk(F&& visit)
{
    std::vector<TComponent*> stack = Roots();
    while (!stack.empty()) {
        TComponent* c = stack.back();
        stack.pop_back();
        if (!visit(c)) continue;
        for (int i = c->GetComponentCount(); i-- > 0;) stack.push_back(c->GetComponent(i));
    }
}

// The components to free, in order; one that goes meanwhile (freed by
// another's destructor) leaves the list.
class TDoomed final : public TComponent {
public:
    TDoomed() : TComponent(nullptr) {}
    ~TDoomed() override
    {
        for (TComponent* c : FOrder)
            if (FPending.contains(c)) c->RemoveFreeNotification(this);
    }

    void Add(TComponent* c)
    {
        if (!FPending.insert(c).second) return;
        FOrder.push_back(c);
        c->FreeNotification(this);
    }
    std::size_t FreeAll()
    {
        std::size_t freed = 0;
        for (TComponent* c : FOrder) {
            if (!FPending.erase(c)) continue;
            c->RemoveFreeNotification(this);
            delete c;
            ++freed;
        }
        return freed;
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove) FPending.erase(component);
    }

private:
    std::vector<TComponent*> FOrder;
    std::unordered_set<TComponent*> FPending;
};

bool OfModule(const TModuleImage& image, const TObject* object) { return image.Holds(object->ClassType()); }

void ClearEvents(TComponent* c, const TModuleImage& image)
{
    for (const PPropInfo p : c->ClassType()->Properties()) {
        if (p->PropType()->Kind != tkMethod) continue;
        try {
            const TMethod event = GetMethodProp(c, p);
            if ((event.Code && image.Holds(event.Code)) || (event.Data && image.Holds(event.Data)))
                SetMethodProp(c, p, TMethod{});
        } catch (...) {
            // An event that cannot be read or cleared is not one of the module's to clear.
        }
    }
}

} // namespace

std::size_t SweepModule(const TModuleImage& image, void* handle)
{
    const auto doomed = std::make_unique<TDoomed>();
    // A component of the module's goes with all it owns: nothing below it is looked at.
    Walk([&](TComponent* c) {
        if (c != Application && OfModule(image, c)) {
            doomed->Add(c);
            return false;
        }
        return true;
    });
    const std::size_t freed = doomed->FreeAll();
    Walk([&](TComponent* c) {
        ClearEvents(c, image);
        return true;
    });
    const auto ofModule = [&](const void* address) { return image.Holds(address); };
    if (Application) Application->RemoveCallbacksWhere(ofModule);
    UnRegisterModuleClasses(handle);
    UnRegisterIntegerConstsWhere(ofModule);
    UnRegisterFindGlobalComponentProcsWhere(ofModule);
    return freed;
}
