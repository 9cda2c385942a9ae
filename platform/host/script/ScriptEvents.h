// The mouse and key events of a scripted session, made as a user's input
// makes them: spontaneous events delivered through the application (so
// that every event filter, the forms' key path and the shortcut dispatch
// see them), a key's press preceded by a shortcut override and by the
// presses of its modifiers. What Qt's test library does for widgets, so
// that ide5 needs no test library.
//
// Each call may run a handler that opens a modal window or frees the
// widget: a later event of the same call goes only where the widget is
// still there.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

void SendClick(QWidget* widget, QPoint at);
// A click, then the second press as the double-click event, and its release.
void SendDoubleClick(QWidget* widget, QPoint at);
// The pointer moved over the widget (by the cursor, as a user's mouse).
void SendMouseMove(QWidget* widget, QPoint at);
// A key's press and release with modifiers; text is what it types ("" for
// none: a key without text, or a shortcut).
void SendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
