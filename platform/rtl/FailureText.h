// What a caught failure says, whatever was thrown.
//
// FailureText describes it inside a sentence of a report: an Exception's
// Message, a std::exception's what(), or the kind of anything else:
//
//   try { routine(); } catch (...) {
//       Report("the routine failed: " + FailureText(std::current_exception()));
//   }
//
// FailureMessage is what a message box shows for it on its own, as the
// application's guard shows it: an Exception's own Message, the library's one
// generic text for anything else (a std::exception's what() is the
// implementation's wording, such as "map::at", and means nothing to a user):
//
//   try { Read(); } catch (...) { ShowMessage(CurrentFailureMessage()); }
#pragma once

#include "SysTypes.h"

#include <exception>

// What is shown for a failure that is not an Exception.
inline constexpr const char* UnexpectedFailureText = "An unexpected error occurred.";

// Never throws; a failure without a text of its own is described by its kind.
AnsiString FailureText(std::exception_ptr failure) noexcept;

// The message for failure; empty for none. Never throws.
AnsiString FailureMessage(const std::exception_ptr& failure) noexcept;

// The message for the exception being handled; call only inside a catch block.
AnsiString CurrentFailureMessage() noexcept;
