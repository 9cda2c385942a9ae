// The path of captions that names a menu item in a script: captions joined
// with "/" ("Help/About..."). A caption's own slash is written "\/" and its
// own backslash "\\" ("View/Toggle Form\/Unit"); a backslash before anything
// else stands for itself. Error texts give the captions as they are.
#pragma once

#include "SysTypes.h"

#include <string_view>
#include <vector>

// The captions of a path, its escapes undone: "a\/b/c" is "a/b", "c".
std::vector<AnsiString> SplitMenuPath(std::string_view path);
