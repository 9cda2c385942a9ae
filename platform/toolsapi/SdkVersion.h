// The version of the SDK a package module is built against, and whether
// this library can load it.
//
// vcl_add_package stamps the SDK's version into every module's manifest
// (resource SDKVERSION, PackageFormat.h). The major version is the ABI's:
// the number in the library's SONAME (libvcl50.so.1), which changes with
// every change of a public class's layout or of a function's signature
// (the ABI baseline of the tree keeps it so). Minor versions of one major
// only add: a module built against 1.N loads into a library of 1.M, M >= N.
#pragma once

#include "SysTypes.h"

#include <cstdint>
#include <optional>

struct TSdkVersion {
    std::uint32_t Major = 0;
    std::uint32_t Minor = 0;
    friend constexpr bool operator==(TSdkVersion, TSdkVersion) = default;
};

// The SDK this library is.
TSdkVersion LibrarySdkVersion();

// "1.21".
AnsiString SdkVersionText(TSdkVersion version);

// Whether a module built against built runs with this library.
bool CanLoadSdk(TSdkVersion built);

// Why a module built against built (none: it records no SDK) does not
// load: "it is built against SDK 2.0, and this IDE's SDK is 1.21 (...)".
AnsiString SdkRefusal(const std::optional<TSdkVersion>& built);
