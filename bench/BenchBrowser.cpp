#include "BenchBrowser.h"

#include "ObjectGraph.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

TBenchBrowser::TBenchBrowser(const TObjectGraph& graph) : FView(std::make_unique<TPropsView>(nullptr))
{
    for (TAction* toggle : {FView->ViewClassesAction, FView->ViewComponentsAction, FView->ViewControlsAction,
                            FView->ViewNonamesAction})
        toggle->SetChecked(true);
    FView->RootComponent = graph.Root();
}

TBenchBrowser::~TBenchBrowser() = default;

int TBenchBrowser::NodeCount() const { return FView->TreeView1->Items()->Count(); }

void TBenchBrowser::PaintTree()
{
    QApplication::processEvents();
    const QPixmap picture = FView->TreeView1->Widget()->grab();
    (void)picture;
}
