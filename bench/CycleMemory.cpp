/*
 * Keeps the latest memory figures beside the baselines from the first cycles, which Report
 * subtracts from them.
 */
#include "CycleMemory.h"

#include "ResidentMemory.h"

void TCycleMemory::After(int cycle)
{
    FRssLast = ResidentBytes();
    FHeapLast = HeapInUseBytes();
    if (cycle == 1) {
        FRssFirst = FRssLast;
        FHeapFirst = FHeapLast;
    }
    if (cycle == 2) FHeapSecond = FHeapLast;
}

void TCycleMemory::Report(benchmark::State& state) const
{
    state.counters["rss_MB_after_1"] = FRssFirst / 1e6;
    state.counters["rss_MB_after_last"] = FRssLast / 1e6;
    state.counters["rss_growth_KB"] = (FRssLast - FRssFirst) / 1e3;
    state.counters["heap_growth_KB"] = (FHeapLast - FHeapFirst) / 1e3;
    // Needs at least two cycles, since the baseline is set in cycle 2: 5,000,000 bytes then and
    // 5,040,000 at the end report 40.
    state.counters["heap_growth_after_2_KB"] = (FHeapLast - FHeapSecond) / 1e3;
}
