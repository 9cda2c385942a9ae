/*
 * Keeps one process-wide list of classes behind a mutex and searches it linearly by name, ignoring
 * case. Registration checks a class before taking the lock; look-ups and removals work wholly
 * under it.
 */
#include "ClassRegistry.h"

#include "Component.h"
#include "SysUtils.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <mutex>

namespace {

struct TRegistry {
    std::mutex Lock;
    std::vector<TClass> Classes;

    // The caller must hold Lock and keep it while using the iterator, since a change to Classes
    // can invalidate it.
    auto Named(std::string_view name)
    {
        return std::find_if(Classes.begin(), Classes.end(),
                            [&](TClass c) { return SameText(c->ClassName().View(), name); });
    }
};

TRegistry& Registry()
{
    // Built on first call, so a module's static initializers can register classes whatever their
    // order.
    static TRegistry registry;
    return registry;
}

} // namespace

void RegisterClass(TClass cls)
{
    if (!cls) return;
    if (!cls->InheritsFrom(__classid<TPersistent>()))
        throw EFilerError("Class " + cls->ClassName() + " cannot be registered: it is not a TPersistent");
    // Published here, so that a member the type information cannot hold
    // fails the registration, naming it.
    (void)cls->Properties();
    TRegistry& r = Registry();
    const std::lock_guard guard(r.Lock);
    // With TButton listed, a different class named TBUTTON is found here and refused, while
    // TButton itself returns quietly.
    const auto it = r.Named(cls->ClassName().View());
    if (it != r.Classes.end()) {
        if (*it == cls) return;
        throw EFilerError("A class named " + cls->ClassName() + " already exists");
    }
    r.Classes.push_back(cls);
}

void RegisterClasses(std::span<const TClass> classes)
{
    // Stops at the first class that raises; those before it stay registered.
    for (TClass c : classes) RegisterClass(c);
}

void RegisterClasses(std::initializer_list<TClass> classes)
{
    RegisterClasses(std::span<const TClass>(classes.begin(), classes.size()));
}

void UnRegisterClass(TClass cls)
{
    TRegistry& r = Registry();
    const std::lock_guard guard(r.Lock);
    // A class that isn't listed, or null, leaves the list unchanged.
    r.Classes.erase(std::remove(r.Classes.begin(), r.Classes.end(), cls), r.Classes.end());
}

void UnRegisterClasses(std::span<const TClass> classes)
{
    for (TClass c : classes) UnRegisterClass(c);
}

void UnRegisterClasses(std::initializer_list<TClass> classes)
{
    UnRegisterClasses(std::span<const TClass>(classes.begin(), classes.size()));
}

void UnRegisterModuleClasses(void* moduleHandle)
{
    link_map* module = nullptr;
    if (!moduleHandle || dlinfo(moduleHandle, RTLD_DI_LINKMAP, &module) != 0 || !module) return;
    TRegistry& r = Registry();
    const std::lock_guard guard(r.Lock);
    // A class belongs to the module when the address of its record resolves to the same link_map
    // as the handle. One whose address can't be resolved stays registered.
    std::erase_if(r.Classes, [&](TClass c) {
        Dl_info info;
        link_map* home = nullptr;
        return dladdr1(c, &info, reinterpret_cast<void**>(&home), RTLD_DL_LINKMAP) != 0 && home == module;
    });
}

TClass GetClass(std::string_view name)
{
    TRegistry& r = Registry();
    const std::lock_guard guard(r.Lock);
    const auto it = r.Named(name);
    return it == r.Classes.end() ? nullptr : *it;
}

TClass FindClass(std::string_view name)
{
    // GetClass has released the lock by the time this raises.
    TClass c = GetClass(name);
    if (!c) throw EClassNotFound("Class " + AnsiString(name) + " not found");
    return c;
}

std::vector<TClass> RegisteredClasses()
{
    TRegistry& r = Registry();
    const std::lock_guard guard(r.Lock);
    // The copy is made under the lock, so callers can walk it while others register; later changes
    // don't show in it.
    return r.Classes;
}
