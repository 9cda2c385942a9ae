// ProcText's decoding of accessor codes and the nine-line property report.
#include "PList.h"

#include "ClassBuilder.h"
#include "EveryKind.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// The pointer form of the report: 16 upper-case hexadecimal digits.
std::string Hex16(std::uint64_t v)
{
    // Sixteen digits and the terminating null fill the buffer exactly; no 64-bit value needs more
    // than 16 hexadecimal digits, so nothing is cut off.
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(v));
    return text;
}

// Takes the address after any pointer conversion at the call. For an object with several bases the
// result therefore depends on the static type of the pointer passed in.
std::uint64_t AddressOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Two integer fields with opposite declarations: FCount is published with the barest property,
// FLevel with index, default and storage set, so the two reports below cover both ends.
class TReportFixture : public TObject {
    DECLARE_CLASS(TReportFixture, TObject)
public:
    int FCount = 0;
    int FLevel = 0;
};

IMPLEMENT_CLASS(TReportFixture, PropInfoReportTest)
{
    // The null setter becomes a zero accessor code, which the report prints as "Not availible".
    // Index and default are left unset here, so the report shows their placeholder, the smallest
    // 32-bit integer.
    p.Property("Count", &TReportFixture::FCount, nullptr);  // read-only field
    // Stored(false) also ends up as a zero code, so StoredProc reads "Not availible" for Level,
    // while Count, with no such call, reads "Stored Default".
    p.Property("Level", &TReportFixture::FLevel).Index(3).Default(7).Stored(false);
}

// A package's class may list an interface before its TObject descendant.
class IReportProbe {
public:
    virtual void Probe() = 0;

protected:
    // Protected and non-virtual: nobody can delete an object through the interface pointer, so the
    // class needs no virtual destructor of its own.
    ~IReportProbe() = default;
};

// With the interface listed first, the TObject part does not begin where the whole object begins.
// Offsets measured from the start of TLateRoot would miss the fields when added to a TObject
// pointer.
class TLateRoot : public IReportProbe, public TReportFixture {
    DECLARE_CLASS(TLateRoot, TReportFixture)
public:
    void Probe() override {}
    int FExtra = 0;
};

IMPLEMENT_CLASS(TLateRoot, PropInfoReportTest) { p.Property("Extra", &TLateRoot::FExtra); }

} // namespace

