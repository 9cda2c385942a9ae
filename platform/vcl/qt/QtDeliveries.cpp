#include "QtDeliveries.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// The objects marked now, innermost last. Guarded: a marked object may be
// freed by other means meanwhile.
std::vector<QPointer<const QObject>>& Marked()
{
    static std::vector<QPointer<const QObject>> marked;
    return marked;
}

} // namespace

void TQtDelivery::Add(const QObject* object)
{
    if (!object) return;
    Marked().emplace_back(object);
    ++FCount;
}

// Scopes end in the reverse order of their making: this one's marks are last.
TQtDelivery::~TQtDelivery() { Marked().resize(Marked().size() - FCount); }

bool Delivering(const QObject* object)
{
    for (const QPointer<const QObject>& marked : Marked())
        for (const QObject* o = marked.data(); o; o = o->parent())
            if (o == object) return true;
    return false;
}

void DisposeQtObject(QObject* object)
{
    if (!object) return;
    if (!Delivering(object) || !QCoreApplication::instance()) {
        delete object;
        return;
    }
    if (object->isWidgetType()) static_cast<QWidget*>(object)->hide();
    // Its signals reach no handler of the platform object that is gone.
    object->blockSignals(true);
    object->deleteLater();
}
