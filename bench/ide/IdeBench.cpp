// The browser in the IDE, driven as a user drives it, through scripted
// sessions of ide5's own windows:
//
//   - opened over the IDE itself and closed again, a hundred times in one
//     IDE, as a user chooses the Help menu's command and presses Esc: the
//     resident set after the first and after the last time (the argument is
//     the number of times);
//   - over a graph of 1,000 to 1,000,000 components that a package's
//     command puts under the application: opening, each view toggle, the
//     first selection after opening and a later one, each timed as the user
//     meets it, and the bare walk of the same graph in the same process, the
//     floor of a toggle (the argument is the number of components); and the
//     whole process's growth from the graph alone to the browser open over
//     it, per tree node (the first session's).
#include "ApplicationMain.h"
#include "ComCtrls.h"
#include "CycleMemory.h"
#include "Forms.h"
#include "IDEHost.h"
#include "ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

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

// One session per iteration opens the browser (which builds its tree), takes
// its steps and closes it with Esc. After each step it lists the wizards,
// and the moment the list's first line is written marks the step's end: a
// step lasts from one mark to the next (each command runs once the
// application is idle, so a step includes the work it leaves for later).
// The browser keeps its window, toggles and selection between sessions: a
// toggle is chosen twice, off and on again, and each session selects the
// graph's root first.
//
// The clicks timed against each other are clicks on the graph's root, which
// every tree shows at once. Selecting the module first makes the browser
// expand the group it stands in (about ninety rows at 100,000, where the
// view's scroll bars appear), which no later selection of it does again: its
// times are reported apart.
constexpr const char* Mark = "dump-wizards\n";
constexpr const char* MarkLine = "id=\"QTV_IDEQuillexExpert_1\"";
// The graph's root, and the first component it owns.
constexpr const char* SelectRoot = "select PropsView.TreeView1 #2\n";
constexpr const char* SelectModule = "select PropsView.TreeView1 #4\n";
constexpr const char* Toggles[] = {"Objects", "Components", "Controls", "No names"};
constexpr std::size_t ToggleSteps = 2 * std::size(Toggles);

// The steps of a session: the selections, root, module, root, are made
// after opening and again after the toggles.
enum TStep : std::size_t {
    BareWalkStep,
    OpenStep,
    FirstClick,
    ModuleClick,
    LaterClick,
    FirstToggle,
    FirstClickAfterToggle = FirstToggle + ToggleSteps,
    ModuleClickAfterToggle,
    LaterClickAfterToggle,
    Steps
};

std::string SessionSteps()
{
    // The floor first, in this process over this graph: the walk a rebuild
    // makes, building nothing.
    std::string script = std::string("menu Help/Bench bare walk of the graph\n") + Mark;
    script += std::string("menu Help/QTV IDE Quillex Expert\n") + Mark;
    for (const char* select : {SelectRoot, SelectModule, SelectRoot}) script += select + std::string(Mark);
    for (const char* caption : Toggles)
        for (int twice = 0; twice < 2; ++twice) script += std::string("menu View/") + caption + "\n" + Mark;
    for (const char* select : {SelectRoot, SelectModule, SelectRoot}) script += select + std::string(Mark);
    return script + "key Esc\n";
}

// The nodes of the browser's tree, found among the application's forms.
int BrowserNodes()
{
    for (TCustomForm* form : AllForms()) {
        if (form->Name() != "PropsView") continue;
        if (auto* tree = dynamic_cast<TTreeView*>(form->FindComponent("TreeView1"))) return tree->Items()->Count();
    }
    return 0;
}

