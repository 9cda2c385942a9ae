// Sets a flag for the life of a scope and puts back what it held, however
// the scope is left: the usual guard against re-entry.
//
// A flag held by an object that a handler run inside the scope may free is
// given with its holder, and is put back only while the holder lives.
#pragma once

#include "ObjectLife.h"

#include <utility>

template <class T = bool> class TFlagScope {
public:
    explicit TFlagScope(T& flag, T value = T(true)) : FFlag(flag), FSaved(std::exchange(flag, std::move(value))) {}
    TFlagScope(TObject& holder, T& flag, T value = T(true)) : TFlagScope(flag, std::move(value)) { FHolder.Reset(&holder); FHeld = true; }
    ~TFlagScope()
    {
        if (!FHeld || FHolder) FFlag = std::move(FSaved);
    }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    T& FFlag;
    T FSaved;
    TWeakRef<TObject> FHolder;
    bool FHeld = false;
};
