// The accessor codes of a TPropInfo tell how the property is really read and
// written: a field by its offset in the object, a virtual method by its slot
// in the virtual table, any other method by a code of its own.
#include "ClassBuilder.h"
#include "SysUtils.h"
#include "TypInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TGauge : public TObject {
    DECLARE_CLASS(TGauge, TObject)
public:
    int FLevel = 3;
    double FScale = 1.5;
    AnsiString FLabel = "gauge";
    char FUnit = 'V';
    int LastIndex = 0;
    int LastValue = 0;

    // Declared in this order: their virtual-table slots follow each other.
    virtual int Low() const { return 10; }
    virtual int Mid() const { return 20; }
    virtual int High() const { return 30; }
    virtual void SetBoosted(int v) { FLevel = v + 1000; }

    int Plain() const { return FLevel * 7; }
    void SetPlain(int v) { FLevel = v; }
    int Reading(int index) const { return index * 100; }
    void SetReading(int index, int v)
    {
        LastIndex = index;
        LastValue = v;
    }
};

IMPLEMENT_CLASS(TGauge, AccessorCodesTest)
{
    p.Property("Level", &TGauge::FLevel);
    p.Property("Scale", &TGauge::FScale, nullptr);
    p.Property("Label", &TGauge::FLabel).Stored(false);
    p.Property("Unit", &TGauge::FUnit).Default('V');
    p.Property("Low", &TGauge::Low);
    p.Property("Mid", &TGauge::Mid);
    p.Property("High", &TGauge::High);
    p.Property("Plain", &TGauge::Plain, &TGauge::SetPlain);
    p.Property("Boosted", &TGauge::Plain, &TGauge::SetBoosted);
    p.Property("Reading3", &TGauge::Reading, &TGauge::SetReading).Index(3);
    p.Property("Reading7", &TGauge::Reading, &TGauge::SetReading).Index(7).Default(-2);
}

class TBigGauge : public TGauge {
    DECLARE_CLASS(TBigGauge, TGauge)
public:
    int Mid() const override { return 21; }
    virtual int Peak() const { return 40; }
};

IMPLEMENT_CLASS(TBigGauge, AccessorCodesTest)
{
    p.Property("Mid", &TBigGauge::Mid);
    p.Property("Peak", &TBigGauge::Peak);
}

// Classes whose TObject part is not at their start: an interface and a
// struct with data of its own come first.
class IProbe {
public:
    virtual int Probe() const = 0;

protected:
    ~IProbe() = default;
};

struct TTrailer {
    int FMark = 77;
};

class TMixedGauge : public TTrailer, public IProbe, public TGauge {
    DECLARE_CLASS(TMixedGauge, TGauge)
public:
    int Probe() const override { return 50; }
    int Mid() const override { return 22; }
    virtual int Own() const { return 60; }
    int FReading = 9;
    TGauge* FPartner = nullptr;
};

IMPLEMENT_CLASS(TMixedGauge, AccessorCodesTest)
{
    p.Property("Reading", &TMixedGauge::FReading);
    p.Property("Level", &TMixedGauge::FLevel);  // a field of the TObject part's own class
    p.Property("Mark", &TMixedGauge::FMark);    // a field before the TObject part
    p.Property("Mid", &TGauge::Mid);            // its slot in the TObject part's table
    p.Property("MidHere", &TMixedGauge::Mid);   // the same override, by its slot in the first base's table
    p.Property("Own", &TMixedGauge::Own);       // a new virtual, in the first base's table
    p.Property("Probe", &TMixedGauge::Probe);
    p.Field("Partner", &TMixedGauge::FPartner);
}

constexpr std::uint32_t TopByte(std::uint32_t code) { return code >> 24; }
constexpr std::uint32_t Low24(std::uint32_t code) { return code & 0xFFFFFFu; }

PPropInfo Prop(TClass cls, const char* name)
{
    const PPropInfo p = GetPropInfo(cls, name);
    EXPECT_NE(p, nullptr) << name;
    return p;
}

std::uint32_t OffsetIn(const TObject& o, const void* member)
{
    return std::uint32_t(static_cast<const char*>(member) - reinterpret_cast<const char*>(&o));
}

