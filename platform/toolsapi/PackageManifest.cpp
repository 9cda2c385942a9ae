/*
 * Extracts the manifest section from an ELF file or memory image and decodes it into a
 * TPackageManifest. The ReadPackageManifest overloads end in ParseManifestSection, which first
 * checks the whole directory and notes where the known resources lie, then decodes them one by
 * one. TReader keeps the position and does the bounds checks, so the parsers only name what they
 * are reading. A failed check leaves as EPackageError, and no partly filled manifest is returned.
 */
#include "PackageManifest.h"

#include "ElfSections.h"
#include "OutsideText.h"
#include "SysUtils.h"

#include <optional>

namespace {

// Reads a resource or a record front to back; any read past its end, or any
// value out of range, raises the corrupt-manifest error with what was read.
class TReader {
public:
    TReader(std::span<const std::uint8_t> bytes, std::string_view fileName, std::string_view what)
        : FBytes(bytes), FFileName(fileName), FWhat(what)
    {
    }

    [[noreturn]] void Fail(std::string_view reason) const
    {
        throw EPackageError("The manifest of package '" + PrintableText(FFileName) + "' is corrupt: " +
                            AnsiString(FWhat) + " " + AnsiString(reason));
    }

    std::size_t Left() const { return FBytes.size() - FPos; }
    bool AtEnd() const { return FPos == FBytes.size(); }

    std::span<const std::uint8_t> Bytes(std::size_t count, std::string_view item)
    {
        // Comparing with what is left, instead of adding count to the position, cannot overflow.
        // The result is a view into the input, so the input must outlive it.
        if (count > Left()) Fail("ends inside " + AnsiString(item));
        const auto out = FBytes.subspan(FPos, count);
        FPos += count;
        return out;
    }
    std::uint8_t U8(std::string_view item) { return Bytes(1, item)[0]; }
    std::uint32_t U32(std::string_view item)
    {
        const auto b = Bytes(4, item);
        // Lowest byte first: 01 02 00 00 gives 0x0201, which is 513. The casts keep the shift by
        // 24 out of signed int.
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    AnsiString Name(std::string_view item)
    {
        const std::uint8_t length = U8(item);
        const auto b = Bytes(length, item);
        AnsiString name(b.begin(), b.end());
        // A length of 0 passes the read but fails here, as an empty name is no identifier.
        if (!IsManifestIdentifier(name)) Fail("has an invalid name in " + AnsiString(item));
        return name;
    }
    // A count of entries that each take at least minSize bytes.
    std::uint32_t Count(std::string_view item, std::size_t minSize)
    {
        const std::uint32_t count = U32(item);
        // Dividing avoids an overflowing product: with 10 bytes left and minSize 3, a count of 3
        // passes and 4 is refused before the caller's loop starts.
        if (count > Left() / minSize) Fail("claims more " + AnsiString(item) + " than it holds");
        return count;
    }

private:
    std::span<const std::uint8_t> FBytes;
    std::size_t FPos = 0;
    std::string_view FFileName;
    std::string_view FWhat;
};

void ParsePackageInfo(std::span<const std::uint8_t> data, std::string_view fileName, TPackageManifest& m)
{
    TReader r(data, fileName, PackageFormat::PackageInfo);
    m.Flags = r.U32("the flags");
    // The hash byte and the length byte are the least an entry can claim; Name checks the rest.
    const std::uint32_t required = r.Count("required packages", 2);
    for (std::uint32_t i = 0; i < required; ++i) {
        // The hash byte is passed over; only contained units keep theirs.
        r.U8("required packages");
        m.Requires.push_back(r.Name("required packages"));
    }
    const std::uint32_t contains = r.Count("contained units", 3);
    for (std::uint32_t i = 0; i < contains; ++i) {
        TPackageUnit unit;
        unit.Flags = r.U8("contained units");
        unit.HashCode = r.U8("contained units");
        unit.Name = r.Name("contained units");
        m.Contains.push_back(std::move(unit));
    }
    if (!r.AtEnd()) r.Fail("has bytes after the last unit");
}

void ParseDescription(std::span<const std::uint8_t> data, std::string_view fileName, TPackageManifest& m)
{
    if (data.size() % 2 != 0) TReader(data, fileName, PackageFormat::Description).Fail("is not UTF-16 text");
    // The stored copy keeps all the bytes, also those after the zero unit that ends the text.
    m.DescriptionData.assign(data.begin(), data.end());
    WideString text;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        // Low byte first: 41 00 becomes 0x0041, the letter A.
        const char16_t c = char16_t(data[i] | data[i + 1] << 8);
        if (c == 0) break;
        text.push_back(c);
    }
    m.Description = WideToUtf8(text);
}

} // namespace

