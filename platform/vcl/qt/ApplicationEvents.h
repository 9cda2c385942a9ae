// The application's side of Qt: the class library's look, one event filter
// on the Qt application for the key path of every form, the focus tracking
// behind ActiveControl, and the idle work when the event loop runs dry.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class TApplication;

class TApplicationEvents : public QObject {
    Q_OBJECT
public:
    explicit TApplicationEvents(TApplication* application);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyEvent(QWidget* target, QKeyEvent* event);
    // Alt pressed and released with nothing between opens the menu bar.
    bool AltAlone(QEvent::Type type, QWidget* target, const QKeyEvent* key);
    void FocusChanged(QWidget* now);

    TApplication* FApplication;
    // The key event last seen, to tell its propagation to parents from a new one.
    const QEvent* FLastKey = nullptr;
    QPointer<QWidget> FLastTarget;
    // A shortcut override already offered to the form, and whether it took it.
    struct TOffered {
        bool Valid = false;
        int Key = 0;
        int Modifiers = 0;
        bool Used = false;
    } FOffered;
    // The widget that had the keyboard when Alt went down alone, until
    // another key or a mouse button goes down.
    QPointer<QWidget> FAltDown;
};
