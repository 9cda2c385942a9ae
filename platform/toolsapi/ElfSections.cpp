/*
 * Checks the ELF identification and type, finds the section header table, settles its entry count
 * and the index of its name table, then scans the headers in file order for a matching name.
 * Offsets and sizes taken from the file are tested with Contains before use, so a damaged file
 * ends in EPackageError instead of a read past its end. TSectionTable reads one header at a time
 * and keeps nothing between calls.
 */
#include "ElfSections.h"

#include "SysUtils.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <elf.h>
#include <vector>

namespace {

constexpr std::uint64_t HeaderSize = 64;         // Elf64_Ehdr
constexpr std::uint64_t SectionHeaderSize = 64;  // Elf64_Shdr
constexpr std::uint64_t MaxSections = 1u << 20;

static_assert(sizeof(Elf64_Ehdr) == HeaderSize && sizeof(Elf64_Shdr) == SectionHeaderSize);

[[noreturn]] void Fail(const char* reason) { throw EPackageError(reason); }

// Builds a little-endian integer from its highest byte down, so the host's byte order does not
// matter: bytes 34 12 with width 2 give 0x12, then 0x1234. The caller keeps at + width within N
// and width at most 8.
template <std::size_t N> std::uint64_t Get(const std::array<std::uint8_t, N>& bytes, std::size_t at, int width)
{
    std::uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | bytes[at + std::size_t(i)];
    return v;
}

struct TSectionHeader {
    std::uint32_t Name = 0;
    std::uint32_t Type = 0;
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
    std::uint32_t Link = 0;
};

class TSectionTable {
public:
    TSectionTable(const TByteSource& source, std::uint64_t offset, std::uint64_t entrySize)
        : FSource(source), FOffset(offset), FEntrySize(entrySize)
    {
    }

    TSectionHeader At(std::uint64_t index) const
    {
        std::array<std::uint8_t, SectionHeaderSize> raw{};
        // The step is the file's own entry size, which may exceed the 64 bytes read: with entries
        // of 72 bytes, entry 2 starts at FOffset + 144. The caller has checked that the entry lies
        // in the source.
        FSource.Read(FOffset + index * FEntrySize, raw);
        return {std::uint32_t(Get(raw, 0, 4)), std::uint32_t(Get(raw, 4, 4)), Get(raw, 24, 8), Get(raw, 32, 8),
                std::uint32_t(Get(raw, 40, 4))};
    }

private:
    const TByteSource& FSource;
    std::uint64_t FOffset;
    std::uint64_t FEntrySize;
};

} // namespace

std::optional<TElfSection> FindElfSection(const TByteSource& source, std::string_view name)
{
    std::array<std::uint8_t, HeaderSize> header{};
    // A shorter source is read as far as it goes and the rest stays zero, so a small text file is
    // reported as not ELF rather than as too short.
    const std::size_t available = std::size_t(std::min(source.Size(), HeaderSize));
    source.Read(0, std::span(header).first(available));
    if (available < SELFMAG || std::memcmp(header.data(), ELFMAG, SELFMAG) != 0) Fail("not an ELF file");
    if (available < HeaderSize) Fail("too short for an ELF file");
    if (header[EI_CLASS] != ELFCLASS64) Fail("not a 64-bit ELF file");
    if (header[EI_DATA] != ELFDATA2LSB) Fail("not a little-endian ELF file");
    if (header[EI_VERSION] != EV_CURRENT) Fail("unknown ELF version");
    if (Get(header, 16, 2) != ET_DYN) Fail("not a shared object");

    const std::uint64_t tableOffset = Get(header, 40, 8);
    const std::uint64_t entrySize = Get(header, 58, 2);
    std::uint64_t count = Get(header, 60, 2);
    std::uint64_t stringsIndex = Get(header, 62, 2);
    if (tableOffset == 0) return std::nullopt;  // no section headers, so no sections
    if (entrySize < SectionHeaderSize) Fail("section headers of a wrong size");
    // Covers entry 0 alone, which At(0) may need before the real count is known.
    if (!source.Contains(tableOffset, entrySize)) Fail("section headers outside the file");

    const TSectionTable table(source, tableOffset, entrySize);
    // Counts that do not fit the header's fields live in the first section header.
    if (count == 0 || stringsIndex == SHN_XINDEX) {
        const TSectionHeader first = table.At(0);
        if (count == 0) count = first.Size;
        if (stringsIndex == SHN_XINDEX) stringsIndex = first.Link;
    }
    if (count == 0) return std::nullopt;
    // An extended count is a 64-bit value from the file. This limit keeps the product below from
    // wrapping: 2^20 entries of at most 65535 bytes stay under 2^36.
    if (count > MaxSections) Fail("too many sections");
    if (!source.Contains(tableOffset, count * entrySize)) Fail("section headers outside the file");
    if (stringsIndex == SHN_UNDEF) return std::nullopt;  // no section names
    if (stringsIndex >= count) Fail("section name table index out of range");

    const TSectionHeader strings = table.At(stringsIndex);
    if (strings.Type == SHT_NOBITS || !source.Contains(strings.Offset, strings.Size))
        Fail("section name table outside the file");

    // A section's name matches when the table holds name and a zero after it.
    std::vector<std::uint8_t> candidate(name.size() + 1);
    for (std::uint64_t i = 0; i < count; ++i) {
        const TSectionHeader section = table.At(i);
        // Subtracting cannot wrap as adding could. For ".vclpkg" candidate has 8 bytes, so in a
        // table of 20 bytes a name at 12 fits and one at 13 is passed over.
        if (section.Name >= strings.Size || strings.Size - section.Name < candidate.size()) continue;
        source.Read(strings.Offset + section.Name, candidate);
        const std::string_view candidateName(reinterpret_cast<const char*>(candidate.data()), name.size());
        if (candidate.back() != 0 || candidateName != name) continue;
        // Such a section occupies no bytes in the file; the search goes on, as a later one of the
        // same name may have content.
        if (section.Type == SHT_NOBITS) continue;
        if (!source.Contains(section.Offset, section.Size)) Fail("a section's content lies outside the file");
        return TElfSection{section.Offset, section.Size};
    }
    return std::nullopt;
}
