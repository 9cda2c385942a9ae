// What a modal window keeps a person from reaching: while one shows, the
// mouse and the keyboard reach only it and the windows it holds. A script's
// actions keep to the same bounds; its dumps and screenshots do not act and
// may look anywhere.
#pragma once

#include "Forms.h"

#include <string_view>

class QWidget;

// The modal window that keeps input from window, or none.
QWidget* BlockingModal(const QWidget* window);

// The form a component belongs to: a control's parent form, else the
// nearest form among its owners; none for a component outside every form.
TCustomForm* FormOf(TComponent* component);

// Raise EScriptError "NAME is blocked by the modal window FORM" when a
// modal window keeps input from the component's form (from the widget's
// window).
void CheckNotBlocked(TComponent* component, std::string_view name);
void CheckNotBlocked(const QWidget* widget, std::string_view name);
