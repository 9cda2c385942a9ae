/*
 * Counts the lines, caption bytes and windowed controls of an object graph by recursion. For each
 * component, Branches first follows the class-typed properties, then the owned components; both
 * paths pass their captions to Line, which adds to Count.
 */
#include "BareWalk.h"

#include "Classes.h"
#include "Controls.h"
#include "PList.h"

#include <algorithm>
#include <vector>

namespace {

// The class tests are the rebuild's own (ClassCast).
class TWalker {
public:
    TWalkCount Count;

    void Branches(TObject* object)
    {
        Objects(object);
        Owned(object);
    }

private:
    void Objects(TObject* object)
    {
        const TCClassesPropInfoList list(object);
        if (list.Count == 0) return;
        FPath.push_back(object);
        for (int i = 0; i < list.Count; ++i) {
            TObject* value = list.ObjectValue(i);
            if (!value) continue;
            Line(list.NodeCaption(i, value));
            // A component met through a property gets a line but is entered only through Owned.
            // Other objects are entered unless already being expanded, so a cycle A, B, A ends
            // after three lines.
            const bool onPath = std::find(FPath.begin(), FPath.end(), value) != FPath.end();
            if (!ClassCast<TComponent>(value) && !onPath) Objects(value);
        }
        FPath.pop_back();
    }

    void Owned(TObject* object)
    {
        if (!ClassCast<TComponent>(object)) return;
        auto* owner = static_cast<TComponent*>(object);
        for (int i = 0; i < owner->GetComponentCount(); ++i) {
            TComponent* component = owner->GetComponent(i);
            // The kind tests that choose a line's picture.
            if (ClassCast<TControl>(component)) Count.WindowedControls += ClassCast<TWinControl>(component) ? 1 : 0;
            Line(ComponentCaption(component));
            Branches(component);
        }
    }

    void Line(const AnsiString& text)
    {
        ++Count.Objects;
        Count.TextBytes += long(text.size());
    }

    // The objects being expanded, outermost first; empty again whenever Owned runs, as each push
    // is popped.
    std::vector<const TObject*> FPath;
};

} // namespace

TWalkCount BareWalk(TComponent* root)
{
    TWalker walker;
    walker.Count.Objects = 1;  // the root's own line
    walker.Count.TextBytes = long(ComponentCaption(root).size());
    walker.Branches(root);
    return walker.Count;
}
