// Basic string types of the run-time library.
//
// AnsiString is the library's reference string: 8-bit, holding UTF-8.
// ShortString is the fixed record form used by type information: a length
// byte followed by at most 255 bytes. WideString holds UTF-16.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using AnsiString = std::string;
using WideString = std::u16string;

class ShortString {
public:
    static constexpr std::size_t MaxLength = 255;

    ShortString() = default;
    ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit like the library's
    ShortString(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); }
    ShortString(const AnsiString& text) { Assign(text); }

    // Texts longer than 255 bytes are cut at 255 bytes, or before the UTF-8
    // character that the 256th byte continues.
    void Assign(std::string_view text)
    {
        std::size_t length = text.size();
        if (length > MaxLength) {
            length = MaxLength;
            for (int back = 0; back < 3 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80; ++back) --length;
        }
        FLength = static_cast<std::uint8_t>(length);
        if (FLength) std::memcpy(FData, text.data(), FLength);
    }

    std::uint8_t Length() const { return FLength; }
    bool IsEmpty() const { return FLength == 0; }
    const char* Data() const { return FData; }
    std::string_view View() const { return {FData, FLength}; }
    AnsiString Str() const { return AnsiString(View()); }
    operator AnsiString() const { return Str(); }  // NOLINT
    operator std::string_view() const { return View(); }  // NOLINT

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.View() == std::string_view(b); }
    // Without this one, comparing with an AnsiString would be ambiguous
    // between the conversions to ShortString and to std::string_view.
    friend bool operator==(const ShortString& a, const AnsiString& b) { return a.View() == std::string_view(b); }
    friend AnsiString operator+(const ShortString& a, std::string_view b) { return a.Str().append(b); }
    friend AnsiString operator+(std::string_view a, const ShortString& b) { return AnsiString(a).append(b.View()); }
    // Two short strings: a template, so that it takes exactly this pair and
    // does not compete with the two above for other operands.
    template <std::same_as<ShortString> S> friend AnsiString operator+(const S& a, const S& b)
    {
        return a.Str().append(b.View());
    }

private:
    std::uint8_t FLength = 0;
    char FData[MaxLength]{};
};

// Conversions between the 8-bit (UTF-8) and 16-bit string forms. Invalid
// UTF-8 bytes become U+FFFD; unpaired surrogates become U+FFFD.
WideString Utf8ToWide(std::string_view text);
AnsiString WideToUtf8(std::u16string_view text);
// Appends the UTF-8 form of one code point.
void AppendUtf8(AnsiString& out, char32_t codePoint);
