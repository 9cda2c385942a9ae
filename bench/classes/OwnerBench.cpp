// One owner of many components, made named:
//
//   OwnerOfManyAgainstTenth   one owner of n / 10 components made, then one
//                       of n, taking turns, each pair in one iteration; the
//                       medians of the times and of each pair's ratio
//                       (make_all_per_tenth). 10 is a constant cost per
//                       insertion and per name.
//
// Each make starts from a heap handed back to the system, as in a fresh
// process: otherwise the smaller make, run right after the larger one is
// freed, finds its pages already mapped while the larger one maps most of
// its own anew, and the ratio measures the kernel's page faults (about half
// the larger make's time) rather than the owner.
//
//   build/bin/classes_bench --benchmark_filter=OwnerOfMany
#include "Classes.h"
#include "ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::time_point from, TClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The time to make count components of one owner; the owner frees them
// after, untimed (what a free costs is mostly the allocator's).
double Make(int count)
{
    TrimHeap();
    TComponent owner(nullptr);
    const auto start = TClock::now();
    for (int i = 0; i < count; ++i) (new TComponent(&owner))->SetName("Component" + std::to_string(i));
    return Milliseconds(start, TClock::now());
}

void OwnerOfManyAgainstTenth(benchmark::State& state)
{
    const int many = int(state.range(0));
    std::vector<double> makeMany, makeTenth, makeRatios;
    for (auto _ : state) {
        makeTenth.push_back(Make(many / 10));
        makeMany.push_back(Make(many));
        makeRatios.push_back(makeMany.back() / makeTenth.back());
    }
    state.counters["make_tenth_ms"] = Median(makeTenth);
    state.counters["make_all_ms"] = Median(makeMany);
    state.counters["make_all_per_tenth"] = Median(makeRatios);
}
// Five pairs: 200,000 against 20,000.
BENCHMARK(OwnerOfManyAgainstTenth)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
