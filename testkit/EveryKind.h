// A published property of each of the eighteen type kinds, for the tests and
// the benchmarks that walk every kind: one set of fields and one table that
// publishes them, carried by a plain object (no Name, no Tag) and by a
// component (one that can be owned and shown in the ownership tree).
#pragma once

#include "ClassBuilder.h"
#include "Classes.h"
#include "Unknwn.h"
#include "Variants.h"

#include <array>
#include <cstdint>
#include <vector>

DECLARE_ENUM(TKindsFlavour, kfSweet, kfSour, kfBitter)
DECLARE_SET(TKindsFlavours, TKindsFlavour)
DECLARE_EVENT(TKindsEvent, TObject* Sender)

struct TKindsSpot {
    static constexpr bool IsRecord = true;
    static constexpr const char* TypeName = "TKindsSpot";
    int X = 0;
    int Y = 0;
};

struct TKindsMystery {
    static constexpr bool IsUnknownType = true;
};

// An interface that counts nothing: the fixtures only hold it.
class IKindsThing : public IUnknown {
public:
    HRESULT QueryInterface(const GUID&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

// The fields, in the order of the kinds, at empty values (the array and the
// dynamic array hold a few elements, which ValueText does not show).
struct TEveryKindFields {
    TKindsMystery FUnknown;
    int FInteger = 0;
    char FChar = 0;
    TKindsFlavour FEnum = kfSweet;
    double FFloat = 0;
    ShortString FShort;
    TKindsFlavours FSet;
    TObject* FObject = nullptr;
    TKindsEvent FEvent;
    wchar_t FWChar = 0;
    AnsiString FLString;
    WideString FWString;
    Variant FVariant;
    std::array<int, 2> FArray{1, 2};
    TKindsSpot FRecord;
    IKindsThing* FInterface = nullptr;
    std::int64_t FInt64 = 0;
    std::vector<int> FDynArray{3};
};

// Publishes the fields of T (a class deriving from TEveryKindFields) as
// PUnknown, PInteger, PChar, PEnum, PFloat, PShort, PSet, PObject, PEvent,
// PWChar, PLString, PWString, PVariant, PArray, PRecord, PInterface, PInt64
// and PDynArray: the kind ordinals 0 to 17 in this order.
// The field as a member of T, so that its accessor code carries its offset
// in T rather than in the base that declares it.
template <class T, class V> V T::*FieldOf(V TEveryKindFields::*field) { return field; }

template <class T> void PublishEveryKind(TClassBuilder<T>& p)
{
    p.Property("PUnknown", FieldOf<T>(&TEveryKindFields::FUnknown));
    p.Property("PInteger", FieldOf<T>(&TEveryKindFields::FInteger));
    p.Property("PChar", FieldOf<T>(&TEveryKindFields::FChar));
    p.Property("PEnum", FieldOf<T>(&TEveryKindFields::FEnum));
    p.Property("PFloat", FieldOf<T>(&TEveryKindFields::FFloat));
    p.Property("PShort", FieldOf<T>(&TEveryKindFields::FShort));
    p.Property("PSet", FieldOf<T>(&TEveryKindFields::FSet));
    p.Property("PObject", FieldOf<T>(&TEveryKindFields::FObject));
    p.Property("PEvent", FieldOf<T>(&TEveryKindFields::FEvent));
    p.Property("PWChar", FieldOf<T>(&TEveryKindFields::FWChar));
    p.Property("PLString", FieldOf<T>(&TEveryKindFields::FLString));
    p.Property("PWString", FieldOf<T>(&TEveryKindFields::FWString));
    p.Property("PVariant", FieldOf<T>(&TEveryKindFields::FVariant));
    p.Property("PArray", FieldOf<T>(&TEveryKindFields::FArray));
    p.Property("PRecord", FieldOf<T>(&TEveryKindFields::FRecord));
    p.Property("PInterface", FieldOf<T>(&TEveryKindFields::FInterface));
    p.Property("PInt64", FieldOf<T>(&TEveryKindFields::FInt64));
    p.Property("PDynArray", FieldOf<T>(&TEveryKindFields::FDynArray));
}

// The eighteen properties on a plain object: nothing else is published.
class TKindsObject : public TObject, public TEveryKindFields {
    DECLARE_CLASS(TKindsObject, TObject)
};

// The eighteen properties besides the Name and Tag of every component.
class TKindsComponent : public TComponent, public TEveryKindFields {
    DECLARE_CLASS(TKindsComponent, TComponent)
public:
    using TComponent::TComponent;
};
