// The shared fixture of every type kind (EveryKind.h), each property holding
// a value worth showing: the subject of the ValueText benchmark.
#pragma once

#include "EveryKind.h"

// The owner of the fixture: its event handler is the fixture's event.
class TKindsOwner : public TComponent {
    DECLARE_CLASS(TKindsOwner, TComponent)
public:
    using TComponent::TComponent;
    void ThingHappened(TObject*) {}
};

// A fixture named Kinds1 that owner frees, its PObject the owner, its
// PEvent the owner's handler, every other property holding a value.
TKindsComponent* NewKindsWithValues(TKindsOwner* owner);
