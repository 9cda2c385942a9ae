// Reads a package module's manifest (PackageFormat.h) from the module's file,
// without loading the module or running any of its code.
//
// Every reader raises EPackageError, naming the file and the reason, for
// input that is not what it should be:
//   "Cannot open package 'F': <system's reason>"
//   "'F' is not a package module: <reason>"       not an ELF64 shared object,
//                                                 or no manifest section
//   "The manifest of package 'F' is corrupt: <reason>"
#pragma once

#include "ByteSource.h"
#include "PackageFormat.h"
#include "SdkVersion.h"
#include "SysTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TPackageUnit {
    AnsiString Name;  // as recorded: "Propviewmain"
    std::uint8_t Flags = 0;
    std::uint8_t HashCode = 0;
};

struct TPackageManifest {
    std::vector<std::uint8_t> DescriptionData;  // the DESCRIPTION resource as stored
    AnsiString Description;                     // its text, up to the first zero unit
    std::uint32_t Flags = 0;
    std::vector<AnsiString> Requires;
    std::vector<TPackageUnit> Contains;
    std::vector<std::uint8_t> Options;          // the PACKAGEOPTIONS resource
    std::optional<TSdkVersion> Sdk;             // the SDKVERSION resource; none without one

    bool IsPackageModule() const { return (Flags & pfModuleTypeMask) == pfPackageModule; }
    bool IsDesignPackage() const { return (Flags & pfDesignOnly) != 0; }
};

TPackageManifest ReadPackageManifestFile(const std::string& fileName);
// Opens a package module's file for reading its manifest and more.
std::unique_ptr<TFileSource> OpenPackageFile(const std::string& fileName);
// The same for a module's image in memory; fileName only names it in messages.
TPackageManifest ReadPackageManifest(std::span<const std::uint8_t> image, std::string_view fileName);
TPackageManifest ReadPackageManifest(const TByteSource& source, std::string_view fileName);
// Decodes the content of a manifest section.
TPackageManifest ParseManifestSection(std::span<const std::uint8_t> section, std::string_view fileName);
