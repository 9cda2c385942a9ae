// The processor's caches, for benchmarks that compare work done cold.
#pragma once

// Puts the process's data out of the caches by writing and reading a buffer
// twice the size of the last-level cache (at least 64 MiB), then freeing
// it. Takes tens of milliseconds: call it outside the timing.
void EvictCaches();
