/*
 * Finds the machine number in an ELF header, supplies the number of the processor this program is
 * built for, and turns such numbers into names. All three use the e_machine numbering, so a file's
 * number can be compared directly with the host's.
 */
#include "ElfMachine.h"

#include "SysUtils.h"

#include <array>
#include <cstring>
#include <elf.h>

std::optional<std::uint16_t> ElfMachine(const TByteSource& source)
{
    // e_ident, e_type, then e_machine: the same place in 32- and 64-bit headers.
    std::array<std::uint8_t, 20> header{};
    // A source under 20 bytes yields no machine instead of an exception from Read.
    if (!source.Contains(0, header.size())) return std::nullopt;
    source.Read(0, header);
    if (std::memcmp(header.data(), ELFMAG, SELFMAG) != 0) return std::nullopt;
    // x86-64 is 62 (0x3E): little-endian files store 3E 00, big-endian order would be 00 3E, and
    // each branch rebuilds 62.
    const std::uint16_t low = header[18], high = header[19];
    if (header[EI_DATA] == ELFDATA2MSB) return std::uint16_t(low << 8 | high);
    return std::uint16_t(high << 8 | low);
}

// Chosen at compile time; an unlisted processor stops the build.
std::uint16_t HostElfMachine()
{
#if defined(__x86_64__)
    return EM_X86_64;
#elif defined(__aarch64__)
    return EM_AARCH64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__arm__)
    return EM_ARM;
#elif defined(__riscv)
    return EM_RISCV;
#elif defined(__powerpc64__)
    return EM_PPC64;
#elif defined(__s390x__)
    return EM_S390;
#else
#error "HostElfMachine: the ELF machine number of this processor"
#endif
}

AnsiString ElfMachineName(std::uint16_t machine)
{
    switch (machine) {
    case EM_X86_64: return "x86-64";
    case EM_AARCH64: return "AArch64";
    case EM_386: return "i386";
    case EM_ARM: return "ARM";
    case EM_RISCV: return "RISC-V";
    case EM_PPC64: return "PowerPC 64";
    case EM_PPC: return "PowerPC";
    case EM_S390: return "IBM S/390";
    case EM_MIPS: return "MIPS";
    case EM_SPARCV9: return "SPARC V9";
    case EM_IA_64: return "IA-64";
    default: return "machine " + IntToStr(int(machine));
    }
}
