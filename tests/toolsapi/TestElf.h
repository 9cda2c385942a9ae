// Builds small ELF64 shared-object images in memory, and manifest sections
// byte by byte, so that reader tests can shape every field.
#pragma once

#include "PackageFormat.h"

#include <cstdint>
#include <cstring>
#include <elf.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testelf {

using TBytes = std::vector<std::uint8_t>;

inline void PutU8(TBytes& b, std::uint8_t v) { b.push_back(v); }
inline void PutU16(TBytes& b, std::uint16_t v)
{
    for (int i = 0; i < 2; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
inline void PutU32(TBytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
inline void PutU64(TBytes& b, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
inline void PutText(TBytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
inline void PutName8(TBytes& b, std::string_view s)
{
    PutU8(b, std::uint8_t(s.size()));
    PutText(b, s);
}
inline void SetU16(TBytes& b, std::size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); }
inline void SetU32(TBytes& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); }
inline void SetU64(TBytes& b, std::size_t at, std::uint64_t v) { std::memcpy(&b[at], &v, 8); }

// A manifest section's resource directory.
inline TBytes Directory(const std::vector<std::pair<std::string, TBytes>>& resources)
{
    TBytes b;
    PutText(b, PackageFormat::Signature);
    PutU32(b, PackageFormat::Version);
    PutU32(b, std::uint32_t(resources.size()));
    for (const auto& [name, data] : resources) {
        PutName8(b, name);
        PutU32(b, std::uint32_t(data.size()));
        b.insert(b.end(), data.begin(), data.end());
    }
    return b;
}

struct TSection {
    std::string Name;
    TBytes Data;
    std::uint32_t Type = SHT_PROGBITS;
};

// An image laid out as: file header, the sections' contents, the section
// name table, the section headers (the null one, the given ones, then the
// name table's). Offsets of the parts, for tests that edit them:
struct TImage {
    TBytes Bytes;
    std::vector<std::size_t> SectionOffsets;  // content of each given section
    std::size_t HeadersOffset = 0;            // the section header table
};

inline TImage Build(const std::vector<TSection>& sections)
{
    TImage image;
    TBytes& b = image.Bytes;
    b.assign(64, 0);
    std::memcpy(b.data(), ELFMAG, SELFMAG);
    b[EI_CLASS] = ELFCLASS64;
    b[EI_DATA] = ELFDATA2LSB;
    b[EI_VERSION] = EV_CURRENT;
    SetU16(b, 16, ET_DYN);
    SetU16(b, 18, EM_X86_64);
    SetU32(b, 20, EV_CURRENT);
    SetU16(b, 52, 64);

    TBytes names(1, 0);
    std::vector<std::uint32_t> nameOffsets;
    for (const auto& s : sections) {
        image.SectionOffsets.push_back(b.size());
        b.insert(b.end(), s.Data.begin(), s.Data.end());
        nameOffsets.push_back(std::uint32_t(names.size()));
        PutText(names, s.Name);
        names.push_back(0);
    }
    const std::uint32_t namesName = std::uint32_t(names.size());
    PutText(names, ".shstrtab");
    names.push_back(0);
    const std::size_t namesOffset = b.size();
    b.insert(b.end(), names.begin(), names.end());

    image.HeadersOffset = b.size();
    auto header = [&](std::uint32_t name, std::uint32_t type, std::uint64_t offset, std::uint64_t size) {
        PutU32(b, name);
        PutU32(b, type);
        PutU64(b, 0);
        PutU64(b, 0);
        PutU64(b, offset);
        PutU64(b, size);
        PutU32(b, 0);
        PutU32(b, 0);
        PutU64(b, 1);
        PutU64(b, 0);
    };
    header(0, SHT_NULL, 0, 0);
    for (std::size_t i = 0; i < sections.size(); ++i)
        header(nameOffsets[i], sections[i].Type, image.SectionOffsets[i], sections[i].Data.size());
    header(namesName, SHT_STRTAB, namesOffset, names.size());

    SetU64(b, 40, image.HeadersOffset);
    SetU16(b, 58, 64);
    SetU16(b, 60, std::uint16_t(sections.size() + 2));
    SetU16(b, 62, std::uint16_t(sections.size() + 1));
    return image;
}

// The header field offsets of section header i in an image from Build.
inline std::size_t SectionHeaderAt(const TImage& image, std::size_t i) { return image.HeadersOffset + 64 * i; }
constexpr std::size_t ShName = 0, ShType = 4, ShOffset = 24, ShSize = 32;

} // namespace testelf
