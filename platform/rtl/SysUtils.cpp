/*
 * Formats, compares, converts and trims text, and defines the exception classes, of which
 * EConvertError is the one thrown here. FormatArgs walks a printf-like format and its typed
 * arguments together, checks each argument's kind against the conversion letter, and hands numbers
 * to the C library through CFormat and texts to StringConversion. A mismatch ends in BadFormat
 * before the C library sees the value. StrToInt narrows the result of StrToInt64, which trims its
 * text first.
 */
#include "SysUtils.h"

#include "ClassBuilder.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

IMPLEMENT_CLASS(Exception, SysUtils) {}
Exception::~Exception() = default;
IMPLEMENT_CLASS(EAbort, SysUtils) {}
IMPLEMENT_CLASS(EConvertError, SysUtils) {}
IMPLEMENT_CLASS(EVariantError, SysUtils) {}
IMPLEMENT_CLASS(EPropertyError, SysUtils) {}
IMPLEMENT_CLASS(EInvalidCast, SysUtils) {}
IMPLEMENT_CLASS(EInvalidOperation, SysUtils) {}
IMPLEMENT_CLASS(EListError, SysUtils) {}
IMPLEMENT_CLASS(EOutOfResources, SysUtils) {}
IMPLEMENT_CLASS(EPackageError, SysUtils) {}

namespace {

[[noreturn]] void BadFormat(std::string_view format)
{
    throw EConvertError("Format '" + AnsiString(format) + "' invalid or incompatible with argument");
}

// Runs one C conversion with the flags, width and precision the caller gave.
template <class V> AnsiString CFormat(const AnsiString& conversion, V value)
{
    char small[128];
    const int n = std::snprintf(small, sizeof small, conversion.c_str(), value);
    if (n < 0) return {};
    // n leaves out the closing NUL, so 127 characters still fit and 128 need the second run.
    // Building the string from n rather than up to the first NUL keeps a zero byte printed by %c.
    if (std::size_t(n) < sizeof small) return AnsiString(small, std::size_t(n));
    AnsiString big(std::size_t(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), conversion.c_str(), value);
    big.resize(std::size_t(n));
    return big;
}

// A %s conversion done here rather than by the C library, so that a text
// with NUL bytes is kept whole: at most precision bytes of it, padded with
// spaces to width, on the right with the '-' flag.
AnsiString StringConversion(std::string_view text, std::string_view flags, const AnsiString& width,
                            bool hasPrecision, const AnsiString& precision)
{
    const auto number = [](const AnsiString& digits) {
        // Stays 0 when there are no digits: a missing width pads nothing, and a bare "%.s" prints
        // nothing of the text.
        std::size_t n = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), n);
        return n;
    };
    if (hasPrecision) text = text.substr(0, number(precision));
    const std::size_t least = number(width);
    const std::size_t pad = least > text.size() ? least - text.size() : 0;
    AnsiString out;
    out.reserve(text.size() + pad);
    if (flags.find('-') == std::string_view::npos) out.append(pad, ' ');
    out.append(text);
    if (flags.find('-') != std::string_view::npos) out.append(pad, ' ');
    return out;
}

} // namespace

