// Menu items as a script reaches them: by a path of captions with the
// ampersands left out ("Help/About", "Property Filter/Preset Filters.../Simple properties"),
// written as ScriptMenuPath.h says.
#pragma once

#include "Menus.h"
#include "ScriptMenuPath.h"

#include <string_view>

// The captions of a path, its escapes undone: "a\/b/c" is "a/b", "c".
std::vector<AnsiString> SplitMenuPath(std::string_view path);

// Opens the items along path below root as a user would (each one's OnClick,
// then its items' action updates) and returns the last one. Raises
// EScriptError when an item is missing or disabled on the way.
TMenuItem* OpenMenuPath(TMenuItem* root, std::string_view path);

// Chooses item as the user would: brings its action's state up to date and
// runs it inside the application's guard. Raises EScriptError when the item
// is disabled.
void ChooseMenuItem(TMenuItem* item);

// The items' linked actions' updates, so that the items show their state now.
void UpdateMenuItems(TMenuItem* parent);
