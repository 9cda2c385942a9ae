// Finds a named section in an ELF64 little-endian shared object, reading
// only its headers, without loading it.
#pragma once

#include "ByteSource.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct TElfSection {
    std::uint64_t Offset = 0;  // of its content in the file
    std::uint64_t Size = 0;
};

// The first section called name with content in the file, or none when the
// object has no such section. Raises EPackageError, giving the reason alone,
// when the source is not an ELF64 little-endian shared object or its section
// headers do not fit it.
std::optional<TElfSection> FindElfSection(const TByteSource& source, std::string_view name);
