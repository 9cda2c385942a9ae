#include "ScriptModality.h"

#include "ScriptParser.h"

#include <QApplication>
#include <QWidget>

namespace {

bool Holds(const QWidget* outer, const QWidget* window)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == outer) return true;
    return false;
}

} // namespace

QWidget* BlockingModal(const QWidget* window)
{
    // Qt keeps the modal windows as a stack: the newest blocks all the
    // others, and each window below it.
    QWidget* const modal = QApplication::activeModalWidget();
    if (!modal || !window || Holds(modal, window->window())) return nullptr;
    // A window-modal window blocks only the windows that hold it.
    if (modal->windowModality() == Qt::WindowModal && !Holds(window->window(), modal)) return nullptr;
    return modal;
}

TCustomForm* FormOf(TComponent* component)
{
    if (auto* control = dynamic_cast<TControl*>(component)) return GetParentForm(control);
    for (; component; component = component->Owner())
        if (auto* form = dynamic_cast<TCustomForm*>(component)) return form;
    return nullptr;
}

void CheckNotBlocked(const QWidget* widget, std::string_view name)
{
    // A window not made yet is not inside the modal one when it shows.
    const QWidget* modal = widget ? BlockingModal(widget) : QApplication::activeModalWidget();
    if (!modal) return;
    const auto* form = dynamic_cast<const TCustomForm*>(TControl::FromWidget(modal));
    const AnsiString modalName = form ? form->Name() : AnsiString(modal->windowTitle().toStdString());
    throw EScriptError(AnsiString(name) + " is blocked by the modal window " + modalName);
}

void CheckNotBlocked(TComponent* component, std::string_view name)
{
    if (TCustomForm* form = FormOf(component)) CheckNotBlocked(form->HandleAllocated() ? form->Widget() : nullptr, name);
}
