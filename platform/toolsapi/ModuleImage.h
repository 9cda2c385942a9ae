// Where a loaded module lies in memory: the address ranges of its loaded
// segments, its code, data and bss. Whatever lies in them (a class's record,
// a virtual table, a function, a lambda's type) is the module's and goes
// when the module is closed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class TModuleImage {
public:
    TModuleImage() = default;
    // The module of a handle from dlopen; empty when it cannot be found.
    explicit TModuleImage(void* handle);

    bool Holds(const void* address) const;
    // Whether any return address on the calling thread's stack lies in the
    // module: its code is running, and returns into it are still to come.
    bool IsRunning() const;

private:
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> FRanges;  // [first, last)
};
