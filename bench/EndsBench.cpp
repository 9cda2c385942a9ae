// Objects ending under the browser, against the same ends without one:
//
//   EndOfAReferencedComponent/n/shown   one component that n others hold
//                       (n + 1 nodes show it) is freed
//   FreeChainLeafFirst/n/shown          a chain n deep, the whole tree shown,
//                       freed one component at a time from its leaf up
//
// shown 0: no browser; 1: under a browser whose tree shows them. The ratio
// of the two is what the browser adds to an end. Both start with the caches
// evicted: made just before, the holders would otherwise still be in them
// without the browser, while under it the tree built in between has put
// them out, and the ratio would count that against the browser.
//
//   build/bin/browser_bench --benchmark_filter=EndOf\|LeafFirst
#include "PropViewMain.h"

#include "Caches.h"
#include "ClassBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Holds a component, and lets go of it when it ends, as components do: by
// free notification.
class TBenchHolder : public TComponent {
    DECLARE_CLASS(TBenchHolder, TComponent)
public:
    using TComponent::TComponent;
    TComponent* Held() const { return FHeld; }
    void SetHeld(TComponent* held)
    {
        FHeld = held;
        if (held) held->FreeNotification(this);
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        inherited::Notification(component, operation);
        if (operation == opRemove && component == FHeld) FHeld = nullptr;
    }

private:
    TComponent* FHeld = nullptr;
};

IMPLEMENT_CLASS(TBenchHolder, EndsBench) { p.Property("Held", &TBenchHolder::Held); }

void Shapes(benchmark::internal::Benchmark* b)
{
    for (int n : {1'000, 10'000, 100'000})
        for (int shown : {0, 1}) b->Args({n, shown});
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

std::unique_ptr<TPropsView> BrowserOver(TComponent* root)
{
    auto view = std::make_unique<TPropsView>(nullptr);
    view->RootComponent = root;
    view->RebuildTree();
    return view;
}

// Root owns the held component and n holders, a thousand to a group.
void EndOfAReferencedComponent(benchmark::State& state)
{
    const int n = int(state.range(0));
    TComponent root(nullptr);
    std::vector<TBenchHolder*> holders;
    for (int g = 0; g * 1000 < n; ++g) {
        auto* group = new TComponent(&root);
        group->SetName("G" + std::to_string(g));
        for (int i = g * 1000; i < n && i < (g + 1) * 1000; ++i) {
            holders.push_back(new TBenchHolder(group));
            holders.back()->SetName("H" + std::to_string(i));
        }
    }
    int dropped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* held = new TComponent(&root);
        held->SetName("Held");
        for (TBenchHolder* h : holders) h->SetHeld(held);
        std::unique_ptr<TPropsView> view;
        if (state.range(1)) view = BrowserOver(&root);
        const int before = view ? view->TreeView1->Items()->Count() : 0;
        EvictCaches();
        state.ResumeTiming();
        delete held;
        state.PauseTiming();
        if (view) dropped = before - view->TreeView1->Items()->Count();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["nodes_dropped"] = dropped;
}
BENCHMARK(EndOfAReferencedComponent)->Apply(Shapes);

void FreeChainLeafFirst(benchmark::State& state)
{
    const int n = int(state.range(0));
    TComponent root(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TComponent*> chain;
        TComponent* owner = &root;
        for (int i = 0; i < n; ++i) {
            chain.push_back(new TComponent(owner));
            chain.back()->SetName("C" + std::to_string(i));
            owner = chain.back();
        }
        std::unique_ptr<TPropsView> view;
        if (state.range(1)) view = BrowserOver(&root);
        state.ResumeTiming();
        while (!chain.empty()) {
            delete chain.back();
            chain.pop_back();
        }
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(FreeChainLeafFirst)->Apply(Shapes);

} // namespace
