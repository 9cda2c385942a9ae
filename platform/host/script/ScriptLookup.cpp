/*
 * Finds live forms and components by name for a script. TFormShowOrder filters the application's
 * events and stamps each window with a rising counter when it is shown; TScriptLookup::Form uses
 * those stamps to choose between forms of one name, and Component starts from that form and walks
 * down by owned names.
 */
#include "ScriptLookup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

TFormShowOrder::TFormShowOrder()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

TFormShowOrder::~TFormShowOrder()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool TFormShowOrder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            // Removing the window's older entry keeps one per window, and entries whose window has
            // been destroyed go with it.
            std::erase_if(FShown, [widget](const TShown& s) { return !s.Window || s.Window == widget; });
            FShown.push_back({widget, ++FClock});
        }
    }
    // False lets the event travel on; this filter only watches.
    return false;
}

std::uint64_t TFormShowOrder::ShownAt(const TCustomForm* form) const
{
    for (const auto& shown : FShown)
        if (shown.Window && TControl::FromWidget(shown.Window) == form) return shown.When;
    return 0;
}

TCustomForm* TScriptLookup::Form(std::string_view name) const
{
    TCustomForm* const active = Application->ActiveForm();
    if (name == "@") {
        if (!active) throw EScriptError("there is no active form");
        return active;
    }
    TCustomForm* best = nullptr;
    for (TCustomForm* form : AllForms()) {
        if (!SameText(form->Name(), name)) continue;
        if (form == active) return form;
        // The strict comparison keeps the earlier form on a tie, as when none was ever shown and
        // all give 0.
        if (!best || FOrder.ShownAt(form) > FOrder.ShownAt(best)) best = form;
    }
    if (!best) throw EScriptError("there is no form " + AnsiString(name));
    return best;
}

TComponent* TScriptLookup::Component(std::string_view path) const
{
    std::size_t dot = path.find('.');
    TComponent* component = Form(path.substr(0, dot));
    while (dot != std::string_view::npos) {
        const std::size_t start = dot + 1;
        dot = path.find('.', start);
        // For "Form1.Panel1.Edit1" the first round has start 6 and dot 12, giving "Panel1"; the
        // last finds no dot and takes the rest.
        const std::string_view name = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        TComponent* next = component->FindComponent(name);
        if (!next)
            throw EScriptError(AnsiString(path.substr(0, start - 1)) + " has no component " + AnsiString(name));
        component = next;
    }
    return component;
}
