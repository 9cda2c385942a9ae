#include "PaneRow.h"

#include "SysUtils.h"

namespace {

AnsiString Detail(const AnsiString& value, PTypeInfo type)
{
    return value + "\n" + type->Name.Str() + "\n" + TCPropInfoList::KindName(type->Kind) + "\n";
}

} // namespace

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
            value = HeldObjectText(p, row.Held);
        } catch (const Exception&) {
            row.Held = nullptr;
        } catch (...) {
            row.Held = nullptr;
            failures.Note();
        }
        row.Detail = Detail(value, type);
        return row;
    }
    try {
        row.Kind = list.GetRow(index, row.Name, row.Detail);
        return row;
    } catch (...) {
        failures.Note();
    }
    row.Kind = type->Kind;
    row.Name = p->Name.Str();
    row.Detail = Detail(UnreadableValueText, type);
    return row;
}
