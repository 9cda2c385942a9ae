// The main of a benchmark that runs inside the platform's application,
// headless unless told otherwise:
//
//   int main(int argc, char** argv) { return RunInApplication(argc, argv); }
#pragma once

#include <functional>

// Reads the benchmark flags first (the library leaves through exit() on a
// malformed one, which must not happen while the application runs), starts
// the application, calls run (by default: every benchmark asked for, status
// 0) and shuts the application down again. Returns run's status, or 1 for
// an unknown flag.
int RunInApplication(int argc, char** argv, const std::function<int()>& run = {});
