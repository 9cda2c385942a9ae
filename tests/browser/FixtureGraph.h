// Small object graphs for the browser to show: non-visual components that
// may hold another component in a published property, a component whose
// class-typed property cannot be read, and a builder for named children.
#pragma once

#include "Classes.h"
#include "SysUtils.h"

// A non-visual component; Partner is published (class-typed, none at first).
class TFixtureThing : public TComponent {
    DECLARE_CLASS(TFixtureThing, TComponent)
public:
    using TComponent::TComponent;
    TComponent* FPartner = nullptr;
};

// A component whose published class-typed property Held raises when read.
class TFixtureBroken : public TComponent {
    DECLARE_CLASS(TFixtureBroken, TComponent)
public:
    using TComponent::TComponent;
    TComponent* GetHeld() const;
};

// A component whose published class-typed property Held fails with a C++
// exception that is not the library's.
class TFixtureStrange : public TComponent {
    DECLARE_CLASS(TFixtureStrange, TComponent)
public:
    using TComponent::TComponent;
    TComponent* GetHeld() const;
};

// The message TFixtureBroken's Held raises.
inline constexpr const char* BrokenHeldMessage = "Held cannot be read now";

// A component of class T owned by owner, named name ("" leaves it unnamed).
template <class T> T* Make(TComponent* owner, const char* name)
{
    T* component = new T(owner);
    if (*name) component->SetName(name);
    return component;
}
