// Runs the commands of a script inside the event loop.
//
// Timers drive the session: each tick runs the next command once the
// application is idle. A command that opens a modal window does not return
// until the window closes, but the window's own event loop keeps the timer
// ticking: once the modal window is showing, the next commands run inside it.
// So each running command is a frame on a stack; a tick runs a new command
// only when every frame is waiting in a modal window that it opened.
//
// A failing command writes "error: LINE: REASON" and ends the session with
// status 1; quit, the end of the script or the application ending (its main
// window closed) end it with status 0. Ending closes
// the modal windows that are still open (each returns mrCancel), so that the
// commands waiting in them return, and then leaves the runner's loop.
#pragma once

#include "ScriptContext.h"
#include "ScriptParser.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <vector>

class TScriptRunner : public QObject {
public:
    TScriptRunner(std::vector<TScriptCommand> commands, TScriptContext& context);

    // Runs the session in an event loop of its own; returns the exit status.
    int Run();

private:
    void ScheduleTick();
    void Tick();
    void RunNext();
    void Finish(int status);
    void Unwind();

    std::vector<TScriptCommand> FCommands;
    TScriptContext& FContext;
    QEventLoop FLoop;
    // For each command running, how many modal windows were open as it began.
    std::vector<int> FFrames;
    std::size_t FNext = 0;
    bool FFinishing = false;
    bool FDone = false;
    int FStatus = 0;
};
