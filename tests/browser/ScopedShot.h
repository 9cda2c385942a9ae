// TScopedShot: the steps that answer a modal window from inside its loop,
// bound to the scope that opens the window.
#pragma once

#include "Guard.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Runs steps from the event loop as soon as one runs (the loop of a modal
// window about to open), unless the shot is gone by then: steps for a
// window that did not open never run later, in another test's loop.
class TScopedShot {
public:
    explicit TScopedShot(std::function<void()> steps)
    {
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, [steps = std::move(steps)] { Guarded(steps); });
        FTimer.start(0);
    }

private:
    QTimer FTimer;
};
