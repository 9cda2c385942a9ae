/*
 * Makes one pane row along two paths: a class-typed property has its object read once and its text
 * made from that object, and other kinds leave the texts to GetRow.
 */
#include "PaneRow.h"

#include "ObjectTree.h"
#include "SysUtils.h"

TPaneRow ReadPaneRow(const TCPropInfoList& list, std::int32_t index, TFailureReport& failures)
{
    const PPropInfo p = list.PropInfoAt(index);
    const PTypeInfo type = p->PropType();
    TPaneRow row;
    if (type->Kind == tkClass) {
        row.Kind = tkClass;
        row.Name = p->Name.Str();
        AnsiString value = UnreadableValueText;
        try {
            row.Held = list.ObjectValue(index);
            // Its tree look-up follows the row's texts: its record comes in
            // while the value text reads the object.
            TObjectTree::PrefetchLookup(row.Held);
            value = HeldObjectText(p, row.Held);
        } catch (const Exception&) {
            // The object may have been read before its text failed, so Held is cleared; value
            // still has the text it started with.
            row.Held = nullptr;
        } catch (...) {
            row.Held = nullptr;
            failures.Note();
        }
        row.Detail = DetailText(value, type);
        return row;
    }
    try {
        row.Kind = list.GetRow(index, row.Name, row.Detail);
        return row;
    } catch (...) {
        failures.Note();
    }
    // Whatever GetRow left in the row before it threw is overwritten here.
    row.Kind = type->Kind;
    row.Name = p->Name.Str();
    row.Detail = DetailText(UnreadableValueText, type);
    return row;
}
