// Reading a window description with many components of one owner and
// freeing them (Complexity: the growth of the cost with their number).
#include "Classes.h"

#include <benchmark/benchmark.h>

namespace {

// With count 2 and named set, the root holds Part0 and Part1, side by side and never nested;
// unnamed children differ only in lacking a name.
AnsiString Siblings(int count, bool named)
{
    AnsiString text = "object Root1: TComponent\n";
    for (int i = 0; i < count; ++i)
        text += named ? "  object Part" + IntToStr(std::int64_t(i)) + ": TComponent\n  end\n" : "  object TComponent\n  end\n";
    return text + "end\n";
}

void ReadAndFree(benchmark::State& state, bool named)
{
    RegisterClass(__classid<TComponent>());
    const int count = int(state.range(0));
    // Built before the loop, so composing the text is not timed.
    const AnsiString text = Siblings(count, named);
    for (auto _ : state) {
        // Declared inside the loop so that its destructor, which frees the components it owns, is
        // timed and each pass reads into an empty root.
        TComponent root(nullptr);
        ReadWindowDescription(&root, text, "Siblings.dfm");
        benchmark::DoNotOptimize(root.ComponentCount());
    }
    state.SetComplexityN(count);
}

void BM_ReadAndFreeNamedSiblings(benchmark::State& state) { ReadAndFree(state, true); }
void BM_ReadAndFreeUnnamedSiblings(benchmark::State& state) { ReadAndFree(state, false); }

// Each size doubles the last: linear cost doubles the time, quadratic cost quadruples it.
BENCHMARK(BM_ReadAndFreeNamedSiblings)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ReadAndFreeUnnamedSiblings)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
