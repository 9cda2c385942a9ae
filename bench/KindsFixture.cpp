#include "KindsFixture.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TKindsFixture, BenchKinds)
{
    p.Property("PUnknown", &TKindsFixture::FUnknown);
    p.Property("PInteger", &TKindsFixture::FInteger);
    p.Property("PChar", &TKindsFixture::FChar);
    p.Property("PEnum", &TKindsFixture::FEnum);
    p.Property("PFloat", &TKindsFixture::FFloat);
    p.Property("PShort", &TKindsFixture::FShort);
    p.Property("PSet", &TKindsFixture::FSet);
    p.Property("PObject", &TKindsFixture::FObject);
    p.Property("PEvent", &TKindsFixture::FEvent);
    p.Property("PWChar", &TKindsFixture::FWChar);
    p.Property("PLString", &TKindsFixture::FLString);
    p.Property("PWString", &TKindsFixture::FWString);
    p.Property("PVariant", &TKindsFixture::FVariant);
    p.Property("PArray", &TKindsFixture::FArray);
    p.Property("PRecord", &TKindsFixture::FRecord);
    p.Property("PInterface", &TKindsFixture::FInterface);
    p.Property("PInt64", &TKindsFixture::FInt64);
    p.Property("PDynArray", &TKindsFixture::FDynArray);
}

IMPLEMENT_CLASS(TKindsOwner, BenchKinds) { p.Method<&TKindsOwner::ThingHappened>("ThingHappened"); }

TKindsFixture::TKindsFixture(TComponent* AOwner) : TComponent(AOwner)
{
    SetName("Kinds1");
    FSet << shLight << shDark;
    FObject = AOwner;
    if (auto* owner = dynamic_cast<TKindsOwner*>(AOwner)) FEvent = MakeClosure<&TKindsOwner::ThingHappened>(owner);
    FInterface = &FThing;
}
