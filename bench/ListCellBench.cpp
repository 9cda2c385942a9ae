// A list view in a shown window with one row whose Value cell holds 1 KiB to
// 1 MiB of text: painting the view, and measuring the cell as a column
// sizes to it. The views show at most a screenful of a cell (DisplayText),
// so both stay flat as the text grows; WholeTextMeasure is what measuring
// the whole text would cost, for comparison.
//
//   QT_QPA_PLATFORM=offscreen build/bin/list_bench
#include "ComCtrls.h"
#include "Forms.h"

#include "ApplicationMain.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFontMetrics>
#include <QTableView>

#include <memory>
#include <string>

namespace {

class TBenchList {
public:
    explicit TBenchList(std::size_t bytes)
        : FForm(std::make_unique<TForm>(nullptr)), FList(new TListView(FForm.get())), FText(bytes, 'm')
    {
        FForm->SetClientWidth(600);
        FForm->SetClientHeight(200);
        FList->SetParent(FForm.get());
        FList->SetAlign(alClient);
        FList->SetViewStyle(vsReport);
        for (const char* caption : {"Name", "Value"}) FList->Columns()->Add()->SetCaption(caption);
        TListItem* row = FList->Items()->Add();
        row->SetCaption("Text");
        row->SubItems()->Add(FText);
        FForm->Show();
        QApplication::processEvents();
    }
    QTableView& View() const { return *qobject_cast<QTableView*>(FList->Widget()); }
    const std::string& Text() const { return FText; }

private:
    std::unique_ptr<TForm> FForm;
    TListView* FList;
    std::string FText;
};

void Sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(8)->Range(1 << 10, 1 << 20); }

void PaintList(benchmark::State& state)
{
    const TBenchList list(std::size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(list.View().viewport()->grab());
}
BENCHMARK(PaintList)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void MeasureCell(benchmark::State& state)
{
    const TBenchList list(std::size_t(state.range(0)));
    QTableView& view = list.View();
    const QModelIndex cell = view.model()->index(0, 1);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    for (auto _ : state) benchmark::DoNotOptimize(view.itemDelegateForIndex(cell)->sizeHint(option, cell));
}
BENCHMARK(MeasureCell)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void WholeTextMeasure(benchmark::State& state)
{
    const TBenchList list(std::size_t(state.range(0)));
    const QFontMetrics metrics(list.View().font());
    for (auto _ : state)
        benchmark::DoNotOptimize(metrics.horizontalAdvance(QString::fromStdString(list.Text())));
}
BENCHMARK(WholeTextMeasure)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunInApplication(argc, argv); }
