// The manifest of a package module: where it lives and how it is laid out.
//
// A package module is an ELF64 shared object (little-endian) named *.bpl. Its
// manifest is the content of the section ".vclpkg", a small resource
// directory; all integers are little-endian:
//
//   "VPKG"            4 bytes, the directory's signature
//   u32 version       1
//   u32 count         number of resources, at most 64
//   count times:
//     u8  nameLength  1 to 32
//     name            nameLength bytes: capital letters, digits, '_'
//     u32 size
//     data            size bytes
//
// No two resources share a name; at most 15 zero bytes of padding may follow
// the last one. The whole section is at most 16 MiB. The resources of a package:
//
//   DESCRIPTION     the package's description: UTF-16LE text followed by two
//                   16-bit zero units
//   PACKAGEINFO     the package-information record, below
//   PACKAGEOPTIONS  the package's option bytes, opaque to the loader
//   SDKVERSION      the SDK the module is built against (SdkVersion.h):
//                   u32 major, u32 minor; vcl_add_package writes it, and the
//                   IDE loads no module without it
//
// The package-information record, PACKAGEINFO:
//
//   u32 flags
//   u32 requiresCount
//   requiresCount times, a required package:
//     u8  hashCode    0
//     u8  nameLength  1 to 255
//     name            nameLength bytes of the package's name ("VCL50")
//   u32 containsCount
//   containsCount times, a contained unit:
//     u8  unitFlags
//     u8  hashCode    0
//     u8  nameLength  1 to 255
//     name            the unit's name, an initial capital and the rest lower
//                     case ("Propviewmain")
//
// and nothing after the last unit. Names are identifiers: letters, digits and
// '_', not starting with a digit.
//
// The flags word:
//
//   0x00000001  never-build       0x00000002  design-only
//   0x00000004  run-only
//   0x0C000000  producer field (bits 26-27; 2: built by the C++ tool chain)
//   0xC0000000  module type: 0x00000000 program, 0x40000000 package,
//               0x80000000 library
//
// Unit flags: 0x00 for the module's own units, 0x0C for units that only
// import declarations of the operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The section name as a literal, for section attributes.
#define VCL_PACKAGE_SECTION ".vclpkg"

namespace PackageFormat {
inline constexpr std::string_view SectionName = VCL_PACKAGE_SECTION;
inline constexpr std::string_view Signature = "VPKG";
inline constexpr std::uint32_t Version = 1;
inline constexpr std::uint32_t MaxResources = 64;
inline constexpr std::size_t MaxResourceNameLength = 32;
inline constexpr std::uint64_t MaxSectionSize = 16u << 20;
inline constexpr std::size_t MaxPadding = 15;
inline constexpr std::size_t MaxNameLength = 255;

inline constexpr std::string_view Description = "DESCRIPTION";
inline constexpr std::string_view PackageInfo = "PACKAGEINFO";
inline constexpr std::string_view PackageOptions = "PACKAGEOPTIONS";
inline constexpr std::string_view SdkVersion = "SDKVERSION";

// The exported name of a unit's registration routine is this prefix and the
// unit's recorded name.
inline constexpr std::string_view RegisterPrefix = "VclRegister_";
} // namespace PackageFormat

constexpr std::uint32_t pfNeverBuild = 0x00000001;
constexpr std::uint32_t pfDesignOnly = 0x00000002;
constexpr std::uint32_t pfRunOnly = 0x00000004;
constexpr std::uint32_t pfProducerMask = 0x0C000000;
constexpr std::uint32_t pfModuleTypeMask = 0xC0000000;
constexpr std::uint32_t pfExeModule = 0x00000000;
constexpr std::uint32_t pfPackageModule = 0x40000000;
constexpr std::uint32_t pfLibModule = 0x80000000;

constexpr std::uint8_t ufOwnUnit = 0x00;
constexpr std::uint8_t ufImportUnit = 0x0C;

constexpr bool IsManifestIdentifier(std::string_view name)
{
    if (name.empty() || name.size() > PackageFormat::MaxNameLength) return false;
    if (name[0] >= '0' && name[0] <= '9') return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A unit name as the manifest records it: an identifier whose first letter
// is a capital and whose other letters are not.
constexpr bool IsRecordedUnitName(std::string_view name)
{
    if (!IsManifestIdentifier(name)) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == 0 && c >= 'a' && c <= 'z') return false;
        if (i > 0 && c >= 'A' && c <= 'Z') return false;
    }
    return true;
}

// "IDEQuillexExpert" -> "Idequillexexpert".
constexpr std::string RecordedUnitName(std::string_view name)
{
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (i == 0 && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

inline std::string RegisterRoutineName(std::string_view recordedUnitName)
{
    return std::string(PackageFormat::RegisterPrefix).append(recordedUnitName);
}
