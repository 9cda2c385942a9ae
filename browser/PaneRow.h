// The texts of one row of the property pane, read from the property list:
// the property's name and the detail its sub-items are filled from (value,
// type name and kind name, each ended by "\n"), and for a class-typed
// property the object it holds.
#pragma once

#include "PList.h"

#include "FailureReport.h"

struct TPaneRow {
    std::int32_t Kind = tkUnknown;
    AnsiString Name;
    AnsiString Detail;
    // What a Class-kind property held when its value text was made: one
    // read gives both. None for other kinds and for a read that failed.
    TObject* Held = nullptr;
};

// The row of the property at index (0 <= index < list.Count), as GetRow
// gives it. A value that cannot be read shows as UnreadableValueText: an
// Exception says so through the list's own value text; a failure of any
// other kind is noted in failures, and the row is made from the property's
// type record.
TPaneRow ReadPaneRow(const TCPropInfoList& list, std::int32_t index, TFailureReport& failures);
