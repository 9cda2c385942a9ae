// The update brackets of an item view's items (internal to the item views):
// how deeply they are nested, and what changed inside them that the view
// catches up on when the outermost one closes. TTreeNodes and TListItems
// keep one each; their scoped bracket is TScopedUpdate.
#pragma once

#include <utility>

class TViewUpdates {
public:
    bool Updating() const { return FDepth > 0; }
    // true when this opens the outermost bracket.
    bool Open() { return FDepth++ == 0; }
    // true when this closes the outermost bracket; a close without an open
    // does nothing.
    bool Close() { return FDepth > 0 && --FDepth == 0; }

    // The structure changed: the model is reset when the brackets close.
    void ResetNeeded() { FReset = true; }
    // Texts or pictures changed: the view repaints when the brackets close.
    void RepaintNeeded() { FRepaint = true; }

    struct TPending {
        bool Reset = false;
        bool Repaint = false;
    };
    // What the closed brackets left to do, forgotten here.
    TPending TakePending() { return {std::exchange(FReset, false), std::exchange(FRepaint, false)}; }

private:
    int FDepth = 0;
    bool FReset = false;
    bool FRepaint = false;
};

// A scoped update of items (TTreeNodes, TListItems): BeginUpdate now,
// EndUpdate when it goes, however the scope is left.
template <class Items> class TScopedUpdate {
public:
    explicit TScopedUpdate(Items& items) : FItems(items) { FItems.BeginUpdate(); }
    ~TScopedUpdate() { FItems.EndUpdate(); }
    TScopedUpdate(const TScopedUpdate&) = delete;
    TScopedUpdate& operator=(const TScopedUpdate&) = delete;

private:
    Items& FItems;
};
