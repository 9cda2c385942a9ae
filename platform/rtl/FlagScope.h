// Sets a flag for the life of a scope and puts back what it held, however
// the scope is left: the usual guard against re-entry.
#pragma once

#include <utility>

template <class T = bool> class TFlagScope {
public:
    explicit TFlagScope(T& flag, T value = T(true)) : FFlag(flag), FSaved(std::exchange(flag, std::move(value))) {}
    ~TFlagScope() { FFlag = std::move(FSaved); }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    T& FFlag;
    T FSaved;
};
