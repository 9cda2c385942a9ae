// click, dblclick, hover, focus, activate, key and type: real mouse and key
// events (ScriptEvents.h), so that every event filter, the forms' key path
// and the shortcut dispatch see them as they would a user's.
#include "ScriptCommands.h"
#include "ScriptEvents.h"
#include "ScriptMenus.h"
#include "ScriptModality.h"
#include "ScriptTyping.h"

#include "Forms.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace {

// A control that can take the mouse: shown and enabled, with its parents,
// and not behind a modal window.
QWidget* MouseTarget(TControl* control, std::string_view name)
{
    if (!control->Showing()) throw EScriptError(AnsiString(name) + " is not visible");
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled()) throw EScriptError(AnsiString(name) + " is disabled");
    CheckNotBlocked(control, name);
    return control->Widget();
}

// Where a click on the control lands: the centre of an item view's current
// item, or of the control.
std::pair<QWidget*, QPoint> ClickPoint(QWidget* widget)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        const QRect item = view->visualRect(view->currentIndex());
        if (item.isValid()) return {view->viewport(), item.center()};
        return {view->viewport(), view->viewport()->rect().center()};
    }
    return {widget, widget->rect().center()};
}

// The Qt action that shows item: the menu's Qt side holds one action per
// item, in item order, in the bar or in the parent item's submenu.
QAction* ItemAction(const TMenuItem* item)
{
    const TMenuItem* parent = item->Parent();
    if (!parent) return nullptr;
    QWidget* holder = nullptr;
    if (!parent->Parent()) {
        TMenu* menu = item->GetParentMenu();
        if (auto* main = dynamic_cast<TMainMenu*>(menu)) holder = main->BarWidget();
        else if (auto* popup = dynamic_cast<TPopupMenu*>(menu)) holder = popup->MenuWidget();
    } else if (QAction* parentAction = ItemAction(parent)) {
        holder = parentAction->menu();
    }
    if (!holder) return nullptr;
    const auto actions = holder->actions();
    const int index = item->MenuIndex();
    return index >= 0 && index < actions.size() ? actions[index] : nullptr;
}

void Click(const TScriptCommand& command, TScriptContext& context)
{
    TComponent* component = context.Lookup.Component(command.Args[0]);
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        CheckNotBlocked(item, command.Args[0]);
        ChooseMenuItem(item);
        return;
    }
    auto* control = dynamic_cast<TControl*>(component);
    if (!control) throw EScriptError(command.Args[0] + " cannot be clicked");
    const auto [widget, point] = ClickPoint(MouseTarget(control, command.Args[0]));
    SendClick(widget, point);
}

void DoubleClick(const TScriptCommand& command, TScriptContext& context)
{
    auto* control = context.Lookup.As<TControl>(command.Args[0], "a control");
    const auto [target, point] = ClickPoint(MouseTarget(control, command.Args[0]));
    SendDoubleClick(target, point);
}

void Hover(const TScriptCommand& command, TScriptContext& context)
{
    TComponent* component = context.Lookup.Component(command.Args[0]);
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        CheckNotBlocked(item, command.Args[0]);
        QAction* action = ItemAction(item);
        if (!action) throw EScriptError(command.Args[0] + " is not shown in a menu");
        action->hover();
        return;
    }
    auto* control = dynamic_cast<TControl*>(component);
    if (!control) throw EScriptError(command.Args[0] + " cannot be hovered");
    if (!control->Showing()) throw EScriptError(command.Args[0] + " is not visible");
    CheckNotBlocked(control, command.Args[0]);
    QWidget* widget = control->Widget();
    SendMouseMove(widget, widget->rect().center());
}

void Focus(const TScriptCommand& command, TScriptContext& context)
{
    auto* control = context.Lookup.As<TWinControl>(command.Args[0], "a windowed control");
    if (!control->CanFocus()) throw EScriptError(command.Args[0] + " cannot take the focus");
    CheckNotBlocked(control, command.Args[0]);
    // As a click into it would, focusing a control activates its window.
    if (TCustomForm* form = GetParentForm(control); form && form != Application->ActiveForm()) {
        form->Widget()->activateWindow();
        WaitForIdle();
    }
    control->SetFocus();
}

void Activate(const TScriptCommand& command, TScriptContext& context)
{
    TCustomForm* form = context.Lookup.Form(command.Args[0]);
    if (!form->Showing()) throw EScriptError(command.Args[0] + " is not visible");
    CheckNotBlocked(form, command.Args[0]);
    if (form == Application->ActiveForm()) return;
    // As a click on it would (the window manager raises what it activates).
    const QPointer<QWidget> window = form->Widget();
    window->activateWindow();
    WaitForIdle();
    if (!window || TControl::FromWidget(window) != Application->ActiveForm())
        throw EScriptError(command.Args[0] + " did not become the active window");
}

// Where a key goes: the focused widget, else the active window; never a
// window behind a modal one.
QWidget* KeyTarget()
{
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) throw EScriptError("no window has the focus");
    const TControl* control = TControl::FromWidget(target);
    const TCustomForm* form = control ? GetParentForm(control) : nullptr;
    CheckNotBlocked(target, "the keyboard's window " + (form ? form->Name() : AnsiString(target->window()->windowTitle().toStdString())));
    return target;
}


// The text a named key types (as a keyboard without Shift): a letter in
// lower case, the other printable ASCII keys themselves, Backspace, Tab,
// Enter and Esc their control characters, the rest none.
QString KeyText(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(char16_t(u'a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QChar(char16_t(key));
    switch (key) {
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
    }
}

void Keys(const TScriptCommand& command)
{
    std::string_view keys = command.Args[0];
    while (!keys.empty()) {
        const std::size_t blank = keys.find(' ');
        const std::string_view name = keys.substr(0, blank);
        keys.remove_prefix(blank == std::string_view::npos ? keys.size() : blank + 1);
        if (name.empty()) continue;
        const TShortCut shortCut = TextToShortCut(name);
        const int qtKey = shortCut ? QtKeyFromVirtualKey(ShortCutKey(shortCut)) : 0;
        if (!qtKey) throw EScriptError("unknown key '" + AnsiString(name) + "'");
        const TShiftState shift = ShortCutShift(shortCut);
        Qt::KeyboardModifiers modifiers;
        if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
        if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
        if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
        SendKey(KeyTarget(), Qt::Key(qtKey), modifiers, KeyText(qtKey));
    }
}

// Each character's key goes where the keyboard's input is at that moment,
// as Keys does.
void Type(const TScriptCommand& command)
{
    for (const TTypedKey& key : TypedKeys(command.Args[0])) {
        SendKey(KeyTarget(), Qt::Key(key.Key), key.Modifiers, key.Text);
    }
}

} // namespace

void RunInputCommand(const TScriptCommand& command, TScriptContext& context)
{
    const AnsiString& verb = command.Verb;
    if (verb == "click") Click(command, context);
    else if (verb == "dblclick") DoubleClick(command, context);
    else if (verb == "hover") Hover(command, context);
    else if (verb == "focus") Focus(command, context);
    else if (verb == "activate") Activate(command, context);
    else if (verb == "key") Keys(command);
    else if (verb == "type") Type(command);
    else throw EScriptError("unknown command '" + verb + "'");
}
