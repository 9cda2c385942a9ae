// Outside text printed on a terminal: escapes, UTF-8 kept, long texts cut.
#include "OutsideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the whole result of PrintableText with the text a row expects, so escapes, kept bytes
// and the cut marker are checked together. Each row runs as a test of its own and shares no state
// with the others.
struct TCase {
    const char* Name;
    // A std::string rather than a C string, so that a row can hold a NUL: NulInside passes the
    // length 3 to keep the byte after it.
    std::string Text;
    // Counts printed bytes, without the marker, but never splits a sequence: at 3, "ab" leaves
    // room for one byte, yet the three-byte sequence after it is printed whole.
    std::size_t Limit;
    // The marker counts input bytes left over, not their escapes: at limit 8 two controls fill 4 +
    // 4, and the third is "1 more".
    std::string Printed;
};

class PrintableTextCases : public testing::TestWithParam<TCase> {};

TEST_P(PrintableTextCases, PrintsOneSafeLine)
{
    EXPECT_EQ(PrintableText(GetParam().Text, GetParam().Limit), GetParam().Printed);
}

// Some literals are split before an a or b, which the hex escape would otherwise take in as
// another digit. Row names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    OutsideText, PrintableTextCases,
    testing::Values(TCase{"Plain", "TForm1* Form1", 100, "TForm1* Form1"},
                    TCase{"LineFeedCannotForgeALine", "x\nmessage: forged", 100, "x\\nmessage: forged"},
                    TCase{"EscapeAndBell", "\x1b[2J\a", 100, "\\x1b[2J\\x07"},
                    TCase{"NulInside", std::string("a\0b", 3), 100, "a\\x00b"},
                    TCase{"BackslashDoubled", "C:\\n", 100, "C:\\\\n"},
                    TCase{"Utf8Kept", "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac", 100, "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac"},
                    TCase{"C1ControlEscaped", "a\xc2\x9b" "b", 100, "a\\xc2\\x9bb"},
                    // Format characters reorder or hide what is around them.
                    TCase{"RightToLeftOverrideEscaped", "Hello\xe2\x80\xaetxt.exe", 100, "Hello\\xe2\\x80\\xaetxt.exe"},
                    TCase{"BidiIsolatesAndMarksEscaped", "\xe2\x81\xa6" "a\xe2\x81\xa9\xe2\x80\x8f", 100,
                          "\\xe2\\x81\\xa6a\\xe2\\x81\\xa9\\xe2\\x80\\x8f"},
                    TCase{"ZeroWidthAndByteOrderMarkEscaped", "a\xe2\x80\x8b\xef\xbb\xbf" "b", 100,
                          "a\\xe2\\x80\\x8b\\xef\\xbb\\xbfb"},
                    TCase{"OtherFormatCharactersEscaped", "\xc2\xad\xe2\x80\xa8\xf3\xa0\x80\x81", 100,
                          "\\xc2\\xad\\xe2\\x80\\xa8\\xf3\\xa0\\x80\\x81"},
                    TCase{"NeighboursOfFormatCharactersKept", "\xe2\x80\x8a\xe2\x80\x90\xe2\x81\xb0", 100,
                          "\xe2\x80\x8a\xe2\x80\x90\xe2\x81\xb0"},
                    TCase{"BrokenUtf8Escaped", "a\xc3(", 100, "a\\xc3("},
                    TCase{"OverlongEscaped", "\xc0\xaf", 100, "\\xc0\\xaf"},
                    TCase{"CutWithMarker", std::string(10, 'z'), 4, "zzzz...[6 more bytes]"},
                    TCase{"SequenceAtTheCutKeptWhole", "ab\xe2\x82\xac", 3, "ab\xe2\x82\xac"},
                    // The escapes count: a text of controls prints no longer than a plain one.
                    TCase{"EscapesCountAgainstTheCut", "\x01\x02\x03", 8, "\\x01\\x02...[1 more bytes]"},
                    TCase{"Empty", "", 10, ""}),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

} // namespace
