// Components outside the root of a description, found for dotted references.
#include "Reader.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct TGlobalFinders {
    std::mutex Lock;
    std::vector<TFindGlobalComponent> Procs;
};
TGlobalFinders& GlobalFinders()
{
    // Built on first call, so procs can be registered during the static initialization of other
    // units.
    static TGlobalFinders finders;
    return finders;
}
} // namespace

void RegisterFindGlobalComponentProc(TFindGlobalComponent proc)
{
    TGlobalFinders& f = GlobalFinders();
    const std::lock_guard guard(f.Lock);
    // A null or already registered proc is ignored, so one unregistration is enough to remove it.
    if (proc && std::find(f.Procs.begin(), f.Procs.end(), proc) == f.Procs.end()) f.Procs.push_back(proc);
}

void UnRegisterFindGlobalComponentProc(TFindGlobalComponent proc)
{
    TGlobalFinders& f = GlobalFinders();
    const std::lock_guard guard(f.Lock);
    std::erase(f.Procs, proc);
}

void UnRegisterFindGlobalComponentProcsWhere(const std::function<bool(const void*)>& claimed)
{
    TGlobalFinders& f = GlobalFinders();
    const std::lock_guard guard(f.Lock);
    // claimed runs with the lock held and must not call back into these functions, since the mutex
    // is not recursive.
    std::erase_if(f.Procs, [&](TFindGlobalComponent proc) { return claimed(reinterpret_cast<const void*>(proc)); });
}

TComponent* FindGlobalComponent(std::string_view name)
{
    // The procs are copied under the lock and called after it is released, so a proc may itself
    // register, unregister or look up a component.
    std::vector<TFindGlobalComponent> procs;
    {
        TGlobalFinders& f = GlobalFinders();
        const std::lock_guard guard(f.Lock);
        procs = f.Procs;
    }
    // Procs are asked in registration order, and the first non-null answer wins.
    for (TFindGlobalComponent proc : procs)
        if (TComponent* c = proc(name)) return c;
    return nullptr;
}
