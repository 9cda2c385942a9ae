// The machine an ELF file is built for, read from its header alone.
#pragma once

#include "ByteSource.h"
#include "SysTypes.h"

#include <cstdint>
#include <optional>

// The header's machine number (e_machine), or none when the source does not
// start with an ELF header.
std::optional<std::uint16_t> ElfMachine(const TByteSource& source);
// The machine this program runs on, as an ELF header numbers it.
std::uint16_t HostElfMachine();
// A machine's usual name ("x86-64", "AArch64"), or "machine <n>" for one
// without a name here.
AnsiString ElfMachineName(std::uint16_t machine);
