/*
 * Builds the prompt sink, lookup, context and runner on the stack, so prompts go to the output
 * until Run returns.
 */
#include "ScriptSession.h"

#include "ScriptPrompts.h"
#include "ScriptRunner.h"

int RunScript(std::string_view script, TScriptOutput& out, const TFormShowOrder& order,
              const TWizardServices* wizards)
{
    const TScriptPromptSink prompts(out);
    const TScriptLookup lookup(order);
    TScriptContext context{out, lookup, wizards};
    TScriptRunner runner(ParseScript(script), context);
    return runner.Run();
}
