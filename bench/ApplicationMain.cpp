/*
 * Brackets a benchmark run between the application's start and its shutdown; an unknown flag
 * returns before either.
 */
#include "ApplicationMain.h"

#include "Forms.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int RunInApplication(int argc, char** argv, const std::function<int()>& run)
{
    // The final 0 leaves a platform already set in the environment untouched.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Application->Initialize();
    int status = 0;
    if (run)
        status = run();
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Shutdown();
    return status;
}
