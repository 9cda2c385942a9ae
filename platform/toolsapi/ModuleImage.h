// Where a loaded module lies in memory: the address ranges of its loaded
// segments, its code, data and bss. Whatever lies in them (a class's record,
// a virtual table, a function, a lambda's type) is the module's and goes
// when the module is closed.
#pragma once

#include "ModuleCalls.h"

#include <vector>

class TModuleImage {
public:
    TModuleImage() = default;
    // The module of a handle from dlopen; empty when it cannot be found.
    explicit TModuleImage(void* handle);

    bool Holds(const void* address) const;
    const std::vector<TAddressRange>& Ranges() const { return FRanges; }
    // Whether any return address on the calling thread's stack lies in the
    // module: its code is running, and returns into it are still to come.
    // The whole stack is looked at, however deep it is.
    bool IsRunning() const;

private:
    std::vector<TAddressRange> FRanges;
};