// The entry of o's virtual table at the byte offset a code names. Under the
// Itanium C++ ABI the object starts with its virtual-table pointer and an
// entry is a function taking the object as its first argument.
template <class Fn> Fn VirtualSlot(const TObject& o, std::uint32_t code)
{
    void* const* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(&o), sizeof table);
    return reinterpret_cast<Fn>(table[Low24(code) / sizeof(void*)]);
}

} // namespace

TEST(AccessorCodes, AFieldIsItsByteOffsetInTheObject)
{
    const TGauge g;
    struct Row {
        const char* prop;
        const void* field;
        bool writable;
    };
    const Row rows[] = {
        {"Level", &g.FLevel, true},
        {"Scale", &g.FScale, false},
        {"Label", &g.FLabel, true},
        {"Unit", &g.FUnit, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.prop);
        const PPropInfo p = Prop(g.ClassType(), r.prop);
        const std::uint32_t expected = 0xFF000000u | OffsetIn(g, r.field);
        EXPECT_EQ(p->GetProc, expected);
        EXPECT_EQ(p->SetProc, r.writable ? expected : 0u);
    }
}

TEST(AccessorCodes, AVirtualMethodIsItsSlotInTheVirtualTable)
{
    const PPropInfo low = Prop(__classid<TGauge>(), "Low");
    const PPropInfo mid = Prop(__classid<TGauge>(), "Mid");
    const PPropInfo high = Prop(__classid<TGauge>(), "High");
    const PPropInfo boosted = Prop(__classid<TGauge>(), "Boosted");
    for (const std::uint32_t code : {low->GetProc, mid->GetProc, high->GetProc, boosted->SetProc})
        EXPECT_EQ(TopByte(code), 0xFEu) << std::hex << code;

    // Slots of virtuals declared one after another lie 8 bytes apart; an
    // override keeps its slot, a descendant's new virtual comes after all.
    EXPECT_EQ(Low24(mid->GetProc) - Low24(low->GetProc), 8u);
    EXPECT_EQ(Low24(high->GetProc) - Low24(mid->GetProc), 8u);
    EXPECT_EQ(Low24(boosted->SetProc) - Low24(high->GetProc), 8u);
    EXPECT_EQ(Prop(__classid<TBigGauge>(), "Mid")->GetProc, mid->GetProc);
    EXPECT_EQ(Low24(Prop(__classid<TBigGauge>(), "Peak")->GetProc), Low24(boosted->SetProc) + 8);

    // And the slot really holds the method.
    TGauge g;
    TBigGauge big;
    using Getter = int (*)(const TObject*);
    EXPECT_EQ(VirtualSlot<Getter>(g, low->GetProc)(&g), 10);
    EXPECT_EQ(VirtualSlot<Getter>(g, high->GetProc)(&g), 30);
    EXPECT_EQ(VirtualSlot<Getter>(big, mid->GetProc)(&big), 21);
    EXPECT_EQ(VirtualSlot<Getter>(big, Prop(__classid<TBigGauge>(), "Peak")->GetProc)(&big), 40);
    VirtualSlot<void (*)(TObject*, int)>(g, boosted->SetProc)(&g, 5);
    EXPECT_EQ(g.FLevel, 1005);
}

