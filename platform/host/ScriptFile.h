// The text of the script that --script names.
//
// A regular file is read whole; so is a pipe (a FIFO, or the shell's
// "<(commands)"), until its writer closes it. Nothing is opened before it is
// known to be one of those, and nothing is opened in a way that waits: a FIFO
// that nobody writes to is refused, not waited on.
#pragma once

#include "SysUtils.h"

#include <string>

// "-" is standard input. Raises Exception with the reason ("it is a
// directory, not a file", "No such file or directory", ...).
std::string ReadScriptFile(const std::string& fileName);
