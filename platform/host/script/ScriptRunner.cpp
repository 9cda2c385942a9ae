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
    // Not a zero timer: the loop must get to wait now and then, which is when
    // the application does its idle work.
    FTimer.setInterval(1);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

int TScriptRunner::Run()
{
    FTimer.start();
    FLoop.exec();
    FTimer.stop();
    return FStatus;
}

void TScriptRunner::Tick()
{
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
    if (FFrames.empty()) FLoop.quit();
}
