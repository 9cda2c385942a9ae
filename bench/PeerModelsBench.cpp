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

// The tree in a QStandardItemModel shown by a QTreeView.
class TStandardItemPeer {
public:
    explicit TStandardItemPeer(const std::vector<TPeerLine>& lines) : FLines(lines), FItems(lines.size())
    {
        FView.setModel(&FModel);
    }
    QWidget& View() { return FView; }
    // The tree built anew, the previous one cleared.
    void Build()
    {
        FModel.clear();
        for (std::size_t i = 0; i < FLines.size(); ++i) {
            FItems[i] = new QStandardItem(QString::fromStdString(FLines[i].Caption));
            if (FLines[i].Parent < 0)
                FModel.appendRow(FItems[i]);
            else
                FItems[std::size_t(FLines[i].Parent)]->appendRow(FItems[i]);
        }
        FModel.sort(0);
        FView.expand(FModel.index(0, 0));
    }

private:
    const std::vector<TPeerLine>& FLines;
    QStandardItemModel FModel;
    QTreeView FView;
    std::vector<QStandardItem*> FItems;
};

// The tree in a QTreeWidget.
class TTreeWidgetPeer {
public:
    explicit TTreeWidgetPeer(const std::vector<TPeerLine>& lines) : FLines(lines), FItems(lines.size())
    {
        FWidget.setSortingEnabled(false);
    }
    QWidget& View() { return FWidget; }
    // The tree built anew, the previous one cleared.
    void Build()
    {
        FWidget.clear();
        for (std::size_t i = 0; i < FLines.size(); ++i) {
            const QStringList caption(QString::fromStdString(FLines[i].Caption));
            if (FLines[i].Parent < 0)
                FItems[i] = new QTreeWidgetItem(&FWidget, caption);
            else
                FItems[i] = new QTreeWidgetItem(FItems[std::size_t(FLines[i].Parent)], caption);
        }
        FWidget.sortItems(0, Qt::AscendingOrder);
        FWidget.expandItem(FItems[0]);
    }

private:
    const std::vector<TPeerLine>& FLines;
    QTreeWidget FWidget;
    std::vector<QTreeWidgetItem*> FItems;
};

// The time of a peer's build.
template <class Peer> void PeerBuild(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    Peer peer(lines);
    for (auto _ : state) peer.Build();
    state.counters["nodes"] = double(lines.size());
}

// The bytes a node of a peer's tree takes, as TreeMemory measures the
// browser's: the empty view shown and painted, then the tree built in it
// and painted.
template <class Peer> void PeerMemory(benchmark::State& state)
{
    const std::vector<TPeerLine>& lines = LinesFor(int(state.range(0)));
    Peer peer(lines);
    QWidget& view = peer.View();
    view.show();
    QApplication::processEvents();
    (void)view.grab();
    double rss = 0, heap = 0;
    for (auto _ : state) {
        TrimHeap();
        const double rssBefore = ResidentBytes();
        const double heapBefore = HeapInUseBytes();
        peer.Build();
        QApplication::processEvents();
        (void)view.grab();
        rss = ResidentBytes() - rssBefore;
        heap = HeapInUseBytes() - heapBefore;
    }
    state.counters["nodes"] = double(lines.size());
    state.counters["rss_bytes_per_node"] = rss / double(lines.size());
    state.counters["heap_bytes_per_node"] = heap / double(lines.size());
}

BENCHMARK(PeerBuild<TStandardItemPeer>)->Name("StandardItemModelOfTheTree")->Apply(Sizes);
BENCHMARK(PeerBuild<TTreeWidgetPeer>)->Name("TreeWidgetOfTheTree")->Apply(Sizes);
BENCHMARK(PeerMemory<TStandardItemPeer>)->Name("StandardItemModelMemory")->Apply(Sizes)->Iterations(1);
BENCHMARK(PeerMemory<TTreeWidgetPeer>)->Name("TreeWidgetMemory")->Apply(Sizes)->Iterations(1);

} // namespace