TEST(ProcText, DecodesEveryForm)
{
    const TReportFixture obj;
    const std::uint64_t base = AddressOf(&obj);
    const struct {
        // The top byte selects the form: FF is a field offset, FE a virtual offset, and other
        // values a static address, each using the low 24 bits. Codes up to FF are tested first and
        // as a whole: 0x01000000 has empty low bits, yet it reads as Static zero and not as "Not
        // availible". Offsets are unsigned, so 0xFFFFFFFF means base plus 0xFFFFFF, not base minus
        // one.
        std::uint32_t code;
        std::string text;
    } cases[] = {
        {0x00000000u, "Not availible"},
        {0x00000001u, "Stored Default"},
        {0x000000FFu, "Stored Default"},
        {0xFF000000u, "Field, " + Hex16(base)},
        {0xFF000010u, "Field, " + Hex16(base + 16)},
        {0xFFFFFFFFu, "Field, " + Hex16(base + 0xFFFFFF)},
        {0xFE000008u, "Virtual, " + Hex16(base + 8)},
        {0xFE123456u, "Virtual, " + Hex16(base + 0x123456)},
        {0x00000100u, "Static, 0000000000000100"},
        {0x00ABCDEFu, "Static, 0000000000ABCDEF"},
        {0x01000000u, "Static, 0000000000000000"},
        {0x7F000001u, "Static, 0000000000000001"},
        {0xAB123456u, "Static, 0000000000123456"},
        {0xFD00ABCDu, "Static, 000000000000ABCD"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcText(c.code, &obj), c.text) << std::hex << c.code;
}

TEST(PropInfoReport, NineLinesForPublishedFields)
{
    const TReportFixture obj;
    const std::string address = Hex16(AddressOf(&obj));
    const std::string count = Hex16(AddressOf(&obj.FCount));
    const std::string level = Hex16(AddressOf(&obj.FLevel));

    // The unset index 80000000 is widened with zeros to 16 digits, not sign-extended, while the
    // same bit pattern in Default is printed as a signed decimal number.
    EXPECT_EQ(PropInfoReport(GetPropInfo(&obj, "Count"), &obj),
              "\tKind = \t\tInteger\n"
              "\tName = \t\tCount\n"
              "\tGetProc = \tField, " + count + "\n"
              "\tSetProc = \tNot availible\n"
              "\tStoredProc = \tStored Default\n"
              "\tIndex = \t\t0000000080000000\n"
              "\tDefault = \t\t-2147483648\n"
              "\tNameIndex = \t0000000000000000\n"
              "\tObject's Address = \t" + address + "\n");

    EXPECT_EQ(PropInfoReport(GetPropInfo(&obj, "Level"), &obj),
              "\tKind = \t\tInteger\n"
              "\tName = \t\tLevel\n"
              "\tGetProc = \tField, " + level + "\n"
              "\tSetProc = \tField, " + level + "\n"
              "\tStoredProc = \tNot availible\n"
              "\tIndex = \t\t0000000000000003\n"
              "\tDefault = \t\t7\n"
              "\tNameIndex = \t0000000000000001\n"
              "\tObject's Address = \t" + address + "\n");
}

TEST(PropInfoReport, AFieldIsWhereItLiesWhateverTheLayout)
{
    TLateRoot obj;
    // The conversion to TObject moves the pointer past the interface part. Both the property
    // lookup and the report must get this adjusted pointer, because it is the base to which field
    // offsets are added.
    const TObject* object = &obj;
    // Extra is declared in the late class itself and Count is inherited, so an offset that is
    // right for only one of the two levels fails here.
    for (const auto& [name, field] : {std::pair{"Extra", static_cast<const void*>(&obj.FExtra)},
                                      std::pair{"Count", static_cast<const void*>(&obj.FCount)}}) {
        const std::string report = PropInfoReport(GetPropInfo(object, name), object);
        EXPECT_NE(report.find("\tGetProc = \tField, " + Hex16(AddressOf(field)) + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find("\tObject's Address = \t" + Hex16(AddressOf(object)) + "\n"), std::string::npos);
    }
}

// The shared fixtures declare their fields in a base of their own; the
// accessor codes still lead from the object's address to each field.
template <class T> void ExpectFieldsReached(const T& obj)
{
    // Binding to the base lets the compiler work out the true field addresses, independently of
    // the accessor codes being checked.
    const TEveryKindFields& f = obj;
    const std::pair<const char*, const void*> fields[] = {
        {"PUnknown", &f.FUnknown}, {"PInteger", &f.FInteger},     {"PChar", &f.FChar},       {"PEnum", &f.FEnum},
        {"PFloat", &f.FFloat},     {"PShort", &f.FShort},         {"PSet", &f.FSet},         {"PObject", &f.FObject},
        {"PEvent", &f.FEvent},     {"PWChar", &f.FWChar},         {"PLString", &f.FLString}, {"PWString", &f.FWString},
        {"PVariant", &f.FVariant}, {"PArray", &f.FArray},         {"PRecord", &f.FRecord},   {"PInterface", &f.FInterface},
        {"PInt64", &f.FInt64},     {"PDynArray", &f.FDynArray},
    };
    const TCPropInfoList list(&obj, tkAny);
    for (const auto& [name, field] : fields) {
        const PPropInfo p = list.FindByName(name);
        // A fatal assertion leaves only this helper, so a missing property ends the check of one
        // fixture and the caller still goes on to the next.
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(ProcText(p->GetProc, &obj), "Field, " + Hex16(AddressOf(field))) << name;
        EXPECT_EQ(ProcText(p->SetProc, &obj), "Field, " + Hex16(AddressOf(field))) << name;
    }
}

TEST(ProcText, TheSharedFixturesFieldsAreReachedWhereTheyLie)
{
    ExpectFieldsReached(TKindsObject());
    ExpectFieldsReached(TKindsComponent(nullptr));
}

TEST(PropInfoReport, NumbersOfAHandBuiltRecord)
{
    TTypeInfo type;
    // 42 lies past the named kinds, so the report has to fall back to "Unknown" for it.
    type.Kind = TTypeKind(42);
    type.Name = "TStrange";
    // TypeInfoRef is a pointer to a pointer, so the inner pointer needs a named variable that
    // lives as long as the record.
    const PTypeInfo typeRef = &type;
    TPropInfo prop;
    prop.TypeInfoRef = &typeRef;
    prop.Name = "Strange";
    prop.GetProc = 0xFE000010u;
    prop.SetProc = 0xAB123456u;
    prop.StoredProc = 0x00000100u;
    // Index and NameIndex appear as 32-bit patterns, so -1 gives FFFFFFFF and -2 gives FFFFFFFE
    // behind eight zeros. Default holds the same -1 but keeps its sign in the text.
    prop.Index = -1;
    prop.Default = -1;
    prop.NameIndex = -2;
    const TReportFixture obj;

    EXPECT_EQ(PropInfoReport(&prop, &obj),
              "\tKind = \t\tUnknown\n"
              "\tName = \t\tStrange\n"
              "\tGetProc = \tVirtual, " + Hex16(AddressOf(&obj) + 16) + "\n"
              "\tSetProc = \tStatic, 0000000000123456\n"
              "\tStoredProc = \tStatic, 0000000000000100\n"
              "\tIndex = \t\t00000000FFFFFFFF\n"
              "\tDefault = \t\t-1\n"
              "\tNameIndex = \t00000000FFFFFFFE\n"
              "\tObject's Address = \t" + Hex16(AddressOf(&obj)) + "\n");
}
