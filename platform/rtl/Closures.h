// Event closures: a pair (code, data) where the code identifies a published
// method of the data object's class. TMethod is the untyped pair that type
// information reads and writes; TClosure<void(Args...)> is the typed event.
//
//   DECLARE_EVENT(TNotifyEvent, TObject* Sender)
//   button->OnClick = MakeClosure<&TForm1::Button1Click>(form);
//   button->OnClick(button);      // calling an unbound event does nothing
//
// Calling an event counts the call into the module its code lies in
// (ModuleCalls.h) while it runs.
#pragma once

#include "ModuleCalls.h"

#include <typeinfo>

class TObject;

struct TMethod {
    void* Code = nullptr;
    TObject* Data = nullptr;

    friend bool operator==(const TMethod&, const TMethod&) = default;
};

// The code of a published method: a thunk that calls the member on the
// object it is given.
template <auto Member> struct TMethodThunk;

template <class C, class... Args, void (C::*Member)(Args...)> struct TMethodThunk<Member> {
    using Signature = void(Args...);
    static void Call(TObject* self, Args... args) { (static_cast<C*>(self)->*Member)(args...); }
    static void* Code() { return reinterpret_cast<void*>(&Call); }
};

template <class Sig> class TClosure;

template <class... Args> class TClosure<void(Args...)> {
public:
    using Signature = void(Args...);
    static constexpr bool IsClosure = true;

    TClosure() = default;
    explicit TClosure(const TMethod& method) : FMethod(method) {}

    void operator()(Args... args) const
    {
        if (!FMethod.Code || !FMethod.Data) return;
        // A handler may lie in a package module: the call is one into it.
        const TModuleCall call(FMethod.Code);
        reinterpret_cast<void (*)(TObject*, Args...)>(FMethod.Code)(FMethod.Data, args...);
    }
    explicit operator bool() const { return FMethod.Code != nullptr && FMethod.Data != nullptr; }
    const TMethod& Method() const { return FMethod; }
    void Clear() { FMethod = {}; }

    friend bool operator==(const TClosure&, const TClosure&) = default;

private:
    TMethod FMethod;
};

template <auto Member, class C> TMethod MakeMethod(C* object)
{
    return TMethod{TMethodThunk<Member>::Code(), static_cast<TObject*>(object)};
}

// A closure bound to a member function; the target event type converts from it.
template <auto Member, class C> auto MakeClosure(C* object)
{
    return TClosure<typename TMethodThunk<Member>::Signature>(MakeMethod<Member>(object));
}

#define DECLARE_EVENT(Name, ...)                                                               \
    struct Name : ::TClosure<void(__VA_ARGS__)> {                                              \
        using TClosure::TClosure;                                                              \
        Name() = default;                                                                      \
        Name(const ::TClosure<void(__VA_ARGS__)>& c) : TClosure(c) {}                          \
        static constexpr const char* TypeName = #Name;                                         \
    };
