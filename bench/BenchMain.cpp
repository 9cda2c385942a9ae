// The browser benchmarks run inside the platform's application; the kept
// graphs go before the application does.
#include "ApplicationMain.h"
#include "ObjectGraph.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    return RunInApplication(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        ReleaseGraphs();
        return 0;
    });
}
