// The text a tree or list view shows for one item or cell (internal to the
// item views). The item keeps its whole text; a view shows only its first
// line, at most MaxDisplayLength UTF-16 units of it, and "…" where anything
// was left out, so that a value of a megabyte costs no more to paint, to
// measure or to elide than a screenful. Invalid UTF-8 shows as U+FFFD (one for
// each byte Qt's decoder rejects, the text after it kept), a NUL byte as
// U+2400 "␀".
#pragma once

#include <QString>

#include <string_view>

inline constexpr qsizetype MaxDisplayLength = 4096;

// The ellipsis ending a text that was cut.
inline constexpr char16_t DisplayEllipsis = u'\u2026';
// What a NUL byte shows as.
inline constexpr char16_t DisplayNul = u'\u2400';

QString DisplayText(std::string_view text);
