// Text that comes from outside the IDE (package manifests, component names,
// property values, script arguments), made safe to print on one line of a
// terminal or a log: it cannot forge a line, drive the terminal or flood it.
#pragma once

#include "SysTypes.h"

#include <cstddef>
#include <string_view>

// The longest outside text printed whole, in bytes.
inline constexpr std::size_t OutsideTextLimit = 4096;

// text with every control character (C0, DEL, and the C1 range of UTF-8),
// every Unicode format or bidirectional control (U+200B-U+200F,
// U+202A-U+202E, U+2066-U+2069, U+FEFF, the other characters of category
// Cf) and line or paragraph separator (U+2028, U+2029), byte by byte, and
// every byte that is not part of valid UTF-8 written as an escape
// ("\n", "\t", "\\", "\x1b"), a backslash doubled; once the printed text
// holds limit bytes (a character or escape at the limit is kept whole), the
// rest of the original is cut and "...[N more bytes]" says how much.
AnsiString PrintableText(std::string_view text, std::size_t limit = OutsideTextLimit);
