// The browser's tree built in Qt's own item classes, for comparison: the
// captions and shape of the tree RebuildTree makes over the same graph, put
// into a QStandardItemModel shown by a QTreeView and into a QTreeWidget, the
// previous tree cleared and every level sorted as the rebuild does. The walk
// of the graph is not in these figures: the peer of RebuildTree is BareWalk
// plus one of them (bench/ratios.py adds the two).
#include "BenchBrowser.h"
#include "ObjectGraph.h"
#include "ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace {

// The tree in pre-order: each line's caption and the line of its parent.
struct TPeerLine {
    int Parent;  // -1 for the root
    AnsiString Caption;
};

std::vector<TPeerLine> LinesOf(TBenchBrowser& browser)
{
    std::vector<TPeerLine> lines;
    struct TPending {
        const TTreeNode* Node;
        int Parent;
    };
    std::vector<TPending> stack;
    for (const TTreeNode* n = browser.View().TreeView1->Items()->GetFirstNode(); n; n = n->getNextSibling())
        stack.push_back({n, -1});
    while (!stack.empty()) {
        const TPending p = stack.back();
        stack.pop_back();
        lines.push_back({p.Parent, p.Node->Text()});
        const int self = int(lines.size()) - 1;
        for (int i = p.Node->GetCount() - 1; i >= 0; --i) stack.push_back({p.Node->Item(i), self});
    }
    return lines;
}

const std::vector<TPeerLine>& LinesFor(int components)
{
    static std::map<int, std::vector<TPeerLine>> cache;
    auto& lines = cache[components];
    if (lines.empty()) {
        TBenchBrowser browser(GraphOf(components));
        browser.View().RebuildTree();
        lines = LinesOf(browser);
    }
    return lines;
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// The tree in a QStandardItemModel shown by view, the previous tree cleared.
void BuildStandardItemModel(QStandardItemModel& model, QTreeView& view, const std::vector<TPeerLine>& lines,
                            std::vector<QStandardItem*>& items)
{
    model.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        items[i] = new QStandardItem(QString::fromStdString(lines[i].Caption));
        if (lines[i].Parent < 0)
            model.appendRow(items[i]);
        else
            items[std::size_t(lines[i].Parent)]->appendRow(items[i]);
    }
    model.sort(0);
    view.expand(model.index(0, 0));
}

// The tree in a QTreeWidget, the previous tree cleared.
void BuildTreeWidget(QTreeWidget& widget, const std::vector<TPeerLine>& lines, std::vector<QTreeWidgetItem*>& items)
{
    widget.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Parent < 0)
            items[i] = new QTreeWidgetItem(&widget, QStringList(QString::fromStdString(lines[i].Caption)));
        else
            items[i] = new QTreeWidgetItem(items[std::size_t(lines[i].Parent)],
                                           QStringList(QString::fromStdString(lines[i].Caption)));
    }
    widget.sortItems(0, Qt::AscendingOrder);
    widget.expandItem(items[0]);
}

// The bytes a node of a peer's tree takes, as TreeMemory measures the
// browser's: the empty view shown and painted, then the tree built in it
// and painted.
template <class Build> void PeerMemory(benchmark::State& state, QWidget& view, std::size_t nodes, Build build)
{
    view.show();
    QApplication::processEvents();
    (void)view.grab();
    double rss = 0, heap = 0;
    for (auto _ : state) {
        TrimHeap();
        const double rssBefore = ResidentBytes();
        const double heapBefore = HeapInUseBytes();
        build();
        QApplication::processEvents();
        (void)view.grab();
        rss = ResidentBytes() - rssBefore;
        heap = HeapInUseBytes() - heapBefore;
    }
    state.counters["nodes"] = double(nodes);
    state.counters["rss_bytes_per_node"] = rss / double(nodes);
    state.counters["heap_bytes_per_node"] = heap / double(nodes);
}

void StandardItemModelOfTheTree(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    std::vector<QStandardItem*> items(lines.size());
    for (auto _ : state) BuildStandardItemModel(model, view, lines, items);
    state.counters["nodes"] = double(lines.size());
}
BENCHMARK(StandardItemModelOfTheTree)->Apply(Sizes);

void TreeWidgetOfTheTree(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    QTreeWidget widget;
    widget.setSortingEnabled(false);
    std::vector<QTreeWidgetItem*> items(lines.size());
    for (auto _ : state) BuildTreeWidget(widget, lines, items);
    state.counters["nodes"] = double(lines.size());
}
BENCHMARK(TreeWidgetOfTheTree)->Apply(Sizes);

// The memory of the two.
void StandardItemModelMemory(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    std::vector<QStandardItem*> items(lines.size());
    PeerMemory(state, view, lines.size(), [&] { BuildStandardItemModel(model, view, lines, items); });
}
BENCHMARK(StandardItemModelMemory)->Apply(Sizes)->Iterations(1);

void TreeWidgetMemory(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    QTreeWidget widget;
    widget.setSortingEnabled(false);
    std::vector<QTreeWidgetItem*> items(lines.size());
    PeerMemory(state, widget, lines.size(), [&] { BuildTreeWidget(widget, lines, items); });
}
BENCHMARK(TreeWidgetMemory)->Apply(Sizes)->Iterations(1);

} // namespace
