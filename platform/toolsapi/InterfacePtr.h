// TInterfacePtr<T>: a scoped reference to a reference-counted interface.
//
// It adds a reference when it takes an object and releases it when it lets
// go (goes out of scope, is reset or takes another object). Copies add a
// reference each; moves hand theirs over.
//
// An object's Release is its own code and may throw. Reset passes that on;
// the destructor (and so assignment, which lets the old object go through a
// temporary) must not throw and hands it to InterfaceReleaseFailed instead,
// so that leaving a scope, normally or by an exception, never ends the
// program.
//
//   TInterfacePtr<IOTAWizard> wizard = MakeInterface<TMyWizard>();   // count 1
//   TInterfacePtr<IOTAMenuWizard> menu;
//   if (Supports(wizard.Get(), menu)) ...                             // count 2
#pragma once

#include "Unknwn.h"

#include <concepts>
#include <exception>
#include <utility>

// Reports a failure of Release that a destructor caught, as a message; the
// standard error stream when showing it fails too. Never throws.
void InterfaceReleaseFailed(std::exception_ptr failure) noexcept;

template <class T> class TInterfacePtr {
public:
    TInterfacePtr() = default;
    explicit TInterfacePtr(T* object) : FObject(object)
    {
        if (FObject) FObject->AddRef();
    }
    TInterfacePtr(const TInterfacePtr& other) : TInterfacePtr(other.FObject) {}
    TInterfacePtr(TInterfacePtr&& other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}
    // From a pointer to a derived interface: the same object, no query needed.
    template <class U>
        requires(std::derived_from<U, T> && !std::same_as<U, T>)
    TInterfacePtr(const TInterfacePtr<U>& other) : TInterfacePtr(static_cast<T*>(other.Get()))  // NOLINT
    {
    }
    ~TInterfacePtr()
    {
        try {
            Reset();
        } catch (...) {
            InterfaceReleaseFailed(std::current_exception());
        }
    }

    TInterfacePtr& operator=(const TInterfacePtr& other)
    {
        TInterfacePtr(other).Swap(*this);
        return *this;
    }
    TInterfacePtr& operator=(TInterfacePtr&& other) noexcept
    {
        TInterfacePtr(std::move(other)).Swap(*this);
        return *this;
    }
    TInterfacePtr& operator=(T* object)
    {
        TInterfacePtr(object).Swap(*this);
        return *this;
    }

    // Lets go; what Release throws passes on, the pointer empty already.
    void Reset()
    {
        if (T* object = std::exchange(FObject, nullptr)) object->Release();
    }
    // Takes over a reference that the caller already holds (from
    // QueryInterface, say) without adding one.
    void Attach(T* object)
    {
        Reset();
        FObject = object;
    }
    // Hands the reference to the caller, who must release it.
    [[nodiscard]] T* Detach() { return std::exchange(FObject, nullptr); }
    // For functions that deliver a new reference through an out pointer:
    // releases the current one and returns the slot to fill.
    void** OutPointer()
    {
        Reset();
        return reinterpret_cast<void**>(&FObject);
    }

    T* Get() const { return FObject; }
    T* operator->() const { return FObject; }
    T& operator*() const { return *FObject; }
    explicit operator bool() const { return FObject != nullptr; }
    void Swap(TInterfacePtr& other) noexcept { std::swap(FObject, other.FObject); }

    friend bool operator==(const TInterfacePtr& a, const TInterfacePtr& b) { return a.FObject == b.FObject; }
    friend bool operator==(const TInterfacePtr& a, const T* b) { return a.FObject == b; }

private:
    T* FObject = nullptr;
};

// Asks object for interface T (identified by T::IID). On success out holds
// the new reference and the result is true; otherwise out is empty.
template <class T> bool Supports(IUnknown* object, TInterfacePtr<T>& out)
{
    void** slot = out.OutPointer();
    if (!object) return false;
    if (object->QueryInterface(T::IID, slot) != S_OK) {
        *slot = nullptr;
        return false;
    }
    return *slot != nullptr;
}

template <class T> TInterfacePtr<T> InterfaceCast(IUnknown* object)
{
    TInterfacePtr<T> result;
    Supports(object, result);
    return result;
}

// Creates a reference-counted object and takes the first reference to it.
// The object frees itself on its last Release.
template <class T, class... Args> TInterfacePtr<T> MakeInterface(Args&&... args)
{
    return TInterfacePtr<T>(new T(std::forward<Args>(args)...));
}
