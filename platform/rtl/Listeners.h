// A list of callbacks, each registered under a key (usually the address of
// its owner), told of something in the order they came.
//
//   TListeners<const AnsiString&> FHintListeners;
//   FHintListeners.Add(this, [this](const AnsiString& hint) { Show(hint); });
//   FHintListeners.Notify(hint);
//   FHintListeners.Remove(this);              // every callback of that key
//
// A callback may add and remove callbacks, its own included, and notify the
// list again, while it is being told: a callback removed meanwhile is not
// called any more, one added meanwhile waits for the next notice, and a
// notice inside a notice is a round of its own. Each call runs a copy of the
// callback, so a removed one leaves the list at once, even while it runs (it
// may live in a module that is about to go); its empty entry keeps the places of
// the others until the outermost notice is over. The list itself may end
// during a notice; the notice then stops. Each call, its copy's life
// included, counts as a call into the module its code lies in
// (ModuleCalls.h).
#pragma once

#include "FunctionCode.h"
#include "ModuleCalls.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <class... Args> class TListeners {
public:
    using TListener = std::function<void(Args...)>;

    TListeners() = default;
    ~TListeners()
    {
        if (FGone) *FGone = true;
    }
    TListeners(const TListeners&) = delete;
    TListeners& operator=(const TListeners&) = delete;

    // Appends listener under key; a key may hold several.
    void Add(const void* key, TListener listener)
    {
        FEntries.push_back(TEntry{key, std::move(listener)});
    }
    // Removes every listener of key.
    void Remove(const void* key)
    {
        RemoveWhere([key](const void* k, const TListener&) { return k == key; });
    }
    // Removes every listener for which claimed(key, listener) holds.
    template <class Claimed> void RemoveWhere(Claimed&& claimed)
    {
        for (TEntry& e : FEntries)
            if (!e.Removed && claimed(e.Key, std::as_const(e.Listener))) {
                e.Removed = true;
                e.Listener = nullptr;
            }
        if (!FDepth) Compact();
    }

    // The listeners not removed.
    std::size_t Count() const
    {
        std::size_t n = 0;
        for (const TEntry& e : FEntries) n += !e.Removed;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every listener with args. A listener that throws ends the notice
    // and the exception goes on to the caller.
    void Notify(const Args&... args)
    {
        Each([&](const TListener& listener) { listener(args...); });
    }
    // Hands every listener to call (which may guard it), in the same manner.
    template <class Call> void Each(Call&& call)
    {
        bool gone = false;
        const TRound round(*this, gone);
        // Listeners added from here on go after n: not this round's.
        const std::size_t n = FEntries.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (FEntries[i].Removed) continue;
            const TModuleCall inModule(FunctionCode(FEntries[i].Listener));
            const TListener listener = FEntries[i].Listener;
            call(listener);
            if (gone) return;
        }
    }

private:
    struct TEntry {
        const void* Key;
        TListener Listener;
        bool Removed = false;
    };

    // One notice: its depth and its flag for the end of the list; the
    // outermost one drops the removed entries when it is over.
    class TRound {
    public:
        TRound(TListeners& list, bool& gone) : FList(list), FGoneFlag(gone), FOuter(std::exchange(list.FGone, &gone))
        {
            ++list.FDepth;
        }
        ~TRound()
        {
            if (FGoneFlag) {
                // The list ended inside this notice: tell the notices around it.
                if (FOuter) *FOuter = true;
                return;
            }
            FList.FGone = FOuter;
            if (--FList.FDepth == 0) FList.Compact();
        }
        TRound(const TRound&) = delete;
        TRound& operator=(const TRound&) = delete;

    private:
        TListeners& FList;
        const bool& FGoneFlag;
        bool* const FOuter;
    };

    void Compact()
    {
        std::erase_if(FEntries, [](const TEntry& e) { return e.Removed; });
    }

    std::vector<TEntry> FEntries;
    std::size_t FDepth = 0;
    bool* FGone = nullptr;  // the innermost notice's flag for the end of the list
};