TPackageManifest ParseManifestSection(std::span<const std::uint8_t> section, std::string_view fileName)
{
    TReader r(section, fileName, "manifest section");
    const auto signature = r.Bytes(PackageFormat::Signature.size(), "its signature");
    if (!std::equal(signature.begin(), signature.end(), PackageFormat::Signature.begin()))
        r.Fail("has a wrong signature");
    const std::uint32_t version = r.U32("its version");
    if (version != PackageFormat::Version)
        r.Fail("has an unknown version " + IntToStr(version) + " (the IDE reads version " +
               IntToStr(PackageFormat::Version) + ")");
    const std::uint32_t count = r.U32("its resource count");
    if (count > PackageFormat::MaxResources) r.Fail("claims too many resources");

    // Unset means absent, which differs from present but empty. The spans point into section; the
    // manifest gets copies.
    std::optional<std::span<const std::uint8_t>> description, info, options, sdk;
    std::vector<AnsiString> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t length = r.U8("a resource name");
        if (length == 0 || length > PackageFormat::MaxResourceNameLength) r.Fail("has a resource name of a wrong length");
        const auto b = r.Bytes(length, "a resource name");
        const AnsiString name(b.begin(), b.end());
        // The name is checked before later messages quote it.
        for (const char c : name)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) r.Fail("has an invalid resource name");
        for (const auto& other : seen)
            if (other == name) r.Fail("holds resource " + name + " twice");
        seen.push_back(name);
        const std::uint32_t size = r.U32("a resource size");
        const auto data = r.Bytes(size, "resource " + name);
        // A resource of another name is skipped, though it had to pass the same length, name and
        // duplicate checks.
        if (name == PackageFormat::Description) description = data;
        else if (name == PackageFormat::PackageInfo) info = data;
        else if (name == PackageFormat::PackageOptions) options = data;
        else if (name == PackageFormat::SdkVersion) sdk = data;
    }
    if (r.Left() > PackageFormat::MaxPadding) r.Fail("has bytes after the last resource");
    // Padding of 3 zero bytes passes; 16 zero bytes fail above, and one non-zero byte fails here.
    for (const auto b : r.Bytes(r.Left(), "its padding"))
        if (b != 0) r.Fail("has bytes after the last resource");
    if (!info) r.Fail("lacks resource PACKAGEINFO");

    TPackageManifest m;
    ParsePackageInfo(*info, fileName, m);
    if (description) ParseDescription(*description, fileName, m);
    if (options) m.Options.assign(options->begin(), options->end());
    if (sdk) {
        TReader v(*sdk, fileName, PackageFormat::SdkVersion);
        // Braces evaluate left to right, so the major version is read first; with parentheses the
        // order would not be fixed.
        m.Sdk = TSdkVersion{v.U32("the major version"), v.U32("the minor version")};
        if (!v.AtEnd()) v.Fail("has bytes after the minor version");
    }
    return m;
}

TPackageManifest ReadPackageManifest(const TByteSource& source, std::string_view fileName)
{
    std::optional<TElfSection> section;
    try {
        section = FindElfSection(source, PackageFormat::SectionName);
    } catch (const EPackageError& e) {
        throw EPackageError("'" + PrintableText(fileName) + "' is not a package module: " + e.Message());
    }
    if (!section)
        throw EPackageError("'" + PrintableText(fileName) + "' is not a package module: it carries no manifest");
    // Checked before the allocation below, since the size comes from the file.
    if (section->Size > PackageFormat::MaxSectionSize)
        throw EPackageError("The manifest of package '" + PrintableText(fileName) + "' is corrupt: it is too large");
    std::vector<std::uint8_t> bytes(section->Size);
    try {
        source.Read(section->Offset, bytes);
    } catch (const EPackageError& e) {
        throw EPackageError("Cannot read package '" + PrintableText(fileName) + "': " + e.Message());
    }
    return ParseManifestSection(bytes, fileName);
}

TPackageManifest ReadPackageManifest(std::span<const std::uint8_t> image, std::string_view fileName)
{
    // The temporary source may go once the call returns: the manifest holds no views into it.
    return ReadPackageManifest(TMemorySource(image), fileName);
}

std::unique_ptr<TFileSource> OpenPackageFile(const std::string& fileName)
{
    try {
        return std::make_unique<TFileSource>(fileName);
    } catch (const EPackageError& e) {
        throw EPackageError("Cannot open package '" + PrintableText(fileName) + "': " + e.Message());
    }
}

TPackageManifest ReadPackageManifestFile(const std::string& fileName)
{
    // The temporary pointer lives until the full expression ends, so the file stays open while it
    // is read and closes afterwards.
    return ReadPackageManifest(*OpenPackageFile(fileName), fileName);
}
