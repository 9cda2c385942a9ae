// What a repeated action leaves in memory: the resident set and the heap
// after the first, the second and the last of a run of cycles, as benchmark
// counters.
#pragma once

#include <benchmark/benchmark.h>

class TCycleMemory {
public:
    // Takes the figures after cycle (counted from 1) where they are needed;
    // call it after every cycle.
    void After(int cycle);
    // rss_MB_after_1, rss_MB_after_last, rss_growth_KB, heap_growth_KB and
    // heap_growth_after_2_KB (the second cycle makes what stays from then on,
    // such as free lists, so the growth after it is the one to watch).
    void Report(benchmark::State& state) const;

private:
    double FRssFirst = 0, FRssLast = 0;
    double FHeapFirst = 0, FHeapSecond = 0, FHeapLast = 0;
};
