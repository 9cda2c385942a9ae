// COM's base interface and its identifiers.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

constexpr HRESULT S_OK = 0;
// The top bit is set, so the signed value is negative, which is how COM marks failure.
constexpr HRESULT E_NOINTERFACE = std::int32_t(0x80004002u);

// A 16-byte interface identifier in the standard GUID layout.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    friend bool operator==(const GUID&, const GUID&) = default;
};
// The fields add up to 4 + 2 + 2 + 8 bytes, so padding would fail here.
static_assert(sizeof(GUID) == 16);

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" at compile time.
consteval GUID MakeGUID(std::string_view s)
{
    auto hex = [](char c) -> unsigned {
        if (c >= '0' && c <= '9') return unsigned(c - '0');
        if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
        // A throw reached during compile-time evaluation is a compile error, so a malformed
        // literal stops the build.
        throw "not a hexadecimal digit";
    };
    // The length is tested first, which keeps the index expressions that follow in range.
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') throw "not a GUID";
    auto read = [&](std::size_t pos, std::size_t digits) {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < digits; ++i) v = (v << 4) | hex(s[pos + i]);
        return v;
    };
    GUID g{};
    g.Data1 = std::uint32_t(read(0, 8));
    g.Data2 = std::uint16_t(read(9, 4));
    g.Data3 = std::uint16_t(read(14, 4));
    g.Data4[0] = std::uint8_t(read(19, 2));
    g.Data4[1] = std::uint8_t(read(21, 2));
    // The last twelve digits start at 24, past the hyphen at 23; i = 5 reads positions 34 and 35
    // into Data4[7].
    for (int i = 0; i < 6; ++i) g.Data4[2 + i] = std::uint8_t(read(24 + 2 * std::size_t(i), 2));
    return g;
}

class IUnknown {
public:
    static constexpr GUID IID = MakeGUID("00000000-0000-0000-C000-000000000046");

    virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Protected, so nobody can delete through an IUnknown pointer; a reference is given up with
    // Release.
    ~IUnknown() = default;
};
using IInterface = IUnknown;
