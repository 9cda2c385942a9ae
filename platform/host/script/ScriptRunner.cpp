#include "ScriptRunner.h"

#include "ScriptCommands.h"

#include <QCoreApplication>
#include <QThread>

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

// How many event loops are running inside one another, the runner's own
// included.
int LoopDepth() { return QThread::currentThread()->loopLevel(); }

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
    const int depth = LoopDepth();
    // The newest command is still at work (not waiting in a loop it opened).
    if (!FFrames.empty() && depth <= FFrames.back()) return;
    if (FNext >= FCommands.size()) {
        Finish(0);
        return;
    }
    if (int(FFrames.size()) >= MaxScriptNesting) {
        Fail(FCommands[FNext].Line, "more than " + IntToStr(MaxScriptNesting) +
                                        " commands wait in modal windows inside one another");
        return;
    }
    FFrames.push_back(depth);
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
        Fail(command.Line, e.Message());
    } catch (const std::exception& e) {
        Fail(command.Line, e.what());
    }
}

void TScriptRunner::Fail(int line, std::string_view reason)
{
    FContext.Out.Line(ScriptErrorLine(line, reason));
    Finish(1);
}

void TScriptRunner::Finish(int status)
{
    if (FFinishing) return;
    FFinishing = true;
    FStatus = status;
}

void TScriptRunner::Unwind()
{
    const std::vector<TCustomForm*> open = OpenModalForms();
    for (TCustomForm* form : open) form->SetModalResult(mrCancel);
    if (FFrames.empty()) {
        FDone = true;
        FLoop.quit();
        return;
    }
    // A window that refuses to close (its OnCloseQuery) keeps its loop and
    // the commands waiting in it: in the end only ending the application
    // ends those loops.
    if (++FUnwindTicks == MaxUnwindTicks) {
        const AnsiString name = open.empty() ? AnsiString("a modal window") : "the modal window " + open.front()->Name();
        FContext.Out.Line(ScriptErrorLine(FCommands[FNext - 1].Line, name + " does not close"));
        FStatus = 1;
        Application->Terminate();
    }
}
