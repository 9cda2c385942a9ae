// Text helpers: case-insensitive comparison, short strings, and the
// conversions between UTF-8 and UTF-16.
#include "SysTypes.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {
// Reduces a comparison result to -1, 0 or 1 by subtracting two bools (7 gives 1 - 0, -3 gives 0 -
// 1), so the rows below depend on the order alone and not on the size of the number returned.
int Sign(int v) { return (v > 0) - (v < 0); }
} // namespace

TEST(Strings, CompareTextIgnoresLetterCaseOnly)
{
    struct Row {
        const char* a;
        const char* b;
        int sign;
    };
    // The "_x" rows pin the direction of folding: '_' (0x5F) lies between 'Z' (0x5A) and 'z'
    // (0x7A), so it sorts after both spellings of "zeta" only if letters are compared as capitals.
    const Row rows[] = {
        {"Caption", "CAPTION", 0}, {"", "", 0},          {"abc", "abd", -1},     {"B", "a", 1},
        {"ab", "abc", -1},         {"abc", "AB", 1},     {"_x", "Zeta", 1},      {"_x", "zeta", 1},
        {"Name1", "name2", -1},    {"\xC3\xA9", "\xC3\x89", 1},  // only ASCII letters fold
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(AnsiString(r.a) + " / " + r.b);
        EXPECT_EQ(Sign(CompareText(r.a, r.b)), r.sign);
        // Swapping the arguments must flip the sign, so each row also checks the reverse order; an
        // equal pair stays 0.
        EXPECT_EQ(Sign(CompareText(r.b, r.a)), -r.sign);
        EXPECT_EQ(SameText(r.a, r.b), r.sign == 0);
    }
}

TEST(Strings, AShortStringHoldsAtMost255Bytes)
{
    const AnsiString exact(255, 'e');
    // 255 + 8 = 263 bytes, so the cut has to drop exactly the word "overflow".
    const AnsiString longer = AnsiString(255, 'l') + "overflow";
    EXPECT_EQ(ShortString(exact).Length(), 255);
    EXPECT_EQ(ShortString(exact), exact);
    const ShortString cut(longer);
    EXPECT_EQ(cut.Length(), 255);
    EXPECT_EQ(cut, longer.substr(0, 255));
    EXPECT_TRUE(ShortString("").IsEmpty());
    EXPECT_TRUE(ShortString(static_cast<const char*>(nullptr)).IsEmpty());

    ShortString s = "first";
    // Taken before s is assigned again: if the two shared storage, copy would change along with s.
    const ShortString copy = s;
    s = "second, longer";
    EXPECT_EQ(copy, "first");
    EXPECT_EQ(s.Str(), "second, longer");
    EXPECT_EQ(copy + s, "firstsecond, longer");
    EXPECT_EQ("<" + copy + ">", "<first>");
}

// A cut at 255 bytes never splits a UTF-8 character: the character the
// 256th byte belongs to goes whole.
TEST(Strings, AShortStringIsCutBeforeACharacterThatWouldNotFit)
{
    struct TCase {
        std::size_t Ascii;   // single bytes first
        const char* Then;    // then this character, repeated
        std::size_t Kept;
    };
    const TCase cases[] = {
        {254, "\xC3\xA9", 254},          // a two-byte character from byte 255 on
        {253, "\xE2\x82\xAC", 253},      // a three-byte one over the edge
        {252, "\xF0\x9F\x98\x80", 252},  // a four-byte one
        {253, "\xC3\xA9", 255},          // one that ends at byte 255 stays
    };
    for (const TCase& c : cases) {
        std::string text(c.Ascii, 'a');
        // Four repeats carry every row past 255 bytes (254 + 8 = 262 for the first), so a cut
        // always happens. In the last row the first repeat fills bytes 254 and 255, which leaves
        // 255 kept.
        for (int i = 0; i < 4; ++i) text += c.Then;
        const ShortString cut(text);
        EXPECT_EQ(cut.Length(), c.Kept) << c.Then;
        EXPECT_EQ(cut.View(), std::string_view(text).substr(0, c.Kept));
    }
}

TEST(Strings, Utf8ToWideReplacesEachInvalidByte)
{
    struct Row {
        const char* what;
        std::string_view utf8;
        std::u16string_view wide;
    };
    // The count of U+FFFD depends on the fault: the truncated E2 82 and the overlong C0 AF give
    // one per byte, while ED A0 80 (0xD800) and F4 90 80 80 (0x110000), complete in form but out
    // of range, give one for the whole sequence.
    const Row rows[] = {
        {"ascii", "abc", u"abc"},
        {"two bytes", "\xCE\xA9", u"\u03A9"},
        {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"invalid lead", "\xFF", u"\uFFFD"},
        {"cut at the end", "x\xE2\x82", u"x\uFFFD\uFFFD"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"embedded zero", std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(Utf8ToWide(r.utf8) == r.wide);
    }
}

TEST(Strings, WideToUtf8ReplacesUnpairedSurrogates)
{
    struct Row {
        const char* what;
        std::u16string_view wide;
        std::string_view utf8;
    };
    // The literal "\xD83D" "a" is split because a hex escape takes every hex digit that follows,
    // and 'a' is one.
    const Row rows[] = {
        {"ascii", u"abc", "abc"},
        {"bmp", u"\u03A9\u20AC", "\xCE\xA9\xE2\x82\xAC"},
        {"pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"lone high", std::u16string_view(u"\xD83D" "a"), "\xEF\xBF\xBD" "a"},
        {"lone low", std::u16string_view(u"\xDE00"), "\xEF\xBF\xBD"},
        {"high at the end", std::u16string_view(u"a\xD83D"), "a\xEF\xBF\xBD"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(WideToUtf8(r.wide), r.utf8);
    }
    // Holds characters of one to four bytes; the last passes through a surrogate pair, and valid
    // text must come back unchanged.
    const std::string_view valid = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80";
    EXPECT_EQ(WideToUtf8(Utf8ToWide(valid)), valid);
}
