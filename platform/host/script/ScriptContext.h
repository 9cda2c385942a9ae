// What the commands of a scripted session work with.
#pragma once

#include "ScriptLookup.h"
#include "ScriptOutput.h"

class TWizardServices;

struct TScriptContext {
    TScriptOutput& Out;
    const TScriptLookup& Lookup;
    // The IDE's wizard register, for dump-wizards; none outside the IDE.
    const TWizardServices* Wizards = nullptr;
    // Set by quit: the runner ends the session after the command.
    bool QuitRequested = false;
};
