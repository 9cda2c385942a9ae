// The C++ type of a published property decides its type kind and record.
#include "ClassBuilder.h"
#include "SysUtils.h"
#include "TypInfo.h"

#include <gtest/gtest.h>

namespace {
// A fixture class holds fields of many C++ types and publishes them as properties in its
// IMPLEMENT_CLASS body. The tests find the properties by name: one compares the kind and type name
// recorded for each, the others read and write through the typed accessors and compare with the
// fields. The name strings are the only link between fixture and tests, so a mismatch shows up
// when the tests run and not when they compile. An absent name, a property of the wrong kind or an
// unacceptable value is expected to raise EPropertyError.
DECLARE_ENUM(TFruit, frApple, frPear, frPlum)
DECLARE_SET(TFruits, TFruit)
DECLARE_EVENT(TFixtureEvent, TObject* Sender)
DECLARE_INTEGER_TYPE(TFixtureColor, std::int32_t)

struct TPoint2 {
    static constexpr bool IsRecord = true;
    static constexpr const char* TypeName = "TPoint2";
    int X = 0, Y = 0;
};
// Carries no marker members, unlike TPoint2, and is still expected to be a tkRecord, but under the
// general name "record" because it supplies no TypeName.
struct TPlainPair {
    int First = 0, Second = 0;
};
// The marker alone sets this apart from a plain struct, which would be reported as a record.
struct TOpaque {
    static constexpr bool IsUnknownType = true;
};

class IFixture : public IUnknown {
public:
    // COM asks that the out pointer be null whenever the interface is refused.
    HRESULT QueryInterface(const GUID&, void** out) override { *out = nullptr; return E_NOINTERFACE; }
    // The constant results mean nothing is counted: Release never deletes the object, so its
    // lifetime stays with whoever created it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};
} // namespace

class TAllKinds : public TObject {
    DECLARE_CLASS(TAllKinds, TObject)
public:
    TOpaque FUnknown;
    int FInteger = 65;
    char FChar = 'A';
    TFruit FEnum = frPear;
    double FFloat = 1.5;
    ShortString FShort = "short";
    TFruits FSet{frApple, frPlum};
    TAllKinds* FClass = nullptr;
    TFixtureEvent FMethod;
    wchar_t FWChar = L'\x3A9';
    AnsiString FLString = "long";
    WideString FWString = u"wide";
    Variant FVariant = Variant(7);
    std::array<int, 3> FArray{};
    TPoint2 FRecord;
    TPlainPair FPlain;
    IFixture* FInterface = nullptr;
    std::int64_t FInt64 = -5;
    std::vector<int> FDynArray;
    // 0x800000 needs 24 bits, so a reader that kept only 16 of them would return 0.
    TFixtureColor FColor = TFixtureColor(0x800000);
    bool FBool = true;
    void Handler(TObject*) {}
};

IMPLEMENT_CLASS(TAllKinds, TypeKindsTest)
{
    p.Property("PUnknown", &TAllKinds::FUnknown);
    p.Property("PInteger", &TAllKinds::FInteger);
    p.Property("PChar", &TAllKinds::FChar);
    p.Property("PEnum", &TAllKinds::FEnum);
    p.Property("PFloat", &TAllKinds::FFloat);
    p.Property("PShort", &TAllKinds::FShort);
    p.Property("PSet", &TAllKinds::FSet);
    p.Property("PClass", &TAllKinds::FClass);
    p.Property("PMethod", &TAllKinds::FMethod);
    p.Property("PWChar", &TAllKinds::FWChar);
    p.Property("PLString", &TAllKinds::FLString);
    p.Property("PWString", &TAllKinds::FWString);
    p.Property("PVariant", &TAllKinds::FVariant);
    p.Property("PArray", &TAllKinds::FArray);
    p.Property("PRecord", &TAllKinds::FRecord);
    p.Property("PPlain", &TAllKinds::FPlain);
    p.Property("PInterface", &TAllKinds::FInterface);
    p.Property("PInt64", &TAllKinds::FInt64);
    p.Property("PDynArray", &TAllKinds::FDynArray);
    p.Property("PColor", &TAllKinds::FColor);
    p.Property("PBool", &TAllKinds::FBool);
    // Publishing the handler lets MethodName turn the code address held in an event back into the
    // text "Handler".
    p.Method<&TAllKinds::Handler>("Handler");
}

TEST(TypeKinds, EachCppTypeMapsToItsKindAndTypeName)
{
    struct Row {
        const char* prop;
        TTypeKind kind;
        const char* typeName;
    };
    // Some names are not those of the field's own type: an IFixture pointer is reported as
    // "IUnknown", and bool is an enumeration named "Boolean". TFixtureColor keeps its own name
    // while sharing the kind tkInteger with int.
    const Row rows[] = {
        {"PUnknown", tkUnknown, "unknown"},   {"PInteger", tkInteger, "Integer"},
        {"PChar", tkChar, "Char"},            {"PEnum", tkEnumeration, "TFruit"},
        {"PFloat", tkFloat, "Double"},        {"PShort", tkString, "ShortString"},
        {"PSet", tkSet, "TFruits"},           {"PClass", tkClass, "TAllKinds"},
        {"PMethod", tkMethod, "TFixtureEvent"}, {"PWChar", tkWChar, "WideChar"},
        {"PLString", tkLString, "AnsiString"}, {"PWString", tkWString, "WideString"},
        {"PVariant", tkVariant, "Variant"},   {"PArray", tkArray, "array"},
        {"PRecord", tkRecord, "TPoint2"},     {"PPlain", tkRecord, "record"},
        {"PInterface", tkInterface, "IUnknown"},
        {"PInt64", tkInt64, "Int64"},         {"PDynArray", tkDynArray, "dynamic array"},
        {"PColor", tkInteger, "TFixtureColor"}, {"PBool", tkEnumeration, "Boolean"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.prop);
        PPropInfo p = GetPropInfo(TAllKinds::StaticClass(), r.prop);
        // Has to be an ASSERT, since the next lines dereference the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->PropType()->Kind, r.kind);
        EXPECT_EQ(p->PropType()->Name.View(), r.typeName);
    }
}

TEST(TypeKinds, ReadersServeTheirKinds)
{
    TAllKinds o;
    TAllKinds other;
    o.FClass = &other;
    // The closure is bound to the other object and not to the property's owner, so the Data check
    // below can tell the two apart.
    o.FMethod = MakeClosure<&TAllKinds::Handler>(&other);
    EXPECT_EQ(GetOrdProp(&o, "PInteger"), 65);
    EXPECT_EQ(GetOrdProp(&o, "PChar"), 65);
    EXPECT_EQ(GetOrdProp(&o, "PWChar"), 0x3A9);
    EXPECT_EQ(GetOrdProp(&o, "PColor"), 0x800000);
    EXPECT_EQ(GetEnumProp(&o, "PEnum"), "frPear");
    EXPECT_EQ(GetEnumProp(&o, "PBool"), "True");
    // Both 1.5 here and 2.25 in the writers' test are exact in binary, so comparing for equality
    // across double and long double is sound.
    EXPECT_EQ(GetFloatProp(&o, "PFloat"), 1.5L);
    EXPECT_EQ(GetStrProp(&o, "PShort"), "short");
    EXPECT_EQ(GetStrProp(&o, "PLString"), "long");
    EXPECT_EQ(GetStrProp(&o, "PWString"), "wide");
    // The last argument decides only whether the brackets are put round the element names.
    EXPECT_EQ(GetSetProp(&o, "PSet", true), "[frApple,frPlum]");
    EXPECT_EQ(GetSetProp(&o, "PSet", false), "frApple,frPlum");
    EXPECT_EQ(GetObjectProp(&o, "PClass"), &other);
    // The optional class acts as a filter: an object that is not of that class gives null, not an
    // exception.
    EXPECT_EQ(GetObjectProp(&o, "PClass", Exception::StaticClass()), nullptr);
    const TMethod m = GetMethodProp(&o, "PMethod");
    EXPECT_EQ(m.Data, &other);
    EXPECT_EQ(other.MethodName(m.Code), "Handler");
    EXPECT_EQ(GetVariantProp(&o, "PVariant"), Variant(7));
    EXPECT_EQ(GetInt64Prop(&o, "PInt64"), -5);
    EXPECT_THROW(GetOrdProp(&o, "PLString"), EPropertyError);
    EXPECT_THROW(GetStrProp(&o, "PInteger"), EPropertyError);
    EXPECT_THROW(GetOrdProp(&o, "NoSuchProperty"), EPropertyError);
}

TEST(TypeKinds, WritersStoreThroughTheSameRecords)
{
    TAllKinds o;
    SetOrdProp(&o, "PInteger", -1);
    SetEnumProp(&o, "PEnum", "frPlum");
    SetSetProp(&o, "PSet", "[frPear]");
    // The narrow text is taken as UTF-8: the two bytes CE A9 must arrive as the single unit
    // U+03A9.
    SetStrProp(&o, "PWString", "\xCE\xA9");
    SetFloatProp(&o, "PFloat", 2.25L);
    SetInt64Prop(&o, "PInt64", INT64_MIN);
    SetVariantProp(&o, "PVariant", Variant("text"));
    EXPECT_EQ(o.FInteger, -1);
    EXPECT_EQ(o.FEnum, frPlum);
    EXPECT_EQ(o.FSet, TFruits({frPear}));
    EXPECT_EQ(o.FWString, u"\u03A9");
    EXPECT_EQ(o.FFloat, 2.25);
    EXPECT_EQ(o.FInt64, INT64_MIN);
    EXPECT_EQ(o.FVariant, Variant("text"));
    EXPECT_THROW(SetEnumProp(&o, "PEnum", "frBanana"), EPropertyError);
    EXPECT_THROW(SetSetProp(&o, "PSet", "[frBanana]"), EPropertyError);
    // A real object of an unrelated class, so it is the class check that must refuse it and not a
    // null test.
    Exception notAnAllKinds("not a TAllKinds");
    EXPECT_THROW(SetObjectProp(&o, "PClass", &notAnAllKinds), EPropertyError);
}
