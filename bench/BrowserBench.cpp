// The object browser over synthetic graphs of 1,000, 10,000 and 100,000
// components (ObjectGraph.h; the rebuild, the bare walk and the tree's memory
// also over 1,000,000), every view toggle on:
//
//   BareWalk            the floor: the same objects visited and the same
//                       properties read as RebuildTree does, nothing built
//   RebuildTree         the whole tree, previous one cleared, sorted, root expanded
//   RebuildAgainstBareWalk  the two taking turns, each pair's ratio: the
//                       machine's drift over the run moves both alike
//   FillPropertyList    the pane for the object with fifty class-typed rows
//   FirstFillAfterRebuild  the same, first after a rebuild: whatever a
//                       rebuild leaves to the first look-ups waits here
//   FindObjectNode      look-ups on a built tree, per look-up, warm: the
//                       same thousand objects looked up again and again
//   FindObjectNodeCold  the same thousand look-ups, the first after a
//                       rebuild (untimed), nothing of them in the caches
//                       but what the rebuild left
//   TreeMemory          resident and heap bytes per tree node, the shown
//                       tree view painted once
//   OpenClose           ShowFor and closing, a hundred times, each answered
//                       from inside the modal loop
//   DestroyShown        every form and module of a fresh graph destroyed one
//                       by one under the built tree (one notification per
//                       component); DestroyUnwatched the same with no
//                       browser, the floor
//
//   build/bin/browser_bench --benchmark_counters_tabular=true
#include "BareWalk.h"
#include "BenchBrowser.h"
#include "ObjectGraph.h"
#include "CycleMemory.h"
#include "ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// The rebuild, its floor and the tree's memory also over a million
// components (about 2 GB resident with the tree).
void SizesUpToAMillion(benchmark::internal::Benchmark* b)
{
    Sizes(b);
    b->Arg(1'000'000);
}

int Size(const benchmark::State& state) { return int(state.range(0)); }

void BareWalkOfGraph(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TWalkCount count;
    for (auto _ : state) {
        count = BareWalk(graph.Root());
        benchmark::DoNotOptimize(count);
    }
    state.counters["object_lines"] = double(count.Objects);
    state.SetItemsProcessed(state.iterations() * count.Objects);
}
BENCHMARK(BareWalkOfGraph)->Name("BareWalk")->Apply(SizesUpToAMillion);

void RebuildTree(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    browser.View().RebuildTree();  // the first build also makes the node storage
    for (auto _ : state) browser.View().RebuildTree();
    state.counters["nodes"] = browser.NodeCount();
    const TBenchBrowser::TCaptions captions = browser.Captions();
    state.counters["caption_mean_bytes"] = captions.MeanBytes;
    state.counters["caption_heap_share"] = captions.HeapShare;
    state.SetItemsProcessed(state.iterations() * browser.NodeCount());
}
BENCHMARK(RebuildTree)->Apply(SizesUpToAMillion);

