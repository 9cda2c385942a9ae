#include "FixtureGraph.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TFixtureThing, FixtureGraph) { p.Property("Partner", &TFixtureThing::FPartner); }

TComponent* TFixtureBroken::GetHeld() const { throw Exception(BrokenHeldMessage); }

IMPLEMENT_CLASS(TFixtureBroken, FixtureGraph) { p.Property("Held", &TFixtureBroken::GetHeld); }
