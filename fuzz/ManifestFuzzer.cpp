// Package manifests of any bytes, read both as a whole module image and as
// the content of a manifest section: each read must give a manifest or raise
// EPackageError. Anything else is a finding.
#include "PackageManifest.h"
#include "SysUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

[[noreturn]] void Finding(const char* what, const AnsiString& detail = {})
{
    std::fprintf(stderr, "manifest_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// What a manifest that was read promises its users.
void CheckManifest(const TPackageManifest& m)
{
    for (const AnsiString& name : m.Requires)
        if (!IsManifestIdentifier(name)) Finding("a required package's name is no identifier:", name);
    for (const TPackageUnit& unit : m.Contains)
        if (!IsManifestIdentifier(unit.Name)) Finding("a unit's name is no identifier:", unit.Name);
    if (m.DescriptionData.size() % 2 != 0) Finding("the description is not UTF-16");
}

template <class F> void Expect(F&& read)
{
    try {
        CheckManifest(read());
    } catch (const EPackageError&) {
    } catch (const Exception& e) {
        Finding("an exception other than EPackageError:", e.Message());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    Expect([&] { return ReadPackageManifest(bytes, "Fuzz.bpl"); });
    Expect([&] { return ParseManifestSection(bytes, "Fuzz.bpl"); });
    return 0;
}
