// Calls in progress into loaded modules (the IDE's package modules).
//
// Whoever loads a module enters the address ranges it occupies for as long
// as it is mapped (a TModuleCallCount). Each door through which the
// platform calls code that may be a module's counts the call while it runs
// with a TModuleCall on an address of that code: an event (TClosure), a
// listener such as an idle hook (TListeners), an add-in object's methods
// (on its virtual table), a module's own entry routines.
//
//   const TModuleCall call(VirtualTableOf(wizard));
//   wizard->Execute();
//
// A module with a call in progress must not be unloaded: returns into it are
// still to come. A call counted into a module that goes all the same is
// still counted off safely. One thread: the GUI's.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

using TAddressRange = std::pair<std::uintptr_t, std::uintptr_t>;  // [first, last)

inline bool RangesHold(const std::vector<TAddressRange>& ranges, const void* address)
{
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    for (const auto& [first, last] : ranges)
        if (a >= first && a < last) return true;
    return false;
}

struct TModuleCallRecord;

// A module's part in the count, from its construction until its end.
class TModuleCallCount {
public:
    explicit TModuleCallCount(std::vector<TAddressRange> ranges);
    ~TModuleCallCount();
    TModuleCallCount(const TModuleCallCount&) = delete;
    TModuleCallCount& operator=(const TModuleCallCount&) = delete;

    // How many calls into the module are in progress.
    int InProgress() const;

private:
    TModuleCallRecord* FRecord;
};

// Counts one call into the module that holds code (if any holds it) for the
// life of the scope.
class TModuleCall {
public:
    explicit TModuleCall(const void* code) noexcept;
    ~TModuleCall();
    TModuleCall(const TModuleCall&) = delete;
    TModuleCall& operator=(const TModuleCall&) = delete;

private:
    TModuleCallRecord* FRecord;
};

// Where the methods of an object of a class with virtual methods lie: the
// address of its virtual table, which it starts with.
inline const void* VirtualTableOf(const void* object)
{
    const void* table = nullptr;
    if (object) std::memcpy(&table, object, sizeof table);
    return table;
}
