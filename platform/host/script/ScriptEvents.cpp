#include "ScriptEvents.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QWidget>

// QEvent lets this one class mark an event spontaneous, as the window
// system's are (Qt's test library defines it the same way).
class QSpontaneKeyEvent
{
public:
    static inline void setSpontaneous(QEvent *ev)
    {
        ev->setSpontaneous();
    }
};

// QtGui's own step before a key press: the shortcut override, then Qt's
// shortcut map; true when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

Qt::MouseButtons PressedButtons;
ulong MouseTime = 0;

void Deliver(QWidget* widget, QEvent& event)
{
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

void SendButton(QWidget* widget, QEvent::Type type, QPoint at)
{
    if (!widget) return;
    PressedButtons.setFlag(Qt::LeftButton, type != QEvent::MouseButtonRelease);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, PressedButtons, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    event.setTimestamp(++MouseTime);
    // Far apart in time, so that no two clicks make a double click.
    if (type == QEvent::MouseButtonRelease) MouseTime += ulong(QApplication::doubleClickInterval());
    Deliver(widget, event);
}

void SendKeyEvent(QWidget* widget, bool press, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!widget) return;
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&event);
    if (press && qt_sendShortcutOverrideEvent(widget, event.timestamp(), key, modifiers, text, false, 1)) return;
    QApplication::instance()->notify(widget, &event);
}

// The modifier keys in the order a keyboard's user presses them.
constexpr struct {
    Qt::KeyboardModifier Modifier;
    Qt::Key Key;
} Modifiers[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                 {Qt::ControlModifier, Qt::Key_Control},
                 {Qt::AltModifier, Qt::Key_Alt},
                 {Qt::MetaModifier, Qt::Key_Meta}};

} // namespace

void SendClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target = widget;
    SendButton(target, QEvent::MouseButtonPress, at);
    SendButton(target, QEvent::MouseButtonRelease, at);
}

void SendDoubleClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target = widget;
    SendClick(target, at);
    SendButton(target, QEvent::MouseButtonDblClick, at);
    SendButton(target, QEvent::MouseButtonRelease, at);
}

void SendMouseMove(QWidget* widget, QPoint at)
{
    QCursor::setPos(widget->mapToGlobal(at));
    QApplication::processEvents();
}

void SendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const QPointer<QWidget> target = widget;
    Qt::KeyboardModifiers held;
    for (const auto& m : Modifiers) {
        if (!modifiers.testFlag(m.Modifier)) continue;
        SendKeyEvent(target, true, m.Key, held, {});
        held |= m.Modifier;
    }
    SendKeyEvent(target, true, key, modifiers, text);
    SendKeyEvent(target, false, key, modifiers, text);
    for (auto m = std::rbegin(Modifiers); m != std::rend(Modifiers); ++m) {
        if (!modifiers.testFlag(m->Modifier)) continue;
        SendKeyEvent(target, false, m->Key, held, {});
        held &= ~Qt::KeyboardModifiers(m->Modifier);
    }
}
