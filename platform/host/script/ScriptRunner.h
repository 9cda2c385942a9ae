// Runs the commands of a script inside the event loop.
//
// Timers drive the session: each tick runs the next command once the
// application is idle. A command that opens a modal window does not return
// until the window closes, but the window's own event loop keeps the timer
// ticking: once the modal window is showing, the next commands run inside it.
// So each running command is a frame on a stack, and it notes how deep the
// event loops were nested as it began. A tick runs a new command only when
// it fires in a loop deeper than that, one the newest command opened; a tick
// at the newest command's own depth comes from the command letting events
// through while it works (waiting until idle, say), and waits for it.
//
// Counting loops, not modal windows, is what keeps a session going when a
// modal window under the newest one is told to close: its loop cannot end
// before the ones above it, but the commands given inside those still run.
//
// A failing command writes "error: LINE: REASON" and ends the session with
// status 1; quit, the end of the script or the application ending (its main
// window closed) end it with status 0. Ending closes the modal windows that
// are still open (each returns mrCancel), so that the commands waiting in
// them return, and then leaves the runner's loop.
//
// Nothing waits without end: at most MaxScriptNesting commands wait inside
// one another's modal windows (the next one fails), and a modal window that
// keeps refusing to close when the session ends is given up on after
// MaxUnwindTicks ticks: the session reports it and ends the application's
// loops.
#pragma once

#include "ScriptContext.h"
#include "ScriptParser.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <vector>

inline constexpr int MaxScriptNesting = 32;
inline constexpr int MaxUnwindTicks = 500;

class TScriptRunner : public QObject {
public:
    TScriptRunner(std::vector<TScriptCommand> commands, TScriptContext& context);

    // Runs the session in an event loop of its own; returns the exit status.
    int Run();

private:
    void ScheduleTick();
    void Tick();
    void RunNext();
    void Fail(int line, std::string_view reason);
    void Finish(int status);
    void Unwind();

    std::vector<TScriptCommand> FCommands;
    TScriptContext& FContext;
    QEventLoop FLoop;
    // For each command running, the event loops' depth as it began.
    std::vector<int> FFrames;
    std::size_t FNext = 0;
    bool FFinishing = false;
    bool FDone = false;
    int FUnwindTicks = 0;
    int FStatus = 0;
};
