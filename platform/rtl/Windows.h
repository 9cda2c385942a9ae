// The few operating-system services of the Windows API that the library's
// users rely on, on top of the C++ library.
#pragma once

#include <atomic>
#include <cstdint>

// Atomic increment and decrement of a 32-bit integer, each returning the new value.
inline std::int32_t InterlockedIncrement(std::int32_t* target)
{
    return std::atomic_ref<std::int32_t>(*target).fetch_add(1) + 1;
}

inline std::int32_t InterlockedDecrement(std::int32_t* target)
{
    return std::atomic_ref<std::int32_t>(*target).fetch_sub(1) - 1;
}

constexpr int SW_SHOWNORMAL = 1;
