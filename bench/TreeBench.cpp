// A tree view holding 1,000 to 100,000 nodes in a shown window: building all
// of them inside one update bracket (the previous tree cleared in the same
// bracket, as a rebuild does), clearing, sorting, and reading every node by
// index as a lookup scan does.
//
//   QT_QPA_PLATFORM=offscreen build/bin/tree_bench
#include "ComCtrls.h"
#include "Forms.h"

#include "ApplicationMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include <memory>
#include <random>

namespace {

// The browser's kind of tree: groups of ten under each node, texts like
// "TClass* Name" in no particular order.
class TBenchTree {
public:
    TBenchTree() : FForm(std::make_unique<TForm>(nullptr)), FTree(new TTreeView(FForm.get()))
    {
        FForm->SetClientWidth(400);
        FForm->SetClientHeight(600);
        FTree->SetParent(FForm.get());
        FTree->SetAlign(alClient);
        FForm->Show();
        QApplication::processEvents();
    }
    TTreeView& Tree() { return *FTree; }
    TTreeNodes& Nodes() { return *FTree->Items(); }

    // Adds count nodes below one root, ten children a node, breadth first.
    void Fill(int count, unsigned seed = 1)
    {
        std::mt19937 random(seed);
        std::vector<TTreeNode*> parents{Nodes().AddObject(nullptr, "TApplication* ", nullptr)};
        for (int i = 1, parent = 0; i < count; ++i) {
            if (parents[std::size_t(parent)]->Count() == 10) ++parent;
            const unsigned r = random();
            parents.push_back(Nodes().AddChildObject(parents[std::size_t(parent)],
                                                    "TClass" + std::to_string(r % 97) + "* Name" + std::to_string(r),
                                                    nullptr));
        }
        Nodes().GetFirstNode()->Expand(false);
    }

private:
    std::unique_ptr<TForm> FForm;
    TTreeView* FTree;
};

// Bytes of the heap in use.
double HeapInUse() { return double(mallinfo2().uordblks); }

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// Timed up to the view's first layout and paint after the bracket closed.
// The heap the nodes take is reported per node.
void BuildInOneUpdate(benchmark::State& state, TSortType sort)
{
    TBenchTree t;
    t.Tree().SetSortType(sort);
    double empty = 0;
    for (auto _ : state) {
        {
            TTreeNodes::TUpdate update(t.Nodes());
            t.Nodes().Clear();
            empty = HeapInUse();
            t.Fill(int(state.range(0)));
        }
        QApplication::processEvents();
    }
    state.counters["heap_bytes_per_node"] = (HeapInUse() - empty) / double(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BuildInOneUpdate, Unsorted, stNone)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildInOneUpdate, TextOrder, stText)->Apply(Sizes);

void ClearBigTree(benchmark::State& state)
{
    TBenchTree t;
    for (auto _ : state) {
        state.PauseTiming();
        t.Fill(int(state.range(0)));
        state.ResumeTiming();
        t.Nodes().Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ClearBigTree)->Apply(Sizes);

void AlphaSortWholeTree(benchmark::State& state)
{
    TBenchTree t;
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        {
            TTreeNodes::TUpdate update(t.Nodes());
            t.Nodes().Clear();
            t.Fill(int(state.range(0)), seed++);
        }
        state.ResumeTiming();
        t.Tree().AlphaSort();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AlphaSortWholeTree)->Apply(Sizes);

// Every node once by index, between changes: the scan of a lookup.
void GetNodeFromIndexOverAllNodes(benchmark::State& state)
{
    TBenchTree t;
    t.Fill(int(state.range(0)));
    const TObject* wanted = &t.Tree();  // carried by no node: the scan runs to the end
    for (auto _ : state) {
        const TTreeNode* found = nullptr;
        for (int i = 0; i < t.Nodes().Count() && !found; ++i)
            if (t.Nodes().GetNodeFromIndex(i)->Data() == wanted) found = t.Nodes().GetNodeFromIndex(i);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GetNodeFromIndexOverAllNodes)->Apply(Sizes);

// The first read by index after a change pays for the new index order.
void FirstIndexAfterAChange(benchmark::State& state)
{
    TBenchTree t;
    t.Fill(int(state.range(0)));
    TTreeNode* root = t.Nodes().GetFirstNode();
    for (auto _ : state) {
        TTreeNode* added = t.Nodes().AddChild(root, "TAdded* Added");
        benchmark::DoNotOptimize(t.Nodes().GetNodeFromIndex(t.Nodes().Count() - 1));
        added->Delete();
    }
}
BENCHMARK(FirstIndexAfterAChange)->Apply(Sizes);

// Every node with children expanded in a shown view, up to its new layout.
void ExpandWholeTree(benchmark::State& state)
{
    TBenchTree t;
    t.Fill(int(state.range(0)));
    for (auto _ : state) {
        t.Nodes().GetFirstNode()->Expand(true);
        QApplication::processEvents();  // the view's layout of every row
        state.PauseTiming();
        t.Nodes().GetFirstNode()->Collapse(true);
        state.ResumeTiming();
    }
}
BENCHMARK(ExpandWholeTree)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) { return RunInApplication(argc, argv); }
