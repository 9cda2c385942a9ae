// Shared helpers of the window and control tests: a form that frees itself,
// a way to answer a modal window from inside its loop, and waiting.
#pragma once

#include "Forms.h"
#include "Guard.h"
#include "Prompts.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Runs f from the event loop as soon as the current (modal) loop is running.
inline void WhenModal(std::function<void()> f)
{
    QTimer::singleShot(0, [f = std::move(f)] { Guarded(f); });
}

// Runs a real event loop for ms milliseconds: it blocks when it runs out of
// events, so the idle work runs as in the application.
inline void RunLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows form and waits until the window system made it the active window.
inline bool ShowActive(TCustomForm& form)
{
    form.Show();
    return QTest::qWaitForWindowActive(form.Widget());
}

// A form without owner, freed by the test.
template <class F = TForm> std::unique_ptr<F> MakeForm(int clientWidth = 400, int clientHeight = 300)
{
    auto form = std::make_unique<F>(nullptr);
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    return form;
}
