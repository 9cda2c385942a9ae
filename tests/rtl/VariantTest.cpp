// Variants and their conversion to the string variant type.
#include "SysUtils.h"
#include "Variants.h"

#include <gtest/gtest.h>

// Converts variants through VarCast, VarAsType and AsString and compares the results with expected
// values. The string tests also check the type code, and start from a destination holding a
// number, so that a cast which did nothing, or a failed one which wrote something, would show.
// Conversions with no meaningful result are expected to raise EVariantError.
TEST(Variant, VarCastToStringGivesTheUsualTexts)
{
    EXPECT_EQ(varString, 256);
    struct Row {
        const char* what;
        Variant value;
        TVarType type;
        const char* text;
    };
    // Doubles come out with at most 15 significant digits and no trailing zeros: a third ends
    // after fifteen 3s, while 0.1 stays "0.1". A null character pointer makes an empty string
    // variant, not a Null one.
    const Row rows[] = {
        {"empty", Variant(), varEmpty, ""},
        {"integer", Variant(42), varInteger, "42"},
        {"negative integer", Variant(-7), varInteger, "-7"},
        {"int64", Variant(INT64_MIN), varInt64, "-9223372036854775808"},
        {"double", Variant(1.5), varDouble, "1.5"},
        {"double 0.1", Variant(0.1), varDouble, "0.1"},
        {"double thirds", Variant(1.0 / 3), varDouble, "0.333333333333333"},
        {"large double", Variant(1e20), varDouble, "1e+20"},
        {"true", Variant(true), varBoolean, "True"},
        {"false", Variant(false), varBoolean, "False"},
        {"string", Variant("text"), varString, "text"},
        {"empty string", Variant(AnsiString()), varString, ""},
        {"null text", Variant(static_cast<const char*>(nullptr)), varString, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(VarType(r.value), r.type);
        Variant dest(99);
        VarCast(dest, r.value, varString);
        EXPECT_EQ(VarType(dest), varString);
        EXPECT_EQ(dest, Variant(r.text));
        EXPECT_EQ(dest.AsString(), r.text);
    }
}

TEST(Variant, NullAndArraysHaveNoStringForm)
{
    const Variant null = Variant::Null();
    const Variant array(Variant::TArray{Variant(1), Variant("two")});
    EXPECT_EQ(VarType(null), varNull);
    // Tested as a bit, so the check holds whatever else the type code carries.
    EXPECT_NE(VarType(array) & varArray, 0);
    for (const Variant* v : {&null, &array}) {
        Variant dest(5);
        EXPECT_THROW(VarCast(dest, *v, varString), EVariantError);
        EXPECT_EQ(dest, Variant(5));  // left as it was
        EXPECT_THROW(v->AsString(), EVariantError);
    }
}

TEST(Variant, VarCastBetweenNumbersAndText)
{
    struct Row {
        const char* what;
        Variant value;
        TVarType to;
        Variant want;
    };
    // Any Boolean cast must look for nonzero and not for 1, as the row with 3 shows. An empty
    // variant counts as 0, whereas Null is refused below.
    const Row rows[] = {
        {"text to integer", Variant("12"), varInteger, Variant(12)},
        {"text to double", Variant("2.5"), varDouble, Variant(2.5)},
        {"integer to int64", Variant(7), varInt64, Variant(std::int64_t(7))},
        {"integer to boolean", Variant(3), varBoolean, Variant(true)},
        {"empty to integer", Variant(), varInteger, Variant(0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(VarAsType(r.value, r.to), r.want);
    }
    EXPECT_THROW(VarAsType(Variant("twelve"), varInteger), EVariantError);
    EXPECT_THROW(VarAsType(Variant::Null(), varDouble), EVariantError);
}
