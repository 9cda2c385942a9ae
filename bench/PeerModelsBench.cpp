// The browser's tree built in Qt's own item classes, for comparison: the
// captions and shape of the tree RebuildTree makes over the same graph, put
// into a QStandardItemModel shown by a QTreeView and into a QTreeWidget, the
// previous tree cleared and every level sorted as the rebuild does. The walk
// of the graph is not in these figures: the peer of RebuildTree is BareWalk
// plus one of them (bench/ratios.py adds the two).
#include "BenchBrowser.h"
#include "ObjectGraph.h"

#include <benchmark/benchmark.h>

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

void StandardItemModelOfTheTree(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    std::vector<QStandardItem*> items(lines.size());
    for (auto _ : state) {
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
    state.counters["nodes"] = double(lines.size());
}
BENCHMARK(StandardItemModelOfTheTree)->Apply(Sizes);

void TreeWidgetOfTheTree(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    QTreeWidget widget;
    widget.setSortingEnabled(false);
    std::vector<QTreeWidgetItem*> items(lines.size());
    for (auto _ : state) {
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
    state.counters["nodes"] = double(lines.size());
}
BENCHMARK(TreeWidgetOfTheTree)->Apply(Sizes);

} // namespace
