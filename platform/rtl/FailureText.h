// What a caught failure says, for a message that reports it: an
// Exception's Message, a std::exception's what(), and a fixed text for
// anything else that was thrown.
//
//   try { routine(); } catch (...) {
//       Report("the routine failed: " + FailureText(std::current_exception()));
//   }
#pragma once

#include "SysTypes.h"

#include <exception>

// Never throws; a failure without a text of its own is described by its kind.
AnsiString FailureText(std::exception_ptr failure) noexcept;
