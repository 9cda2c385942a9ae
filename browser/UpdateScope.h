// Keeps an update bracket (BeginUpdate/EndUpdate) of tree nodes or list
// rows open for a scope, and closes it however the scope ends.
#pragma once

template <class Items> class TUpdateScope {
public:
    explicit TUpdateScope(Items* items) : FItems(items) { FItems->BeginUpdate(); }
    ~TUpdateScope() { FItems->EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    Items* FItems;
};
