#include "OutsideText.h"

#include "SysUtils.h"

#include <algorithm>

namespace {

// Unicode's format characters (general category Cf) and its line and
// paragraph separators: invisible, yet they reorder the text around them
// (U+202E, right-to-left override, shows "txt.exe" as "exe.txt"), join or
// split it, or end a line.
constexpr struct {
    char32_t First, Last;
} FormatRanges[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F}};

bool IsFormatCharacter(char32_t cp)
{
    for (const auto& range : FormatRanges)
        if (cp >= range.First && cp <= range.Last) return true;
    return false;
}

// The length of the valid UTF-8 sequence at the start of s, or 0.
std::size_t Utf8Length(std::string_view s)
{
    const auto b = static_cast<unsigned char>(s[0]);
    std::size_t n;
    char32_t min;
    char32_t cp;
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) {
        n = 2, min = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, min = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    // C1 controls (U+0080..U+009F) drive some terminals too; format
    // characters are escaped as controls are.
    if ((cp >= 0x80 && cp <= 0x9F) || IsFormatCharacter(cp)) return 0;
    return n;
}

void AppendEscaped(AnsiString& out, unsigned char c)
{
    switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\\': out += "\\\\"; return;
    default: out += Format("\\x%.2x", int(c)); return;
    }
}

} // namespace

AnsiString PrintableText(std::string_view text, std::size_t limit)
{
    AnsiString out;
    out.reserve(std::min(text.size(), limit));
    std::size_t i = 0;
    // The escapes count against the limit: a text of bytes that all need
    // escaping prints no longer than a plain one.
    while (i < text.size() && out.size() < limit) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A sequence at the limit is kept whole.
            if (const std::size_t n = Utf8Length(text.substr(i)); n > 0) {
                out.append(text.substr(i, n));
                i += n;
                continue;
            }
        }
        AppendEscaped(out, c);
        ++i;
    }
    if (i < text.size()) out += Format("...[%u more bytes]", unsigned(text.size() - i));
    return out;
}
