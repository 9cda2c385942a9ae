// Synthetic object graphs of a given number of components, built from the
// platform's own classes and the fixtures of GraphFixture.h:
//
//   - a root (TBenchRoot) owning forms and, every tenth, a non-visual module;
//   - each form or module owning 20 to 200 components: labels, buttons and
//     panels (some panels own labels of their own), a popup menu that some
//     controls use, links, and groups that own links of their own;
//   - class-typed properties that point across the graph: each control's
//     font and, for some, the form's popup menu; each link's target (any
//     component), control (one of its form) and owned data object, whose
//     target and optional next object point on; one TBenchWide whose fifty
//     properties hold components from all over the graph;
//   - about one label in thirty without a name.
//
// Controls get no parent, so the graph holds no Qt widget: the browser reads
// ownership and properties only, and the graph stays small enough for
// 100,000 components. The same size and seed always give the same graph.
#pragma once

#include "GraphFixture.h"

#include <memory>
#include <vector>

class TObjectGraph {
public:
    TObjectGraph(int components, unsigned seed);
    ~TObjectGraph();
    TObjectGraph(const TObjectGraph&) = delete;
    TObjectGraph& operator=(const TObjectGraph&) = delete;

    TBenchRoot* Root() const { return FRoot.get(); }
    TBenchWide* Wide() const { return FWide; }
    // Every component below the root (the root not counted), in the order made.
    const std::vector<TComponent*>& Components() const { return FComponents; }
    // The forms the root owns.
    const std::vector<TForm*>& Forms() const { return FForms; }
    // Every non-component object that a property of the graph holds.
    const std::vector<TObject*>& Objects() const { return FObjects; }

private:
    std::unique_ptr<TBenchRoot> FRoot;
    TBenchWide* FWide = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TForm*> FForms;
    std::vector<TObject*> FObjects;
};

// The graph of that many components (seed 1), built at the first request and
// kept until ReleaseGraphs, so that benchmarks of one size share it.
TObjectGraph& GraphOf(int components);
// Frees every kept graph; called before the application shuts down.
void ReleaseGraphs();
