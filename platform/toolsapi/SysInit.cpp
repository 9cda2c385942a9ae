#include "SysInit.h"

#include <exception>

namespace {
// Finalizes the first count units of the table, last first. Every
// finalization runs; the first exception is passed on at the end.
void FinalizeUnits(TPackageInitTable& table, std::size_t count)
{
    std::exception_ptr first;
    while (count > 0) {
        --count;
        table.Initialized = count;
        if (auto finalize = table.Units[count].Finalization) {
            try {
                finalize();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
    }
    if (first) std::rethrow_exception(first);
}
} // namespace

void PackageLoad(TPackageInitTable& table)
{
    if (table.LoadCount++ > 0) return;
    try {
        for (; table.Initialized < table.Units.size(); ++table.Initialized)
            if (auto init = table.Units[table.Initialized].Initialization) init();
    } catch (...) {
        table.LoadCount = 0;
        try {
            FinalizeUnits(table, table.Initialized);
        } catch (...) {
            // The initialization's failure is the one to report.
        }
        throw;
    }
}

void PackageUnload(TPackageInitTable& table)
{
    if (table.LoadCount == 0 || --table.LoadCount > 0) return;
    FinalizeUnits(table, table.Initialized);
}
