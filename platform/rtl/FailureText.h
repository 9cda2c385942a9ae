// The text a user is shown for a failure, whatever was thrown: an
// Exception's own Message, for anything else (a std::exception, an int, ...)
// the library's one generic text. The application's guard and every other
// place that reports a caught failure use these, so a failure reads the same
// wherever it is shown.
//
//   try { Read(); } catch (...) { ShowMessage(CurrentFailureText()); }
#pragma once

#include "SysTypes.h"

#include <exception>

// What is shown for a failure that is not an Exception.
inline constexpr const char* UnexpectedFailureText = "An unexpected error occurred.";

// The text for failure; empty for none.
AnsiString FailureText(const std::exception_ptr& failure) noexcept;

// The text for the exception being handled; call only inside a catch block.
AnsiString CurrentFailureText() noexcept;
