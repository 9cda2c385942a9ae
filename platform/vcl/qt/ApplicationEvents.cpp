#include "ApplicationEvents.h"

#include "Forms.h"
#include "Guard.h"
#include "LibraryStyle.h"
#include "MenuView.h"
#include "ObjectLife.h"
#include "QtDeliveries.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

TApplicationEvents::TApplicationEvents(TApplication* application) : FApplication(application)
{
    InstallLibraryLook();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Guarded([&] { FocusChanged(now); }); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { Guarded([&] { FApplication->DoIdle(); }); });
}

bool TApplicationEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress) FAltDown = nullptr;
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease) ||
        !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (type != QEvent::ShortcutOverride && AltAlone(type, target, static_cast<QKeyEvent*>(event))) return true;
    if (type == QEvent::KeyRelease) return false;
    // A menu bar that has the keyboard (opened from it, or left open by
    // Esc) moves through its titles itself.
    if (qobject_cast<QMenuBar*>(target) && target->hasFocus()) return false;
    // Qt hands an unused key on to the parents; only its first receiver counts.
    if (event == FLastKey && FLastTarget && target->isAncestorOf(FLastTarget)) return false;
    FLastKey = event;
    FLastTarget = target;
    bool used = false;
    // A shortcut's handler may free the target's form.
    const TQtDelivery delivering(target);
    Guarded([&] { used = KeyEvent(target, static_cast<QKeyEvent*>(event)); });
    return used;
}

// The key path: the form of the focused control sees a key before the
// control does. Qt first offers a key as a shortcut override; when the form
// takes it then, the key press that follows is swallowed.
bool TApplicationEvents::KeyEvent(QWidget* target, QKeyEvent* event)
{
    const int modifiers = event->modifiers().toInt();
    if (event->type() == QEvent::KeyPress && FOffered.Valid && FOffered.Key == event->key() &&
        FOffered.Modifiers == modifiers) {
        const bool used = FOffered.Used;
        FOffered = {};
        return used;
    }
    FOffered = {};
    const TShortCut key = ShortCutFromKeyEvent(*event);
    if (!key) return false;
    TCustomForm* form = GetParentForm(TControl::FromWidget(target));
    if (!form || form->Destroying()) return false;
    const TWeakRef<TCustomForm> alive(form);
    bool used = form->PreviewKey(key);
    // F10 that no command takes opens the menu bar, as desktop programs do.
    if (!used && alive && key == ShortCut(VK_F1 + 9, {})) used = OpenMenuBar(form->MenuBarWidget());
    if (event->type() == QEvent::ShortcutOverride) {
        FOffered = {true, event->key(), modifiers, used};
        if (used) event->accept();
    }
    return used;
}

bool TApplicationEvents::AltAlone(QEvent::Type type, QWidget* target, const QKeyEvent* key)
{
    const bool alt = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
    if (type == QEvent::KeyPress) {
        if (!alt)
            FAltDown = nullptr;
        else if (!key->isAutoRepeat())
            FAltDown = target;
        return false;
    }
    if (!alt || key->isAutoRepeat() || !FAltDown || FAltDown != target) return false;
    FAltDown = nullptr;
    TCustomForm* form = GetParentForm(TControl::FromWidget(target));
    return form && !form->Destroying() && OpenMenuBar(form->MenuBarWidget());
}

void TApplicationEvents::FocusChanged(QWidget* now)
{
    TControl* control = TControl::FromWidget(now);
    while (control && !dynamic_cast<TWinControl*>(control)) control = control->Parent();
    TCustomForm* form = GetParentForm(control);
    if (!form || form->Destroying() || control == form) return;
    form->FocusMoved(static_cast<TWinControl*>(control));
}
