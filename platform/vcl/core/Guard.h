// The one guard through which every entry from Qt into platform code passes:
// slots, event filters, paint events, model data(), delegates. An Exception
// shows its Message in a message box, any other C++ exception a generic
// text; the application carries on. No exception crosses a Qt frame.
//
//   connect(button, &QPushButton::clicked, [this] { Guarded([&] { Click(); }); });
//
// The sender named to the application is held weakly: a handler may free
// it before it fails, and the failure then has no sender.
#pragma once

#include "ObjectLife.h"

#include <utility>

class TObject;

// Shows the exception being handled; call only inside a catch block. Never throws.
void HandleGuardedException(TObject* sender = nullptr) noexcept;

// Runs f; true when it returned normally, false when it threw (and was shown).
template <class F> bool Guarded(F&& f, TObject* sender = nullptr) noexcept
{
    const TWeakRef<TObject> from(sender);
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        HandleGuardedException(from.Get());
        return false;
    }
}

// For entries that must give Qt a value: f's result, or fallback when it threw.
template <class R, class F> R GuardedValue(R fallback, F&& f, TObject* sender = nullptr) noexcept
{
    const TWeakRef<TObject> from(sender);
    try {
        return std::forward<F>(f)();
    } catch (...) {
        HandleGuardedException(from.Get());
        return fallback;
    }
}
