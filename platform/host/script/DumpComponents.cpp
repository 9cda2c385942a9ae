// dump-components FORM: the components the form owns, one line each,
// "Name: TClass", nested as they stand in the window: a control under the
// control it lies on, a menu item under its parent item or its menu, the
// rest under the form; each level in the form's component order.
#include "ScriptDumps.h"

#include "Forms.h"
#include "Menus.h"
#include "OutsideText.h"

#include <map>
#include <utility>
#include <vector>

namespace {

// Where a component the form owns stands: the form, or another of the
// form's components.
const TComponent* Container(const TComponent& component, const TCustomForm& form)
{
    const TComponent* container = nullptr;
    if (const auto* control = dynamic_cast<const TControl*>(&component)) {
        container = control->Parent();
    } else if (const auto* item = dynamic_cast<const TMenuItem*>(&component); item && item->Parent()) {
        container = item->Parent()->Parent() ? static_cast<const TComponent*>(item->Parent()) : item->GetParentMenu();
    }
    // Only what the form owns is shown; a container outside it is not.
    return container && container->Owner() == &form ? container : &form;
}

} // namespace

void DumpComponents(const TCustomForm& form, TScriptOutput& out)
{
    std::map<const TComponent*, std::vector<const TComponent*>> children;
    for (int c = 0; c < form.GetComponentCount(); ++c) {
        const TComponent* component = form.GetComponent(c);
        children[Container(*component, form)].push_back(component);
    }
    // Depth first with a stack of its own: the nesting is the window's,
    // as deep as a package made it. A container is reached once, as each
    // component has one.
    std::vector<std::pair<const TComponent*, int>> pending;
    const auto push = [&](const TComponent* container, int depth) {
        const auto found = children.find(container);
        if (found == children.end()) return;
        for (auto c = found->second.rbegin(); c != found->second.rend(); ++c) pending.emplace_back(*c, depth);
        children.erase(found);
    };
    push(&form, 0);
    while (!pending.empty()) {
        const auto [component, depth] = pending.back();
        pending.pop_back();
        out.Line(AnsiString(std::size_t(2 * depth), ' ') + PrintableText(component->Name()) + ": " +
                 PrintableText(component->ClassName()));
        push(component, depth + 1);
    }
}