void BrowserOverAGraph(benchmark::State& state)
{
    const int components = int(state.range(0));
    TIDEHost& ide = *IDE;
    TScriptOutput made;
    if (ide.RunScript("menu Help/Bench graph of " + std::to_string(components) + " components\n", made) != 0) {
        state.SkipWithError("the graph's command failed");
        return;
    }
    const std::string script = SessionSteps();
    using TClock = std::chrono::steady_clock;
    double bareWalk = 0, open = 0, first = 0, later = 0, toggle = 0, slowestToggle = 0, firstAfterToggle = 0,
           module = 0, moduleAfterToggle = 0;
    int failed = 0;
    // The resident set at the end of the first session's bare walk (the
    // heap's free pages, left by the graph before, handed back) and of its
    // opening, in the first repetition of a size only: later ones find the
    // tree's storage of the one before. Each repetition reports it.
    struct TGrowth {
        double Graph = 0, Open = 0;
        int Nodes = 0;
    };
    static std::map<int, TGrowth> growths;
    const bool measure = !growths.contains(components);
    TGrowth& growth = growths[components];
    double& graphResident = growth.Graph;
    double& openResident = growth.Open;
    int& nodes = growth.Nodes;
    for (auto _ : state) {
        std::vector<TClock::time_point> marks{TClock::now()};
        // The measuring of memory is left out of the step it falls in.
        std::vector<double> untimed(Steps + 1, 0.0);
        const bool firstSession = measure && graphResident == 0;
        TScriptOutput out([&](const AnsiString& line) {
            if (!line.starts_with(MarkLine)) return;
            marks.push_back(TClock::now());
            if (!firstSession || (marks.size() != BareWalkStep + 2 && marks.size() != OpenStep + 2)) return;
            if (marks.size() == BareWalkStep + 2) {
                TrimHeap();
                graphResident = ResidentBytes();
            } else {
                openResident = ResidentBytes();
                nodes = BrowserNodes();
            }
            untimed[marks.size() - 1] = std::chrono::duration<double>(TClock::now() - marks.back()).count();
        });
        failed += ide.RunScript(script, out) != 0;
        if (marks.size() != Steps + 1) {
            ++failed;
            continue;
        }
        const auto step = [&](std::size_t i) {
            return std::chrono::duration<double>(marks[i + 1] - marks[i]).count() - untimed[i];
        };
        bareWalk += step(BareWalkStep);
        open += step(OpenStep);
        first += step(FirstClick);
        later += (step(LaterClick) + step(LaterClickAfterToggle)) / 2;
        module += step(ModuleClick);
        moduleAfterToggle += step(ModuleClickAfterToggle);
        double toggles = 0;
        for (std::size_t i = FirstToggle; i < FirstToggle + ToggleSteps; ++i) {
            toggles += step(i);
            slowestToggle = std::max(slowestToggle, step(i));
        }
        toggle += toggles / double(ToggleSteps);
        firstAfterToggle += step(FirstClickAfterToggle);
    }
    if (failed) state.SkipWithError("a scripted session failed");
    const auto ms = [](double seconds) { return benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations); };
    state.counters["bare_walk_ms"] = ms(bareWalk);
    state.counters["open_ms"] = ms(open);
    state.counters["first_click_ms"] = ms(first);
    state.counters["later_click_ms"] = ms(later);
    state.counters["toggle_ms"] = ms(toggle);
    state.counters["slowest_toggle_ms"] = benchmark::Counter(slowestToggle * 1000);
    state.counters["first_click_after_toggle_ms"] = ms(firstAfterToggle);
    state.counters["module_click_ms"] = ms(module);
    state.counters["module_click_after_toggle_ms"] = ms(moduleAfterToggle);
    state.counters["nodes"] = nodes;
    if (nodes) state.counters["process_growth_bytes_per_node"] = (openResident - graphResident) / nodes;
    // The next size starts from a small graph, not from this one.
    TScriptOutput dropped;
    ide.RunScript("menu Help/Bench graph of 1000 components\n", dropped);
}
BENCHMARK(BrowserOverAGraph)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return RunInApplication(argc, argv, [] {
        TIDEHost ide;
        ide.ShowWindows();
        if (!ide.Packages().Load(IDEQUILLEX5_BPL) || !ide.Packages().Load(BENCH_GRAPHS_BPL)) return 1;
        IDE = &ide;
        benchmark::RunSpecifiedBenchmarks();
        IDE = nullptr;
        ide.Shutdown();
        return 0;
    });
}
