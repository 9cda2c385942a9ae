// The browser opened over the IDE itself and closed again, a hundred times in
// one IDE, as a user chooses the Help menu's command and presses Esc: the
// resident set after the first and after the last time (the argument is the
// number of times).
#include "ApplicationMain.h"
#include "CycleMemory.h"
#include "IDEHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* OpenAndClose = "menu Help/QTV IDE Quillex Expert\nkey Esc\n";

// The one IDE of the process, its windows shown and the browser's package
// loaded; made in main, as ide5 makes it.
TIDEHost* IDE = nullptr;

void OpenCloseOverTheIDE(benchmark::State& state)
{
    const int Cycles = int(state.range(0));
    TIDEHost& ide = *IDE;
    TCycleMemory memory;
    int failed = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            TScriptOutput out;
            failed += ide.RunScript(OpenAndClose, out) != 0;
            memory.After(cycle);
        }
    }
    if (failed) state.SkipWithError("a scripted opening failed");
    memory.Report(state);
    state.SetItemsProcessed(state.iterations() * Cycles);
}
BENCHMARK(OpenCloseOverTheIDE)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    return RunInApplication(argc, argv, [] {
        TIDEHost ide;
        ide.ShowWindows();
        if (!ide.Packages().Load(IDEQUILLEX5_BPL)) return 1;
        IDE = &ide;
        benchmark::RunSpecifiedBenchmarks();
        IDE = nullptr;
        ide.Shutdown();
        return 0;
    });
}
