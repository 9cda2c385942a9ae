// Why a file named by the user cannot be read, in words for a message:
//
//   throw EPackageError("Cannot open package '" + name + "': " + reason);
#pragma once

#include "SysTypes.h"

#include <string>

// What a file of this st_mode is, when it is not a regular one: "it is a
// directory, not a file", "it is a FIFO (named pipe), not a file", ...
const char* NotAFileReason(unsigned mode);
// Why fileName could not be found or opened, given the errno of the
// failure: the system's reason, but "no file is named" for an empty name
// and "the working directory no longer exists" for a relative name whose
// working directory was removed.
AnsiString UnreachableReason(const std::string& fileName, int error);
