// The browser benchmarks run inside the platform's application, headless
// unless told otherwise; the kept graphs go before the application does.
#include "ObjectGraph.h"

#include "Forms.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Flags first: the library leaves through exit() on a malformed one,
    // which must not happen while the application runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Application->Initialize();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseGraphs();
    Application->Shutdown();
    return 0;
}
