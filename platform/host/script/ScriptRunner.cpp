#include "ScriptRunner.h"

#include "ScriptCommands.h"

namespace {

// Modal windows whose loops still run: a form whose ModalResult is set is
// on its way out.
std::vector<TCustomForm*> OpenModalForms()
{
    std::vector<TCustomForm*> open;
    for (TCustomForm* form : AllForms())
        if (form->Modal() && form->ModalResult() == mrNone) open.push_back(form);
    return open;
}

} // namespace

TScriptRunner::TScriptRunner(std::vector<TScriptCommand> commands, TScriptContext& context)
    : FCommands(std::move(commands)), FContext(context)
{
}

int TScriptRunner::Run()
{
    ScheduleTick();
    FLoop.exec();
    return FStatus;
}

// Each tick is a timer of its own, started before the tick runs a command:
// Qt does not fire a timer again while its previous timeout is still being
// handled, which is what a command waiting in a modal window's loop does.
// Not a zero timer: the loop must get to wait now and then, which is when
// the application does its idle work.
void TScriptRunner::ScheduleTick()
{
    QTimer::singleShot(1, this, [this] { Tick(); });
}

void TScriptRunner::Tick()
{
    if (FDone) return;
    ScheduleTick();
    if (FFinishing) {
        Unwind();
        return;
    }
    const int modals = int(OpenModalForms().size());
    // The newest command is still at work (not waiting in a modal window it opened).
    if (!FFrames.empty() && modals <= FFrames.back()) return;
    if (FNext >= FCommands.size()) {
        Finish(0);
        return;
    }
    FFrames.push_back(modals);
    RunNext();
    FFrames.pop_back();
}

void TScriptRunner::RunNext()
{
    const TScriptCommand& command = FCommands[FNext++];
    try {
        if (!command.Fault.empty()) throw EScriptError(command.Fault);
        WaitForIdle();
        RunScriptCommand(command, FContext);
        if (FContext.QuitRequested && !FFinishing) Finish(0);
    } catch (const Exception& e) {
        FContext.Out.Line(ScriptErrorLine(command.Line, e.Message()));
        Finish(1);
    } catch (const std::exception& e) {
        FContext.Out.Line(ScriptErrorLine(command.Line, e.what()));
        Finish(1);
    }
}

void TScriptRunner::Finish(int status)
{
    if (FFinishing) return;
    FFinishing = true;
    FStatus = status;
}

void TScriptRunner::Unwind()
{
    for (TCustomForm* form : OpenModalForms()) form->SetModalResult(mrCancel);
    if (FFrames.empty()) {
        FDone = true;
        FLoop.quit();
    }
}
