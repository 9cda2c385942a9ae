// The real browser window over a synthetic graph, for measuring: made with
// no owner as the expert makes it, never shown unless a benchmark shows it,
// every view toggle on ("Objects", "Components", "Controls", "No names").
#pragma once

#include "PropViewMain.h"

#include <memory>

class TObjectGraph;

class TBenchBrowser {
public:
    explicit TBenchBrowser(const TObjectGraph& graph);
    ~TBenchBrowser();
    TBenchBrowser(const TBenchBrowser&) = delete;
    TBenchBrowser& operator=(const TBenchBrowser&) = delete;

    TPropsView& View() { return *FView; }
    // Every node of the current tree.
    int NodeCount() const;
    // The captions of the current tree: their mean length in bytes, and the
    // share of them too long to be held in the string itself (on the heap).
    struct TCaptions {
        double MeanBytes = 0;
        double HeapShare = 0;
    };
    TCaptions Captions() const;
    // Paints the tree view once, as a view on screen would: the view lays
    // its rows out and asks the model for the rows it shows.
    void PaintTree();

private:
    std::unique_ptr<TPropsView> FView;
};
