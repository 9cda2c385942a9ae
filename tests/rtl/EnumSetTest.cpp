// Names of enumeration values and the text form of sets.
#include "SysUtils.h"
#include "TypInfo.h"

#include <gtest/gtest.h>

namespace {
// The values count from 0, so the elements are 0 to 2 and a set of them fits in three bits. The
// limits and the subset loop below depend on there being exactly three.
DECLARE_ENUM(TSeason, seSpring, seSummer, seAutumn)
DECLARE_SET(TSeasons, TSeason)
} // namespace

TEST(EnumSet, EnumNamesAndValues)
{
    const PTypeInfo season = TypeInfo<TSeason>();
    // bool is described like an enumeration, with the names "False" and "True" for 0 and 1.
    const PTypeInfo boolean = TypeInfo<bool>();
    struct Row {
        PTypeInfo type;
        int value;
        const char* name;
    };
    const Row rows[] = {
        {season, 0, "seSpring"}, {season, 2, "seAutumn"}, {boolean, 0, "False"}, {boolean, 1, "True"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(GetEnumName(r.type, r.value), r.name);
        EXPECT_EQ(GetEnumValue(r.type, r.name), r.value);
        // Names are matched without regard to case: "SEAUTUMN" gives 2 just as "seAutumn" does.
        EXPECT_EQ(GetEnumValue(r.type, UpperCase(r.name)), r.value);
    }
    EXPECT_EQ(GetTypeData(season)->MinValue, 0);
    EXPECT_EQ(GetTypeData(season)->MaxValue, 2);
    // One below and one above the range of 0 to 2: the name is empty and nothing is thrown. The
    // other way round, an unknown or empty name gives -1, which is no element's value.
    EXPECT_EQ(GetEnumName(season, -1), "");
    EXPECT_EQ(GetEnumName(season, 3), "");
    EXPECT_EQ(GetEnumName(boolean, 2), "");
    EXPECT_EQ(GetEnumValue(season, "seWinter"), -1);
    EXPECT_EQ(GetEnumValue(season, ""), -1);
}

TEST(EnumSet, SetToStringWithAndWithoutBrackets)
{
    const PTypeInfo seasons = TypeInfo<TSeasons>();
    EXPECT_EQ(seasons->Kind, tkSet);
    // CompType leads to the element type through a pointer to its record, hence the dereference.
    EXPECT_EQ(*GetTypeData(seasons)->CompType, TypeInfo<TSeason>());
    struct Row {
        TSeasons value;
        const char* bare;
        const char* bracketed;
    };
    // The third row lists its elements backwards. A set keeps only bits, here 5, so the text
    // follows the order of declaration: "seSpring,seAutumn".
    const Row rows[] = {
        {{}, "", "[]"},
        {{seSummer}, "seSummer", "[seSummer]"},
        {{seAutumn, seSpring}, "seSpring,seAutumn", "[seSpring,seAutumn]"},
        {{seSpring, seSummer, seAutumn}, "seSpring,seSummer,seAutumn", "[seSpring,seSummer,seAutumn]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bracketed);
        EXPECT_EQ(SetToString(seasons, r.value.Bits(), false), r.bare);
        EXPECT_EQ(SetToString(seasons, r.value.Bits(), true), r.bracketed);
    }
}

TEST(EnumSet, StringToSetReadsBothFormsAndEverySubsetRoundTrips)
{
    const PTypeInfo seasons = TypeInfo<TSeasons>();
    // Blanks around brackets, names and the comma are skipped, and neither case nor order matters.
    EXPECT_EQ(StringToSet(seasons, " [ seAutumn , sespring ] "), TSeasons({seSpring, seAutumn}).Bits());
    EXPECT_EQ(StringToSet(seasons, "seSummer"), TSeasons({seSummer}).Bits());
    EXPECT_EQ(StringToSet(seasons, "[]"), 0u);
    EXPECT_EQ(StringToSet(seasons, ""), 0u);
    // Three elements make 2 to the power of 3, or 8, subsets, so the masks 0 to 7 cover each one.
    // Mask 0 goes through both empty forms, "[]" and "".
    for (std::uint32_t bits = 0; bits < 8; ++bits) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(StringToSet(seasons, SetToString(seasons, bits, true)), bits);
        EXPECT_EQ(StringToSet(seasons, SetToString(seasons, bits, false)), bits);
    }
}

TEST(EnumSet, StringToSetNamesAnUnknownElement)
{
    try {
        // The first element is good and the second is not, so the message must name the one that
        // failed.
        StringToSet(TypeInfo<TSeasons>(), "[seSpring,seWinter]");
        FAIL() << "an unknown element was accepted";
    } catch (const EPropertyError& e) {
        EXPECT_NE(e.Message().find("seWinter"), AnsiString::npos) << e.Message();
    }
}
