// Text that comes from outside the IDE (package manifests, component names,
// property values, script arguments), made safe to print on one line of a
// terminal or a log: it cannot forge a line, drive the terminal or flood it.
#pragma once

#include "SysTypes.h"

#include <cstddef>
#include <string_view>

// The longest outside text printed whole, in bytes.
inline constexpr std::size_t OutsideTextLimit = 4096;

// text with every control character (C0, DEL, and the C1 range of UTF-8)
// and every byte that is not part of valid UTF-8 written as an escape
// ("\n", "\t", "\\", "\x1b"), a backslash doubled; beyond limit bytes of
// the original, the rest is cut and "...[N more bytes]" says how much.
AnsiString PrintableText(std::string_view text, std::size_t limit = OutsideTextLimit);