// Arguments are taken strictly in order, one for each conversion but "%%"; too few raise
// EConvertError, and those left over are ignored.
AnsiString FormatArgs(std::string_view format, std::initializer_list<TVarRec> args)
{
    AnsiString out;
    out.reserve(format.size() + 16);
    auto arg = args.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        if (j < format.size() && format[j] == '%') {
            out.push_back('%');
            i = j + 1;
            continue;
        }
        // flags, width, precision
        AnsiString flags;
        while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos)
            flags.push_back(format[j++]);
        AnsiString width, precision;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) width.push_back(format[j++]);
        bool hasPrecision = false;
        if (j < format.size() && format[j] == '.') {
            hasPrecision = true;
            ++j;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) precision.push_back(format[j++]);
        }
        bool wide64 = false;
        // Length letters are read but not passed on, since the cases below choose the C type
        // themselves. l and L make a vtInt32 print as a 64-bit value; h changes nothing.
        while (j < format.size() && (format[j] == 'L' || format[j] == 'l' || format[j] == 'h')) {
            if (format[j] != 'h') wide64 = true;
            ++j;
        }
        if (j >= format.size()) BadFormat(format);
        const char conv = format[j];
        i = j + 1;
        if (arg == args.end()) BadFormat(format);
        const TVarRec& a = *arg++;
        // For "%-8.3lf" base is "%-8.3"; the numeric cases add the letter and length that fit the
        // value they pass.
        const AnsiString base = "%" + flags + width + (hasPrecision ? "." + precision : AnsiString());
        const bool isInt = a.Kind == TVarRec::vtInt32 || a.Kind == TVarRec::vtInt64 || a.Kind == TVarRec::vtUInt64 ||
                           a.Kind == TVarRec::vtChar;
        switch (conv) {
        case 'd':
        case 'i':
            if (!isInt) BadFormat(format);
            // A vtUInt64 prints as unsigned even under d, so values above the signed 64-bit range
            // do not turn negative.
            if (a.Kind == TVarRec::vtInt32 && !wide64)
                out += CFormat(base + "d", static_cast<int>(static_cast<std::int32_t>(a.Int)));
            else if (a.Kind == TVarRec::vtUInt64)
                out += CFormat(base + "llu", static_cast<unsigned long long>(a.Int));
            else
                out += CFormat(base + "lld", static_cast<long long>(a.Int));
            break;
        case 'u':
        case 'x':
        case 'X': {
            if (!isInt) BadFormat(format);
            const AnsiString conversion = base + (conv == 'u' ? "llu" : conv == 'x' ? "llx" : "llX");
            // Narrowing first keeps a negative 32-bit value at its own width: -1 under %x prints
            // ffffffff, not sixteen digits.
            const unsigned long long v = (a.Kind == TVarRec::vtInt32 && !wide64)
                                             ? static_cast<std::uint32_t>(a.Int)
                                             : static_cast<unsigned long long>(a.Int);
            out += CFormat(conversion, v);
            break;
        }
        case 'g':
        case 'G':
        case 'e':
        case 'E':
        case 'f': {
            long double v;
            if (a.Kind == TVarRec::vtFloat)
                v = a.Float;
            else if (isInt)
                v = static_cast<long double>(a.Int);
            else
                BadFormat(format);
            // Without an L in base the C library expects a double, so a long double argument is
            // rounded to one here.
            out += CFormat(base + conv, static_cast<double>(v));
            break;
        }
        case 's':
            if (a.Kind == TVarRec::vtString)
                out += StringConversion(a.Str, flags, width, hasPrecision, precision);
            else if (a.Kind == TVarRec::vtChar)
                out += StringConversion(AnsiString(1, char(a.Int)), flags, width, hasPrecision, precision);
            else
                BadFormat(format);
            break;
        case 'c':
            if (!isInt) BadFormat(format);
            out += CFormat(base + "c", static_cast<int>(static_cast<unsigned char>(a.Int)));
            break;
        case 'p': {
            std::uint64_t v;
            if (a.Kind == TVarRec::vtPointer || a.Kind == TVarRec::vtString)
                v = reinterpret_cast<std::uintptr_t>(a.Ptr);
            else if (a.Kind == TVarRec::vtInt32)
                v = static_cast<std::uint32_t>(a.Int);
            else if (isInt)
                v = static_cast<std::uint64_t>(a.Int);
            else
                BadFormat(format);
            // The address becomes 16 upper-case hex digits without a prefix, then is padded as
            // text: "%20p" puts four spaces before it.
            out += CFormat(base + "s", IntToHex(v, 16).c_str());
            break;
        }
        default:
            BadFormat(format);
        }
    }
    return out;
}

// Orders texts without regard to ASCII case; other bytes, those of UTF-8 characters included,
// compare by their unsigned value. Letters are folded to upper case, so '_' (0x5F) sorts after
// every letter. When one text is the start of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Texts compared for sorting mostly share a long prefix (a class
        // name): equal bytes go by without folding.
        if (x == y) continue;
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return int(x) - int(y);
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

AnsiString UpperCase(std::string_view s)
{
    AnsiString r(s);
    // Only ASCII letters change, whatever the locale, so the bytes of longer UTF-8 characters stay
    // intact.
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return r;
}

AnsiString LowerCase(std::string_view s)
{
    AnsiString r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return r;
}

AnsiString IntToStr(std::int64_t value) { return std::to_string(value); }

// digits is a minimum, not a limit: 0x1A with 4 gives "001A", with 1 gives "1A". The first loop
// runs once even for 0, so that it yields a digit.
AnsiString IntToHex(std::uint64_t value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    AnsiString r;
    do {
        r.insert(r.begin(), hex[value & 0xF]);
        value >>= 4;
    } while (value);
    while (int(r.size()) < digits) r.insert(r.begin(), '0');
    return r;
}

std::int64_t StrToInt64(std::string_view text)
{
    const AnsiString t = Trim(text);
    std::int64_t v = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // std::from_chars takes a minus sign but no plus.
    if (first != last && *first == '+') ++first;
    const auto [p, ec] = std::from_chars(first, last, v);
    // p short of last means trailing characters, as in "12x"; ec reports a text without digits or
    // a value beyond 64 bits. The message quotes the text untrimmed.
    if (t.empty() || ec != std::errc() || p != last) throw EConvertError("'" + AnsiString(text) + "' is not a valid integer value");
    return v;
}

int StrToInt(std::string_view text)
{
    const std::int64_t v = StrToInt64(text);
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError("'" + AnsiString(text) + "' is not a valid integer value");
    return int(v);
}

// Fifteen significant digits hide binary rounding: the double sum 0.1 + 0.2 gives "0.3". %g drops
// trailing zeros and turns to an exponent for large values, 1e20 giving "1e+20".
AnsiString FloatToStr(long double value) { return Format("%.15g", static_cast<double>(value)); }

// Strips bytes up to and including the space from both ends, so control characters go too. The
// unsigned comparison keeps UTF-8 bytes from 0x80 up, which would be negative in a signed char.
AnsiString Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return AnsiString(s.substr(b, e - b));
}