// Offsets and slots count from the object's address, which is its TObject
// part's, wherever the class's layout puts that part.
TEST(AccessorCodes, TellTheTruthWhenTheRootIsNotTheFirstBase)
{
    TMixedGauge g;
    const TObject& object = g;
    ASSERT_NE(static_cast<const void*>(&object), static_cast<const void*>(&g));  // the layout under test

    for (const auto& [name, field] : {std::pair{"Reading", static_cast<const void*>(&g.FReading)},
                                      std::pair{"Level", static_cast<const void*>(&g.FLevel)}}) {
        SCOPED_TRACE(name);
        const PPropInfo p = Prop(g.ClassType(), name);
        EXPECT_EQ(TopByte(p->GetProc), 0xFFu) << std::hex << p->GetProc;
        EXPECT_EQ(p->GetProc, 0xFF000000u | OffsetIn(object, field));
        EXPECT_EQ(p->SetProc, p->GetProc);
    }
    EXPECT_EQ(g.FieldAddress("Partner"), static_cast<void*>(&g.FPartner));

    // The slot that the object's own table holds at the code's offset.
    using Getter = int (*)(const TObject*);
    const PPropInfo mid = Prop(g.ClassType(), "Mid");
    ASSERT_EQ(TopByte(mid->GetProc), 0xFEu) << std::hex << mid->GetProc;
    EXPECT_EQ(mid->GetProc, Prop(__classid<TGauge>(), "Mid")->GetProc);
    EXPECT_EQ(VirtualSlot<Getter>(object, mid->GetProc)(&object), 22);

    // Neither a byte offset from the object's address nor a slot of its table.
    for (const char* name : {"Mark", "MidHere", "Own", "Probe"}) {
        const std::uint32_t code = Prop(g.ClassType(), name)->GetProc;
        EXPECT_NE(TopByte(code), 0xFFu) << name;
        EXPECT_NE(TopByte(code), 0xFEu) << name;
        EXPECT_NE(code & 0xFFFFFF00u, 0u) << name;
    }
    // And every property is read where it lies.
    EXPECT_EQ(GetOrdProp(&g, "Reading"), 9);
    EXPECT_EQ(GetOrdProp(&g, "Mark"), 77);
    EXPECT_EQ(GetOrdProp(&g, "Own"), 60);
    EXPECT_EQ(GetOrdProp(&g, "MidHere"), 22);
    EXPECT_EQ(GetOrdProp(&g, "Probe"), 50);
}

TEST(AccessorCodes, AnyOtherMethodHasACodeOfItsOwn)
{
    const PPropInfo plain = Prop(__classid<TGauge>(), "Plain");
    const PPropInfo boosted = Prop(__classid<TGauge>(), "Boosted");
    for (const std::uint32_t code : {plain->GetProc, plain->SetProc, boosted->GetProc}) {
        EXPECT_NE(TopByte(code), 0xFFu) << std::hex << code;
        EXPECT_NE(TopByte(code), 0xFEu) << std::hex << code;
        EXPECT_NE(code & 0xFFFFFF00u, 0u) << std::hex << code;
    }
    // A property without a setter cannot be written.
    EXPECT_EQ(Prop(__classid<TGauge>(), "Low")->SetProc, 0u);
    EXPECT_EQ(Prop(__classid<TBigGauge>(), "Peak")->SetProc, 0u);
}

TEST(AccessorCodes, StoredIndexAndDefaultHoldWhatWasDeclared)
{
    struct Row {
        const char* prop;
        std::uint32_t stored;
        std::uint32_t index;
        std::uint32_t defaultValue;
    };
    const Row rows[] = {
        {"Level", 1, 0x80000000u, 0x80000000u},
        {"Label", 0, 0x80000000u, 0x80000000u},
        {"Unit", 1, 0x80000000u, 'V'},
        {"Reading3", 1, 3, 0x80000000u},
        {"Reading7", 1, 7, std::uint32_t(-2)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.prop);
        const PPropInfo p = Prop(__classid<TGauge>(), r.prop);
        EXPECT_EQ(p->StoredProc, r.stored);
        EXPECT_EQ(std::uint32_t(p->Index), r.index);
        EXPECT_EQ(std::uint32_t(p->Default), r.defaultValue);
    }
}

TEST(AccessorCodes, TheThunksCallTheDeclaredAccessors)
{
    TBigGauge g;
    EXPECT_EQ(GetOrdProp(&g, "Low"), 10);
    EXPECT_EQ(GetOrdProp(&g, "Mid"), 21);
    EXPECT_EQ(GetOrdProp(&g, "Plain"), 21);  // FLevel 3 * 7
    SetOrdProp(&g, "Boosted", 5);
    EXPECT_EQ(g.FLevel, 1005);
    SetOrdProp(&g, "Plain", 4);
    EXPECT_EQ(g.FLevel, 4);
}

TEST(AccessorCodes, IndexedAccessorsReceiveTheIndex)
{
    TGauge g;
    EXPECT_EQ(GetOrdProp(&g, "Reading3"), 300);
    EXPECT_EQ(GetOrdProp(&g, "Reading7"), 700);
    SetOrdProp(&g, "Reading7", 5);
    EXPECT_EQ(g.LastIndex, 7);
    EXPECT_EQ(g.LastValue, 5);
    SetOrdProp(&g, "Reading3", 9);
    EXPECT_EQ(g.LastIndex, 3);
    EXPECT_EQ(g.LastValue, 9);
}
