/*
 * Publishes one class-typed property per fixture: Partner straight from its field, each Held
 * through a getter that throws on every call.
 */
#include "FixtureGraph.h"

#include "ClassBuilder.h"

#include <stdexcept>

IMPLEMENT_CLASS(TFixtureThing, FixtureGraph) { p.Property("Partner", &TFixtureThing::FPartner); }

TComponent* TFixtureBroken::GetHeld() const { throw Exception(BrokenHeldMessage); }

IMPLEMENT_CLASS(TFixtureBroken, FixtureGraph) { p.Property("Held", &TFixtureBroken::GetHeld); }

// A handler for Exception alone does not catch this.
TComponent* TFixtureStrange::GetHeld() const { throw std::runtime_error("not a library failure"); }

IMPLEMENT_CLASS(TFixtureStrange, FixtureGraph) { p.Property("Held", &TFixtureStrange::GetHeld); }
