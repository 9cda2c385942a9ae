// A scripted session against the running application, for ide5's --script
// and for tests:
//
//   TScriptOutput out;
//   const int status = RunScript("menu Help/About\ndump @\nkey Esc\n", out, order, &wizards);
//   // out.Lines(): what the dumps and the message boxes wrote
//
// While the session runs, message boxes and links are written to the output
// instead of being shown (ScriptPrompts.h).
#pragma once

#include "ScriptLookup.h"
#include "ScriptOutput.h"

#include <string_view>

class TWizardServices;

// Returns the exit status: 0 after quit or the end of the script, 1 after a
// failing command.
int RunScript(std::string_view script, TScriptOutput& out, const TFormShowOrder& order,
              const TWizardServices* wizards);
