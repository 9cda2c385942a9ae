/*
 * Reads a row through the list, falling back to type records when that throws.
 */
#include "PaneRow.h"

TPaneRow ReadPaneRow(const TCPropInfoList& list, std::int32_t index, TFailureReport& failures)
{
    TPaneRow row;
    try {
        row.Kind = list.GetRow(index, row.Name, row.Detail);
        return row;
    } catch (...) {
        failures.Note();
    }
    // Reached only after a throw; name and detail are overwritten, whatever GetRow had filled in.
    const PPropInfo p = list.PropInfoAt(index);
    const PTypeInfo type = p->PropType();
    row.Kind = type->Kind;
    row.Name = p->Name.Str();
    row.Detail = AnsiString(UnreadableValueText) + "\n" + type->Name.Str() + "\n" + TCPropInfoList::KindName(type->Kind) + "\n";
    return row;
}
