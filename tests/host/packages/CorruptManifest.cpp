// A module whose manifest section is malformed in the one way CORRUPTION
// names (a TCorruption). Its bytes are a good manifest, encoded as
// vcl_add_package encodes one, then changed here at compile time, so every
// build makes the same module. The loader must refuse it from its file.
#include "PackageResources.h"
#include "SysInit.h"
#include "TestMenuWizard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

enum class TCorruption {
    Truncated,      // the section ends inside PACKAGEINFO
    Version,        // a directory version the IDE does not read
    ResourceCount,  // the directory counts one resource more than it holds
    PackageCount,   // PACKAGEINFO counts more required packages than it holds
};
constexpr TCorruption Corruption = TCorruption::CORRUPTION;

constexpr std::string_view Requires[] = {"VCL50"};
constexpr TManifestUnit Contains[] = {{"Corruptmanifest", 0}};
constexpr TManifestFields Fields{u"A corrupt manifest", 0x48000003, Requires, Contains, {}};
constexpr auto Good = EncodeManifest<ManifestSize(Fields)>(Fields);

constexpr std::uint32_t U32At(std::size_t at)
{
    return std::uint32_t(Good[at]) | std::uint32_t(Good[at + 1]) << 8 | std::uint32_t(Good[at + 2]) << 16 |
           std::uint32_t(Good[at + 3]) << 24;
}

// Where the data of the good manifest's resource `name` begins.
constexpr std::size_t DataOf(std::string_view name)
{
    std::size_t at = PackageFormat::Signature.size() + 8;  // the signature, version and count
    for (std::uint32_t i = 0; i < U32At(PackageFormat::Signature.size() + 4); ++i) {
        const std::size_t length = Good[at];
        const std::size_t data = at + 1 + length + 4;
        bool same = length == name.size();
        for (std::size_t c = 0; same && c < length; ++c) same = Good[at + 1 + c] == std::uint8_t(name[c]);
        if (same) return data;
        at = data + U32At(at + 1 + length);
    }
    throw "the good manifest lacks the resource";
}

constexpr std::size_t KeptSize =
    Corruption == TCorruption::Truncated ? DataOf(PackageFormat::PackageInfo) + 6 : Good.size();

constexpr std::array<std::uint8_t, KeptSize> Corrupted()
{
    std::array<std::uint8_t, KeptSize> bytes{};
    for (std::size_t i = 0; i < KeptSize; ++i) bytes[i] = Good[i];
    switch (Corruption) {
    case TCorruption::Truncated:
        break;
    case TCorruption::Version:
        bytes[PackageFormat::Signature.size()] = PackageFormat::Version + 1;
        break;
    case TCorruption::ResourceCount:
        ++bytes[PackageFormat::Signature.size() + 4];
        break;
    case TCorruption::PackageCount:
        bytes[DataOf(PackageFormat::PackageInfo) + 4] = 200;  // of the one there is
        break;
    }
    return bytes;
}

[[gnu::section(VCL_PACKAGE_SECTION), gnu::used]] constexpr std::array<std::uint8_t, KeptSize> VclPackageManifest =
    Corrupted();

const TUnitInitEntry Units[] = {{nullptr, nullptr}};

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

// Never runs: a wizard in the IDE would show that the module was loaded.
namespace Corruptmanifest {
void Register() { RegisterTestWizard("Test.Corrupt", "Corrupt Manifest", TWizardState{wsEnabled}); }
} // namespace Corruptmanifest
VCL_REGISTER_UNIT(Corruptmanifest)
