// The texts of one row of the property pane, read from the property list:
// the property's name and the detail its sub-items are filled from (value,
// type name and kind name, each ended by "\n").
#pragma once

#include "PList.h"

#include "FailureReport.h"

struct TPaneRow {
    std::int32_t Kind = tkUnknown;
    AnsiString Name;
    AnsiString Detail;
};

// The row of the property at index (0 <= index < list.Count), as GetRow
// gives it. A value that cannot be read shows as UnreadableValueText: an
// Exception says so through the list's own value text; a failure of any
// other kind is noted in failures, and the row is made from the property's
// type record.
TPaneRow ReadPaneRow(const TCPropInfoList& list, std::int32_t index, TFailureReport& failures);
