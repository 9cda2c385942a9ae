// ELF section headers of any bytes, read from memory and from a file of the
// same bytes: both must agree, a section found must lie inside the data, and
// the only failure allowed is EPackageError.
#include "ElfSections.h"
#include "PackageFormat.h"
#include "SysUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Aborting is what makes the fuzzer record the input as a failure; since this never returns,
// callers need no way out after it.
[[noreturn]] void Finding(const char* what, const AnsiString& detail = {})
{
    std::fprintf(stderr, "elf_section_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// One anonymous file for the whole run, rewritten for every input.
int FileHandle = -1;
// A path through /proc/self/fd, which lets TFileSource open by name a file that has no place in
// any directory.
std::string FileName;

// Holds one of three results: Failed set, a Section found, or neither, which means the data was
// read but has no such section.
struct TOutcome {
    bool Failed = false;
    std::optional<TElfSection> Section;
};

TOutcome Find(const TByteSource& source, std::string_view name)
{
    TOutcome out;
    try {
        out.Section = FindElfSection(source, name);
        // Checked against the same source that was searched, so the memory and the file reading
        // are each held to their own bounds.
        if (out.Section && !source.Contains(out.Section->Offset, out.Section->Size))
            Finding("a section found lies outside the data");
    } catch (const EPackageError&) {
        out.Failed = true;
    } catch (const Exception& e) {
        Finding("an exception other than EPackageError:", e.Message());
    }
    return out;
}

bool operator==(const TOutcome& a, const TOutcome& b)
{
    // Once this line has passed, both sides have a section or neither has, so testing a.Section
    // alone is enough before reading b's. Two failures count as equal whatever their messages say.
    if (a.Failed != b.Failed || a.Section.has_value() != b.Section.has_value()) return false;
    return !a.Section || (a.Section->Offset == b.Section->Offset && a.Section->Size == b.Section->Size);
}

void Rewrite(std::span<const std::uint8_t> bytes)
{
    // Emptied first so that no tail of a longer earlier input stays: 40 bytes written over 100
    // must leave a file of 40.
    if (::ftruncate(FileHandle, 0) != 0) Finding("cannot truncate the input file");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from done until all are in.
        const ssize_t n = ::pwrite(FileHandle, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n <= 0) Finding("cannot write the input file");
        done += std::size_t(n);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FileHandle = ::memfd_create("elf_section_fuzzer", MFD_CLOEXEC);
    if (FileHandle < 0) Finding("cannot create the input file");
    FileName = "/proc/self/fd/" + std::to_string(FileHandle);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    // Must come before the file source is made, or it could read the previous input.
    Rewrite(bytes);
    const TMemorySource memory(bytes);
    const TFileSource file(FileName);
    for (const std::string_view name : {PackageFormat::SectionName, std::string_view(".shstrtab"), std::string_view()}) {
        const TOutcome fromMemory = Find(memory, name);
        if (!(fromMemory == Find(file, name))) Finding("memory and file disagree on the section", AnsiString(name));
    }
    return 0;
}
