// The Qt objects behind platform objects, and the handlers that free them.
//
// Qt goes on using an object after it has delivered one of its events or
// signals into platform code: a button reads itself once clicked returns, a
// widget's event filters are walked on after each one has run, a menu bar
// finishes its mouse release after the action it triggered. A handler run
// from there may free the platform object behind that Qt object, or behind
// a window that holds it.
//
// So every entry from Qt that is about one Qt object marks it for as long as
// it runs, and the platform frees the Qt objects it lets go through
// DisposeQtObject: at once, unless a marked object is that object or lies
// inside it; then it is hidden, its signals stop, and Qt frees it once the
// events being handled are done.
//
//   connect(button, &QPushButton::clicked, button, [this, button] {
//       const TQtDelivery delivering(button);
//       Guarded([this] { Click(); }, this);   // OnClick may free this control
//   });
#pragma once

#include <cstddef>

class QObject;

class TQtDelivery {
public:
    TQtDelivery() = default;
    explicit TQtDelivery(const QObject* object) { Add(object); }
    // Marks object as well (none: nothing).
    void Add(const QObject* object);
    ~TQtDelivery();
    TQtDelivery(const TQtDelivery&) = delete;
    TQtDelivery& operator=(const TQtDelivery&) = delete;

private:
    std::size_t FCount = 0;
};

// Qt is delivering an event or signal of object, or of an object inside it.
bool Delivering(const QObject* object);

// Frees object (none: nothing) now, or once Qt is done with it.
void DisposeQtObject(QObject* object);
