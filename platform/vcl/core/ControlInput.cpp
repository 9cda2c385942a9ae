// TControl's input: the widget's mouse, key, context-menu and enter/leave
// events as the control's own events, and the popup menu a right click opens.
#include "Controls.h"

#include "Forms.h"
#include "ObjectLife.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Null until an opener is set; until then a right click opens no menu here and stays unhandled.
TPopupMenuOpener PopupMenuOpener = nullptr;

TMouseButton MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // Side buttons are reported as left too, but make no click: WidgetEvent asks Qt's own button
    // for that.
    default: return mbLeft;
    }
}

} // namespace

void SetPopupMenuOpener(TPopupMenuOpener opener) { PopupMenuOpener = opener; }

void TControl::Click() { OnClick(this); }

void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::KeyDown(std::uint16_t& key, TShiftState shift) { OnKeyDown(this, key, shift); }

void TControl::KeyUp(std::uint16_t& key, TShiftState shift) { OnKeyUp(this, key, shift); }

void TControl::KeyPress(char& key) { OnKeyPress(this, key); }

void TControl::DoContextPopup(TPoint mousePos, bool& handled)
{
    const TWeakRef<TControl> self(this);
    OnContextPopup(this, mousePos, handled);
    if (!self || handled || !FPopupMenu || !PopupMenuOpener) return;
    // Set before the menu opens, since a chosen item may free the control; nothing of it is
    // touched afterwards.
    handled = true;
    PopupMenuOpener(FPopupMenu, this, ClientToScreen(mousePos));
}

bool TControl::DispatchWidgetEvent(QWidget* watched, QEvent* event)
{
    // False lets Qt go on with the event; a control being freed runs no more handlers.
    if (FDestroying) return false;
    return WidgetEvent(watched, event);
}

// True keeps the event from the widget. Mouse events return false, so the widget still does its
// own work with them; keys and context menus can be swallowed.
bool TControl::WidgetEvent(QWidget* watched, QEvent* event)
{
    // Each handler may free the control: what follows it asks first.
    const TWeakRef<TControl> self(this);
    // Positions are in the control's client coordinates.
    QWidget* origin = FWidget;
    if (auto* win = dynamic_cast<TWinControl*>(this)) origin = win->ClientWidget();
    auto local = [&](const QPointF& p) {
        // An inner widget has its own origin, so its points go by way of the screen: with a
        // viewport at (2, 2) in the client widget, (5, 5) becomes (7, 7).
        return watched == origin ? p.toPoint() : origin->mapFromGlobal(watched->mapToGlobal(p.toPoint()));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = local(e->position());
        TShiftState shift = ShiftStateFromQt(unsigned(e->modifiers().toInt()), unsigned(e->buttons().toInt()));
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Qt sends this event in place of the second press, so MouseDown follows here as well.
            // FMousePressed stays false, and the second release therefore brings MouseUp but no
            // further Click.
            shift << ssDouble;
            if (e->button() == Qt::LeftButton) DblClick();
            if (!self) return false;
        } else if (e->button() == Qt::LeftButton) {
            FMousePressed = true;
        }
        MouseDown(MouseButtonOf(e->button()), shift, p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = local(e->position());
        // Worked out before MouseUp, whose handler may resize or free the control. With a width of
        // 75, x from 0 to 74 clicks and 75 does not: releasing outside cancels the click.
        const bool click = e->button() == Qt::LeftButton && FMousePressed && p.x() >= 0 && p.y() >= 0 &&
                           p.x() < FWidth && p.y() < FHeight;
        if (e->button() == Qt::LeftButton) FMousePressed = false;
        MouseUp(MouseButtonOf(e->button()), ShiftStateFromQt(unsigned(e->modifiers().toInt()), unsigned(e->buttons().toInt())),
                p.x(), p.y());
        if (self && click && ClicksOnRelease()) Click();
        return false;
    }
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = local(e->position());
        MouseMove(ShiftStateFromQt(unsigned(e->modifiers().toInt()), unsigned(e->buttons().toInt())), p.x(), p.y());
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        std::uint16_t key = VirtualKeyFromQt(e->key());
        // A key without a virtual key code brings no KeyPress either.
        if (!key) return false;
        const TShiftState shift = ShiftStateFromQt(unsigned(e->modifiers().toInt()));
        if (event->type() == QEvent::KeyRelease) {
            KeyUp(key, shift);
            return key == 0;
        }
        KeyDown(key, shift);
        // A handler sets the key to zero to swallow it. The key is a local here, so it can be read
        // even if the handler freed the control, and is asked about first.
        if (key == 0) return true;
        if (!self) return false;
        const QString text = e->text();
        // Only single characters from 0x20 to 0x7F reach KeyPress: Enter, whose text is 0x0D,
        // brings KeyDown alone, and so does an accented letter.
        if (text.size() == 1 && text[0].unicode() < 0x80 && text[0].unicode() >= 0x20) {
            char c = char(text[0].unicode());
            KeyPress(c);
            if (c == 0) return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        const auto* e = static_cast<QContextMenuEvent*>(event);
        bool handled = false;
        const QPoint p = local(QPointF(e->pos()));
        DoContextPopup({p.x(), p.y()}, handled);
        return handled;
    }
    case QEvent::Enter:
        // Inner widgets with the same filter report entering too; only the outer one counts.
        if (watched == FWidget) Application->SetHint(GetLongHint(EffectiveHint()));
        return false;
    case QEvent::Leave:
        // Qt sends the parent no new Enter when the pointer comes back from a child, so the
        // parent's hint is put back here.
        if (watched == FWidget) Application->SetHint(FParent ? GetLongHint(FParent->EffectiveHint()) : AnsiString());
        return false;
    default: return false;
    }
}
