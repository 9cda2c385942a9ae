// Format: the printf-style conversions the library's users rely on.
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace {

// Compares what Format returns with the expected text, one labelled row at a time. Each test
// builds a list of cases and hands it to Check; the Format calls run while that list is being
// built, so an exception from one of them ends the test before a single row is compared.
// Conversions that must fail are therefore kept apart, under EXPECT_THROW. Hex16 supplies the
// expected text for real addresses, which are not known beforehand.
AnsiString Hex16(std::uintptr_t v)
{
    char text[32];
    // The ll length needs an argument of exactly unsigned long long, hence the cast. Zeros fill up
    // to sixteen digits, so 5 becomes 0000000000000005; with the closing NUL that takes 17 of the
    // 32 bytes.
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(v));
    return text;
}

// Both texts are finished strings by the time a case exists; what only labels the row in a failure
// message.
struct Case {
    const char* what;
    AnsiString got;
    AnsiString want;
};

void Check(std::initializer_list<Case> cases)
{
    // EXPECT_EQ does not stop the loop, so one run reports every row that differs.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace

TEST(Format, IntegersInDecimalAndHexadecimal)
{
    // The width comes from the argument, not from the letter: -1 as an int gives eight F digits
    // under %X, while 1 << 40 passed to %d prints in full as 1099511627776. %Li likewise takes a
    // 32-bit -5.
    Check({
        {"65", Format("%d (0x%X)", 65, 65), "65 (0x41)"},
        {"-1", Format("%d (0x%X)", -1, -1), "-1 (0xFFFFFFFF)"},
        {"0", Format("%d (0x%X)", 0, 0), "0 (0x0)"},
        {"INT_MIN", Format("%d (0x%X)", INT_MIN, INT_MIN), "-2147483648 (0x80000000)"},
        {"char code", Format("%d", char('A')), "65"},
        {"lower hex", Format("%x", 255), "ff"},
        {"unsigned", Format("%u", -1), "4294967295"},
        {"Li -5", Format("%Li", std::int64_t(-5)), "-5"},
        {"Li INT64_MIN", Format("%Li", INT64_MIN), "-9223372036854775808"},
        {"Li INT64_MAX", Format("%Li", INT64_MAX), "9223372036854775807"},
        {"Li of a 32-bit value", Format("%Li", -5), "-5"},
        {"d of a 64-bit value", Format("%d", std::int64_t(1) << 40), "1099511627776"},
    });
}

TEST(Format, FloatingPoint)
{
    // %g keeps six significant digits, so 123456 prints whole but 1234567 is rounded to
    // 1.23457e+06. It changes to an exponent once that falls below -4: 0.0001 stays as it is and
    // 0.00001 becomes 1e-05.
    Check({
        {"1.5", Format("%g", 1.5), "1.5"},
        {"1234567", Format("%g", 1234567.0), "1.23457e+06"},
        {"123456", Format("%g", 123456.0), "123456"},
        {"0.0001", Format("%g", 0.0001), "0.0001"},
        {"0.00001", Format("%g", 0.00001), "1e-05"},
        {"long double", Format("%g", 2.5L), "2.5"},
        {"float", Format("%g", 0.25f), "0.25"},
        {"fixed", Format("%.2f", 3.14159), "3.14"},
        {"15 digits", Format("%.15g", 0.1), "0.1"},
    });
}

TEST(Format, Strings)
{
    const AnsiString ansi = "ansi";
    const ShortString shortText = "short";
    // Texts holding NUL are built with an explicit length, since a plain literal would end at the
    // first NUL. Width and precision count such bytes like others: "a\0" in %4s gets two spaces in
    // front, which makes six bytes with the brackets, and %.2s keeps "\0a" of "\0ab".
    Check({
        {"AnsiString", Format("<%s>", ansi), "<ansi>"},
        {"ShortString", Format("<%s>", shortText), "<short>"},
        {"const char*", Format("<%s>", "plain"), "<plain>"},
        {"null const char*", Format("<%s>", static_cast<const char*>(nullptr)), "<>"},
        {"character", Format("%s%c", 'a', 'b'), "ab"},
        {"several", Format("%s::%s", shortText, ansi), "short::ansi"},
        {"UTF-8 kept", Format("%s", "\xCE\xA9"), "\xCE\xA9"},
        {"invalid UTF-8 kept byte for byte", Format("<%s>", "a\xFF\xC3z"), "<a\xFF\xC3z>"},
        {"NUL bytes kept", Format("<%s>", AnsiString("a\0b\0", 4)), AnsiString("<a\0b\0>", 6)},
        {"NUL bytes padded to width", Format("[%4s]", AnsiString("a\0", 2)), AnsiString("[  a\0]", 6)},
        {"NUL bytes cut by precision", Format("[%.2s]", AnsiString("\0ab", 3)), AnsiString("[\0a]", 4)},
        {"a megabyte", Format("<%s>", AnsiString(1 << 20, 'm')), "<" + AnsiString(1 << 20, 'm') + ">"},
    });
}

TEST(Format, PointersAreSixteenUpperCaseDigits)
{
    int target = 0;
    const char bytes[32] = {};
    // %p also takes integers. A 32-bit -1 is filled with zeros on the left, giving
    // 00000000FFFFFFFF, and a 16-bit -1 is first widened to 32 bits, so it gives the same. A char
    // pointer prints its address here, not the text it points to.
    Check({
        {"pointer", Format("%p", static_cast<const void*>(&target)), Hex16(reinterpret_cast<std::uintptr_t>(&target))},
        {"null pointer", Format("%p", static_cast<const void*>(nullptr)), "0000000000000000"},
        {"byte pointer", Format("%p", bytes + 16), Hex16(reinterpret_cast<std::uintptr_t>(bytes + 16))},
        {"0x80000000", Format("%p", std::uint32_t(0x80000000u)), "0000000080000000"},
        {"int32 -1", Format("%p", std::int32_t(-1)), "00000000FFFFFFFF"},
        {"int16 -1 sign-extended to 32 bits", Format("%p", std::int16_t(-1)), "00000000FFFFFFFF"},
        {"int32 5", Format("%p", 5), "0000000000000005"},
        {"64-bit", Format("%p", std::uint64_t(0xFEDCBA9876543210u)), "FEDCBA9876543210"},
    });
}

TEST(Format, PercentWidthAndFlags)
{
    // The sign counts towards the width and stands before the zeros: -42 under %05d has three
    // characters and gets two zeros, giving -0042.
    Check({
        {"percent", Format("100%%"), "100%"},
        {"percent between", Format("%d%%%d", 1, 2), "1%2"},
        {"width", Format("[%5d]", 42), "[   42]"},
        {"left", Format("[%-5d]", 42), "[42   ]"},
        {"zeros", Format("[%05d]", -42), "[-0042]"},
        {"plus", Format("[%+d]", 42), "[+42]"},
        {"hex width", Format("[%08X]", 0xBEEF), "[0000BEEF]"},
        {"string width", Format("[%6s|%-6s]", "ab", "cd"), "[    ab|cd    ]"},
        {"string precision", Format("[%.3s]", "abcdef"), "[abc]"},
        {"no conversions", Format("plain text"), "plain text"},
    });
}

TEST(Format, AMissingOrUnfittingArgumentIsAConvertError)
{
    // No argument is converted to suit the letter: the text "1.5" does not pass for %g, nor the
    // number 5 for %s.
    EXPECT_THROW(Format("%d"), EConvertError);
    EXPECT_THROW(Format("%d and %d", 1), EConvertError);
    EXPECT_THROW(Format("%s"), EConvertError);
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%X", 1.5), EConvertError);
    EXPECT_THROW(Format("%s", 5), EConvertError);
    EXPECT_THROW(Format("%g", "1.5"), EConvertError);
    EXPECT_THROW(Format("%p", 1.5), EConvertError);
    EXPECT_THROW(Format("%q", 1), EConvertError);
    // An argument is supplied, so only the unfinished conversion can be the cause of the error.
    EXPECT_THROW(Format("trailing %", 1), EConvertError);
}
