// Builds the bytes of a package's manifest section (see PackageFormat.h) at
// compile time. vcl_add_package generates a source that fills a
// TManifestFields and places the encoded manifest with VCL_PACKAGE_MANIFEST:
//
//   constexpr std::string_view Requires[] = {"VCL50"};
//   constexpr TManifestUnit Contains[] = {{"Sysinit", 0x00}, ...};
//   constexpr std::uint8_t Options[] = {0x30, 0x00, 0x00, 0x00};
//   constexpr TManifestFields Fields{u"QTV IDE Quillex Expert", 0x48000003, Requires, Contains, Options, {1, 21}};
//   VCL_PACKAGE_MANIFEST(Fields)
//
// The encoder also runs at run time (tests build manifests with it).
#pragma once

#include "PackageFormat.h"
#include "SdkVersion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct TManifestUnit {
    std::string_view Name;  // as recorded: an initial capital, the rest lower case
    std::uint8_t Flags = 0;
};

struct TManifestFields {
    std::u16string_view Description;
    std::uint32_t Flags = 0;
    std::span<const std::string_view> Requires;
    std::span<const TManifestUnit> Contains;
    std::span<const std::uint8_t> Options;
    // The SDK the module is built against; none (0.0): no SDKVERSION.
    TSdkVersion Sdk{};
};

namespace manifest_detail {
// Reached only for fields that break the format; at compile time the call
// itself is the error, and its argument says what is wrong.
[[noreturn]] void InvalidManifest(const char* why);

struct TCounter {
    std::size_t Size = 0;
    constexpr void Byte(std::uint8_t) { ++Size; }
    constexpr std::size_t Position() const { return Size; }
};

template <std::size_t N> struct TArrayWriter {
    std::array<std::uint8_t, N> Bytes{};
    std::size_t Size = 0;
    constexpr void Byte(std::uint8_t b)
    {
        if (Size >= N) InvalidManifest("manifest larger than computed");
        Bytes[Size++] = b;
    }
    constexpr std::size_t Position() const { return Size; }
};

struct TVectorWriter {
    std::vector<std::uint8_t> Bytes;
    constexpr void Byte(std::uint8_t b) { Bytes.push_back(b); }
    constexpr std::size_t Position() const { return Bytes.size(); }
};

template <class W> constexpr void U16(W& w, std::uint16_t v)
{
    w.Byte(std::uint8_t(v));
    w.Byte(std::uint8_t(v >> 8));
}
template <class W> constexpr void U32(W& w, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) w.Byte(std::uint8_t(v >> (8 * i)));
}
template <class W> constexpr void Name8(W& w, std::string_view name)
{
    w.Byte(std::uint8_t(name.size()));
    for (const char c : name) w.Byte(std::uint8_t(c));
}

template <class W> constexpr void Resource(W& w, std::string_view name, std::size_t size, auto&& data)
{
    Name8(w, name);
    U32(w, std::uint32_t(size));
    const std::size_t start = w.Position();
    data(w);
    if (w.Position() - start != size) InvalidManifest("a resource's size differs from its data");
}

constexpr std::size_t DescriptionSize(const TManifestFields& s) { return 2 * (s.Description.size() + 2); }

constexpr std::size_t PackageInfoSize(const TManifestFields& s)
{
    std::size_t size = 12;  // flags and the two counts
    for (const auto name : s.Requires) size += 2 + name.size();
    for (const auto& unit : s.Contains) size += 3 + unit.Name.size();
    return size;
}

template <class W> constexpr void Encode(W& w, const TManifestFields& s)
{
    for (const auto name : s.Requires)
        if (!IsManifestIdentifier(name)) InvalidManifest("a required package's name is not an identifier");
    for (const auto& unit : s.Contains)
        if (!IsRecordedUnitName(unit.Name))
            InvalidManifest("a unit's name is not an identifier with an initial capital and the rest lower case");
    if (PackageInfoSize(s) + DescriptionSize(s) + s.Options.size() + 64 > PackageFormat::MaxSectionSize)
        InvalidManifest("the manifest is too large");

    for (const char c : PackageFormat::Signature) w.Byte(std::uint8_t(c));
    const bool stamped = s.Sdk != TSdkVersion{};
    U32(w, PackageFormat::Version);
    U32(w, stamped ? 4 : 3);
    Resource(w, PackageFormat::Description, DescriptionSize(s), [&](W& out) {
        for (const char16_t c : s.Description) U16(out, std::uint16_t(c));
        U16(out, 0);
        U16(out, 0);
    });
    Resource(w, PackageFormat::PackageInfo, PackageInfoSize(s), [&](W& out) {
        U32(out, s.Flags);
        U32(out, std::uint32_t(s.Requires.size()));
        for (const auto name : s.Requires) {
            out.Byte(0);
            Name8(out, name);
        }
        U32(out, std::uint32_t(s.Contains.size()));
        for (const auto& unit : s.Contains) {
            out.Byte(unit.Flags);
            out.Byte(0);
            Name8(out, unit.Name);
        }
    });
    Resource(w, PackageFormat::PackageOptions, s.Options.size(), [&](W& out) {
        for (const auto b : s.Options) out.Byte(b);
    });
    if (stamped)
        Resource(w, PackageFormat::SdkVersion, 8, [&](W& out) {
            U32(out, s.Sdk.Major);
            U32(out, s.Sdk.Minor);
        });
}
} // namespace manifest_detail

constexpr std::size_t ManifestSize(const TManifestFields& fields)
{
    manifest_detail::TCounter counter;
    manifest_detail::Encode(counter, fields);
    return counter.Size;
}

template <std::size_t N> constexpr std::array<std::uint8_t, N> EncodeManifest(const TManifestFields& fields)
{
    manifest_detail::TArrayWriter<N> writer;
    manifest_detail::Encode(writer, fields);
    if (writer.Size != N) manifest_detail::InvalidManifest("manifest smaller than computed");
    return writer.Bytes;
}

inline std::vector<std::uint8_t> EncodeManifest(const TManifestFields& fields)
{
    manifest_detail::TVectorWriter writer;
    manifest_detail::Encode(writer, fields);
    return std::move(writer.Bytes);
}

// Places the encoded manifest of the fields in the module's manifest section.
#define VCL_PACKAGE_MANIFEST(fields)                                                               \
    [[gnu::section(VCL_PACKAGE_SECTION), gnu::used]] constexpr std::array<std::uint8_t, ::ManifestSize(fields)> \
        VclPackageManifest = ::EncodeManifest<::ManifestSize(fields)>(fields);
