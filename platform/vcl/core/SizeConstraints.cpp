/*
 * Keeps the least and greatest width and height, where a maximum of 0 means no limit, and reports
 * changes through OnChange.
 */
#include "Controls.h"

#include "ClassBuilder.h"

#include <algorithm>

IMPLEMENT_CLASS(TSizeConstraints, Controls)
{
    p.Property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).Default(0);
    p.Property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
    p.Property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).Default(0);
    p.Property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Default(0);
}

void TSizeConstraints::Assign(const TPersistent* source)
{
    if (const auto* c = dynamic_cast<const TSizeConstraints*>(source)) {
        FMinWidth = c->FMinWidth;
        FMinHeight = c->FMinHeight;
        FMaxWidth = c->FMaxWidth;
        FMaxHeight = c->FMaxHeight;
        // The fields are copied directly rather than through Set, so OnChange runs once, after all
        // four are in place.
        OnChange(this);
        return;
    }
    inherited::Assign(source);
}

void TSizeConstraints::Set(int& field, int value)
{
    value = std::max(0, value);
    if (value == field) return;
    field = value;
    OnChange(this);
}

// The minimum is applied last and wins a conflict: 100 with least 80 and most 60 drops to 60, then
// rises to 80.
int TSizeConstraints::Within(int value, int least, int most)
{
    if (most > 0) value = std::min(value, most);
    return std::max(value, least);
}
