// The browser over the two extreme shapes of ownership, 1,000 to 100,000
// components each: a chain (each component owns the next) and one owner of
// every component. Linear growth shows as a steady time per node.
//
//   RebuildTreeOfChain / RebuildTreeOfSiblings   the whole tree, previous one
//                       cleared, sorted, root expanded
//   MakeAndFreeChain / MakeAndFreeSiblings       the components themselves:
//                       made named, then freed (the chain from its leaf up)
//
//   build/bin/browser_bench --benchmark_filter=Chain\|Siblings
#include "PropViewMain.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// n components below root, made named; chain: each owns the next.
std::vector<TComponent*> MakeShape(TComponent* root, int n, bool chain)
{
    std::vector<TComponent*> made;
    made.reserve(std::size_t(n));
    TComponent* owner = root;
    for (int i = 1; i <= n; ++i) {
        auto* c = new TComponent(owner);
        c->SetName("C" + std::to_string(i));
        made.push_back(c);
        if (chain) owner = c;
    }
    return made;
}

// Frees what MakeShape made, last made first: a chain from its leaf up.
void FreeShape(std::vector<TComponent*>& made)
{
    while (!made.empty()) {
        delete made.back();
        made.pop_back();
    }
}

// A shape is made once for the run and kept: the repetitions time the tree.
struct TShape {
    TComponent Root{nullptr};
    std::vector<TComponent*> Made;
    TShape(int n, bool chain)
    {
        Root.SetName("Root");
        Made = MakeShape(&Root, n, chain);
    }
    ~TShape() { FreeShape(Made); }
    TShape(const TShape&) = delete;
    TShape& operator=(const TShape&) = delete;
};

TShape& ShapeOf(int n, bool chain)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<TShape>> shapes;
    auto& shape = shapes[{n, chain}];
    if (!shape) shape = std::make_unique<TShape>(n, chain);
    return *shape;
}

void RebuildTreeOf(benchmark::State& state, bool chain)
{
    TShape& shape = ShapeOf(int(state.range(0)), chain);
    TPropsView view(nullptr);
    view.RootComponent = &shape.Root;
    view.RebuildTree();
    for (auto _ : state) view.RebuildTree();
    const int nodes = view.TreeView1->Items()->Count();
    state.counters["nodes"] = nodes;
    state.counters["ns_per_node"] =
        benchmark::Counter(double(nodes) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RebuildTreeOfChain(benchmark::State& state) { RebuildTreeOf(state, true); }
void RebuildTreeOfSiblings(benchmark::State& state) { RebuildTreeOf(state, false); }
BENCHMARK(RebuildTreeOfChain)->Apply(Sizes);
BENCHMARK(RebuildTreeOfSiblings)->Apply(Sizes);

void MakeAndFree(benchmark::State& state, bool chain)
{
    TComponent root(nullptr);
    for (auto _ : state) {
        std::vector<TComponent*> made = MakeShape(&root, int(state.range(0)), chain);
        FreeShape(made);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void MakeAndFreeChain(benchmark::State& state) { MakeAndFree(state, true); }
void MakeAndFreeSiblings(benchmark::State& state) { MakeAndFree(state, false); }
BENCHMARK(MakeAndFreeChain)->Apply(Sizes);
BENCHMARK(MakeAndFreeSiblings)->Apply(Sizes);

} // namespace
