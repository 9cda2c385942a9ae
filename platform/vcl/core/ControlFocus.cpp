// TControl's focus: which focus the widget takes, and whether and how the
// control takes it; the form learns of it.
#include "Controls.h"

#include "Forms.h"

#include <QApplication>
#include <QWidget>

void TControl::ApplyFocusPolicy()
{
    if (!FWidget) return;
    const auto natural = Qt::FocusPolicy(FWidgetFocusPolicy);
    // A widget that takes no focus by nature, such as a label, is not made to take it.
    if (natural == Qt::NoFocus) return;
    const auto* win = dynamic_cast<const TWinControl*>(this);
    // StrongFocus takes Tab and clicks; without a tab stop only clicks remain.
    FWidget->setFocusPolicy(win && win->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TControl::CanFocus() const
{
    if (!FWidget || Qt::FocusPolicy(FWidgetFocusPolicy) == Qt::NoFocus) return false;
    // One hidden or disabled ancestor is enough to refuse the focus.
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible || !c->FEnabled) return false;
    return true;
}

bool TControl::Focused() const
{
    // FromWidget climbs from an inner widget, such as a viewport, to the nearest control, so a
    // focused child does not count for its parent.
    return FWidget && FromWidget(QApplication::focusWidget()) == this;
}

void TControl::SetFocus()
{
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (TCustomForm* form = GetParentForm(this))
        if (auto* win = dynamic_cast<TWinControl*>(this)) form->FocusMoved(win);
    FWidget->setFocus(Qt::OtherFocusReason);
}