void RebuildAgainstBareWalk(benchmark::State& state)
{
    using TClock = std::chrono::steady_clock;
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    browser.View().RebuildTree();
    std::vector<double> bare, rebuild, ratios;
    for (auto _ : state) {
        const auto start = TClock::now();
        benchmark::DoNotOptimize(BareWalk(graph.Root()));
        const auto walked = TClock::now();
        browser.View().RebuildTree();
        const auto rebuilt = TClock::now();
        bare.push_back(std::chrono::duration<double, std::milli>(walked - start).count());
        rebuild.push_back(std::chrono::duration<double, std::milli>(rebuilt - walked).count());
        ratios.push_back(rebuild.back() / bare.back());
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["bare_walk_ms"] = median(bare);
    state.counters["rebuild_ms"] = median(rebuild);
    state.counters["rebuild_per_bare_walk"] = median(ratios);
}
// Eleven pairs a repetition: the median of their ratios.
BENCHMARK(RebuildAgainstBareWalk)->Apply(SizesUpToAMillion)->Iterations(11);

void FillPropertyList(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    TPropsView& view = browser.View();
    view.RebuildTree();
    view.FillPropertyList(graph.Wide());
    for (auto _ : state) view.FillPropertyList(graph.Wide());
    int linked = 0;
    for (int i = 0; i < view.ListView1->Items()->Count(); ++i) linked += view.ListView1->Items()->Item(i)->Data() != nullptr;
    state.counters["rows"] = view.ListView1->Items()->Count();
    state.counters["linked_rows"] = linked;
    state.counters["nodes"] = browser.NodeCount();
}
BENCHMARK(FillPropertyList)->Apply(Sizes);

void FirstFillAfterRebuild(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    TPropsView& view = browser.View();
    for (auto _ : state) {
        state.PauseTiming();
        view.RebuildTree();
        state.ResumeTiming();
        view.FillPropertyList(graph.Wide());
    }
    state.counters["nodes"] = browser.NodeCount();
}
// Each iteration pays for a whole rebuild outside the timing: a fixed count
// keeps the run short.
BENCHMARK(FirstFillAfterRebuild)->Apply(Sizes)->Iterations(20);

// Components and non-component objects of the graph, drawn at random.
std::vector<TObject*> LookupSample(const TObjectGraph& graph, int count)
{
    std::mt19937 random(7);
    std::vector<TObject*> sample;
    for (int i = 0; i < count; ++i) {
        if (i % 4 == 3 && !graph.Objects().empty())
            sample.push_back(graph.Objects()[random() % graph.Objects().size()]);
        else
            sample.push_back(graph.Components()[random() % graph.Components().size()]);
    }
    return sample;
}

void FindObjectNode(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    TPropsView& view = browser.View();
    view.RebuildTree();
    const std::vector<TObject*> sample = LookupSample(graph, 1'000);
    int found = 0;
    for (TObject* object : sample) found += view.FindObjectNode(object) != nullptr;
    for (auto _ : state)
        for (TObject* object : sample) benchmark::DoNotOptimize(view.FindObjectNode(object));
    state.counters["found_of_1000"] = found;
    state.counters["nodes"] = browser.NodeCount();
    state.SetItemsProcessed(state.iterations() * std::int64_t(sample.size()));
}
BENCHMARK(FindObjectNode)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void FindObjectNodeCold(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    TPropsView& view = browser.View();
    const std::vector<TObject*> sample = LookupSample(graph, 1'000);
    for (auto _ : state) {
        state.PauseTiming();
        view.RebuildTree();
        state.ResumeTiming();
        for (TObject* object : sample) benchmark::DoNotOptimize(view.FindObjectNode(object));
    }
    state.counters["nodes"] = browser.NodeCount();
    state.SetItemsProcessed(state.iterations() * std::int64_t(sample.size()));
}
// A rebuild per iteration, outside the timing: a fixed count keeps the run short.
BENCHMARK(FindObjectNodeCold)->Apply(Sizes)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The memory of one tree: the window shown (offscreen) before the build, so
// that its own pictures and buffers are there before as after; after the
// build the tree view is painted once. The heap is trimmed first, so that
// the build cannot live in pages freed by earlier work.
void TreeMemory(benchmark::State& state)
{
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    TPropsView& view = browser.View();
    view.Show();
    browser.PaintTree();
    double rss = 0, heap = 0, peak = 0;
    for (auto _ : state) {
        TrimHeap();
        const bool peakReset = ResetPeakResident();
        const double rssBefore = ResidentBytes();
        const double heapBefore = HeapInUseBytes();
        view.RebuildTree();
        browser.PaintTree();
        rss = ResidentBytes() - rssBefore;
        heap = HeapInUseBytes() - heapBefore;
        peak = peakReset ? PeakResidentBytes() - rssBefore : 0;
    }
    const double nodes = browser.NodeCount();
    state.counters["nodes"] = nodes;
    state.counters["rss_bytes_per_node"] = rss / nodes;
    state.counters["heap_bytes_per_node"] = heap / nodes;
    state.counters["peak_rss_bytes_per_node"] = peak / nodes;
    view.Close();
}
BENCHMARK(TreeMemory)->Apply(SizesUpToAMillion)->Iterations(1);

// ShowFor over the graph, as the menu command does, a hundred times on one
// window; inside each modal loop a timer selects a form's node (the pane
// fills) and closes the window.
void OpenClose(benchmark::State& state)
{
    constexpr int Cycles = 100;
    const TObjectGraph& graph = GraphOf(Size(state));
    TBenchBrowser browser(graph);
    TPropsView& view = browser.View();
    TCycleMemory memory;
    int shown = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            QTimer::singleShot(0, [&] {
                shown += view.Visible();
                if (TTreeNode* node = view.FindObjectNode(graph.Forms()[std::size_t(cycle) % graph.Forms().size()]))
                    node->SetSelected(true);
                view.Close();
            });
            view.ShowFor(graph.Root());
            memory.After(cycle);
        }
    }
    state.counters["shown"] = shown;
    memory.Report(state);
    state.SetItemsProcessed(state.iterations() * Cycles);
}
BENCHMARK(OpenClose)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// Frees the root's components, last first, as an owner does; with watched,
// under a browser whose tree shows them all.
void DestroyGraph(benchmark::State& state, bool watched)
{
    int nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TObjectGraph graph(Size(state), 1);
        std::unique_ptr<TBenchBrowser> browser;
        if (watched) {
            browser = std::make_unique<TBenchBrowser>(graph);
            browser->View().RebuildTree();
            nodes = browser->NodeCount();
        }
        state.ResumeTiming();
        graph.Root()->DestroyComponents();
        state.PauseTiming();
        if (browser) nodes -= browser->NodeCount();
        browser.reset();
        state.ResumeTiming();
    }
    state.counters["nodes_dropped"] = nodes;
    state.SetItemsProcessed(state.iterations() * Size(state));
}

void DestroyShown(benchmark::State& state) { DestroyGraph(state, true); }
BENCHMARK(DestroyShown)->Apply(Sizes)->Iterations(3);

void DestroyUnwatched(benchmark::State& state) { DestroyGraph(state, false); }
BENCHMARK(DestroyUnwatched)->Apply(Sizes)->Iterations(3);

} // namespace
