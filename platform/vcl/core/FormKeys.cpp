// A form's activation, its active control, and the keys it sees before its
// controls do: shortcuts of its menu, its key preview, and the dialog keys
// that press its default and cancel buttons.
#include "Forms.h"

#include "Menus.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QWidget>

namespace {

// Finds the first button inside control that satisfies pred and can be pressed.
template <class P> TButton* FindButton(const TWinControl* control, P pred)
{
    for (int i = 0; i < control->ControlCount(); ++i) {
        TControl* c = control->Controls(i);
        // A hidden or disabled control is passed over with everything inside it, so a button on a
        // hidden panel is not found. The search goes depth first: a container's own buttons come
        // before the container's next sibling.
        if (!c->Visible() || !c->Enabled()) continue;
        if (auto* b = dynamic_cast<TButton*>(c); b && pred(b)) return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* b = FindButton(w, pred)) return b;
    }
    return nullptr;
}

} // namespace

void TCustomForm::SetActive(bool active)
{
    if (active == FActive) return;
    FActive = active;
    if (active)
        Activate();
    else
        Deactivate();
}

void TCustomForm::Activate() { OnActivate(this); }

void TCustomForm::Deactivate() { OnDeactivate(this); }

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == FActiveControl) return;
    // The form itself is refused too; null passes and clears the active control.
    if (control && (control == this || !ContainsControl(control)))
        throw EInvalidOperation("Invalid ActiveControl: the control is not inside the form");
    if (!Visible()) {
        FActiveControl = control;  // it takes the focus when the form shows
        return;
    }
    if (control && !control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The move is recorded before Qt is asked for the focus, so a later FocusMoved for the same
    // control returns at its first line and the enter and exit handlers run once.
    FocusMoved(control);
    if (control) control->Widget()->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::FocusMoved(TWinControl* control)
{
    if (control == FActiveControl) return;
    TWinControl* old = FActiveControl;
    FActiveControl = control;
    if (old) old->DoExit();
    // DoExit may itself move the focus or free the new control. FActiveControl then no longer
    // equals control, and entering it here would be wrong.
    if (control && control == FActiveControl) control->DoEnter();
}

void TCustomForm::ControlGone(TControl* control)
{
    if (control == FActiveControl) FActiveControl = nullptr;
}

TWinControl* TCustomForm::FocusedControl() const
{
    // Qt's focus counts only when it lies in a control of this form; otherwise the remembered
    // active control stands in.
    if (auto* c = dynamic_cast<TWinControl*>(TControl::FromWidget(QApplication::focusWidget())))
        if (GetParentForm(c) == this && c != this) return c;
    return FActiveControl;
}

bool TCustomForm::IsShortCut(TShortCut key) { return FMenu && FMenu->IsShortCut(key); }

bool TCustomForm::PreviewKey(TShortCut key)
{
    if (IsShortCut(key)) return true;
    const std::uint16_t vk = ShortCutKey(key);
    // Only Ctrl and Alt rule out a dialog key, so Shift+Enter still counts as Enter.
    if ((vk != VK_ESCAPE && vk != VK_RETURN) || (key & (scCtrl | scAlt))) return false;
    // A focused control that wants Esc or Enter for itself keeps it, and no button is pressed.
    if (const TWinControl* focused = FocusedControl(); focused && focused->WantsKey(key)) return false;
    return DialogKey(key);
}

bool TCustomForm::DialogKey(TShortCut key)
{
    const std::uint16_t vk = ShortCutKey(key);
    TButton* button = nullptr;
    if (vk == VK_ESCAPE) {
        button = FindButton(this, [](const TButton* b) { return b->Cancel(); });
    } else if (vk == VK_RETURN) {
        // A focused button takes Enter ahead of the default one. The cast gives null when the
        // focus is on something else.
        button = dynamic_cast<TButton*>(FocusedControl());
        if (!button || !button->Visible() || !button->Enabled())
            button = FindButton(this, [](const TButton* b) { return b->Default(); });
    }
    if (!button) return false;
    button->Click();
    return true;
}
