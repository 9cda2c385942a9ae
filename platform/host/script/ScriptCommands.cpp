/*
 * Runs one parsed script command by comparing its verb and passing it to the matching part, with
 * the shared context for lookup and output. Failures leave as exceptions, so a normal return means
 * the command ran. Quit only sets a flag in the context.
 */
#include "ScriptCommands.h"

#include "ScriptDumps.h"

#include <QCoreApplication>

void WaitForIdle()
{
    // Handling an event can post further ones, which a later round picks up; the idle work follows
    // so that it sees their results.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    Application->DoIdle();
}

namespace {

void Screenshot(const TScriptCommand& command, TScriptContext& context)
{
    // With the file as sole argument the size is 1, and "@" asks for the active form.
    TCustomForm* form = context.Lookup.Form(command.Args.size() > 1 ? std::string_view(command.Args[1]) : "@");
    if (!form->Visible()) throw EScriptError(form->Name() + " is not visible");
    if (!form->SaveImage(command.Args[0])) throw EScriptError("cannot write " + command.Args[0]);
}

} // namespace

void RunScriptCommand(const TScriptCommand& command, TScriptContext& context)
{
    const AnsiString& verb = command.Verb;
    if (verb == "menu" || verb == "popup") {
        RunMenuCommand(command, context);
    } else if (verb == "select") {
        RunSelectCommand(command, context);
    } else if (verb == "dump") {
        DumpComponent(context.Lookup.Component(command.Args[0]), context.Out);
    } else if (verb == "dump-components") {
        DumpComponents(*context.Lookup.Form(command.Args[0]), context.Out);
    } else if (verb == "dump-menu") {
        DumpMenu(*context.Lookup.Form(command.Args[0]), context.Out);
    } else if (verb == "dump-actions") {
        DumpActions(*context.Lookup.Form(command.Args[0]), context.Out);
    } else if (verb == "dump-wizards") {
        if (!context.Wizards) throw EScriptError("no IDE is running");
        DumpWizards(*context.Wizards, context.Out);
    } else if (verb == "screenshot") {
        Screenshot(command, context);
    } else if (verb == "idle") {
        WaitForIdle();
    } else if (verb == "quit") {
        context.QuitRequested = true;
    } else {
        // Misspelt verbs land here too, and RunInputCommand throws for them.
        RunInputCommand(command, context);
    }
}
