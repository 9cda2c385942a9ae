// The browser opened over the IDE itself and closed again, a hundred times in
// one IDE, as a user chooses the Help menu's command and presses Esc: the
// resident set after the first and after the last time (the argument is the
// number of times).
#include "IDEHost.h"
#include "ResidentMemory.h"

#include "Forms.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr const char* OpenAndClose = "menu Help/QTV IDE Quillex Expert\nkey Esc\n";

// The one IDE of the process, its windows shown and the browser's package
// loaded; made in main, as ide5 makes it.
TIDEHost* IDE = nullptr;

void OpenCloseOverTheIDE(benchmark::State& state)
{
    const int Cycles = int(state.range(0));
    TIDEHost& ide = *IDE;
    double rssFirst = 0, rssLast = 0, heapFirst = 0, heapSecond = 0, heapLast = 0;
    int failed = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            TScriptOutput out;
            failed += ide.RunScript(OpenAndClose, out) != 0;
            if (cycle == 1) {
                rssFirst = ResidentBytes();
                heapFirst = HeapInUseBytes();
            }
            if (cycle == 2) heapSecond = HeapInUseBytes();
        }
        rssLast = ResidentBytes();
        heapLast = HeapInUseBytes();
    }
    if (failed) state.SkipWithError("a scripted opening failed");
    state.counters["rss_MB_after_1"] = rssFirst / 1e6;
    state.counters["rss_MB_after_last"] = rssLast / 1e6;
    state.counters["rss_growth_KB"] = (rssLast - rssFirst) / 1e3;
    state.counters["heap_growth_KB"] = (heapLast - heapFirst) / 1e3;
    state.counters["heap_growth_after_2_KB"] = (heapLast - heapSecond) / 1e3;
    state.SetItemsProcessed(state.iterations() * Cycles);
}
BENCHMARK(OpenCloseOverTheIDE)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Application->Initialize();
    int status = 0;
    {
        TIDEHost ide;
        ide.ShowWindows();
        if (ide.Packages().Load(IDEQUILLEX5_BPL)) {
            IDE = &ide;
            benchmark::RunSpecifiedBenchmarks();
            IDE = nullptr;
        } else {
            status = 1;
        }
        ide.Shutdown();
    }
    benchmark::Shutdown();
    Application->Shutdown();
    return status;
}
