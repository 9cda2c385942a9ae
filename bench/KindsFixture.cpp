/*
 * Builds a component with a value set for each kind of property, owned by the owner passed in,
 * which also serves as its object value and event target.
 */
#include "KindsFixture.h"

IMPLEMENT_CLASS(TKindsOwner, BenchKinds) { p.Method<&TKindsOwner::ThingHappened>("ThingHappened"); }

namespace {
// Static lifetime keeps the address stored in FInterface valid after NewKindsWithValues returns.
IKindsThing Thing;
}

TKindsComponent* NewKindsWithValues(TKindsOwner* owner)
{
    auto* k = new TKindsComponent(owner);
    k->SetName("Kinds1");
    k->FInteger = 4711;
    k->FChar = 'Q';
    k->FEnum = kfSour;
    k->FFloat = 2.718281828;
    k->FShort = "short text";
    k->FSet << kfSweet << kfBitter;
    k->FObject = owner;
    k->FEvent = MakeClosure<&TKindsOwner::ThingHappened>(owner);
    k->FWChar = L'W';
    k->FLString = "a long string value";
    k->FWString = u"wide text";
    k->FVariant = Variant(12.5);
    k->FArray = {1, 2};
    k->FRecord = {3, 4};
    k->FInterface = &Thing;
    // Too large for 32 bits, so a value cut to that width would show.
    k->FInt64 = 9'000'000'000;
    k->FDynArray = {4, 5};
    return k;
}
