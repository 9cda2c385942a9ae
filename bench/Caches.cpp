/*
 * Displaces cached data by filling and rereading one large heap buffer.
 */
#include "Caches.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <vector>

void EvictCaches()
{
    const long lastLevel = sysconf(_SC_LEVEL3_CACHE_SIZE);
    // An unknown size (0 or -1) counts as 32 MiB; 40 MiB gives 80.
    const std::size_t size = 2 * std::max<std::size_t>(lastLevel > 0 ? std::size_t(lastLevel) : 0, 32u << 20);
    std::vector<unsigned char> buffer(size, 1);  // written through
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; i += 64) sum += buffer[i];
    benchmark::DoNotOptimize(sum);
}
