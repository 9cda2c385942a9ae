/*
 * Wraps a browser view with its toggles checked and its root set, and measures the tree it holds.
 * The constructor does not call RebuildTree itself; callers do so before they read node counts or
 * captions.
 */
#include "BenchBrowser.h"

#include "ObjectGraph.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <vector>

TBenchBrowser::TBenchBrowser(const TObjectGraph& graph) : FView(std::make_unique<TPropsView>(nullptr))
{
    for (TAction* toggle : {FView->ViewClassesAction, FView->ViewComponentsAction, FView->ViewControlsAction,
                            FView->ViewNonamesAction})
        toggle->SetChecked(true);
    FView->RootComponent = graph.Root();
}

TBenchBrowser::~TBenchBrowser() = default;

int TBenchBrowser::NodeCount() const { return FView->TreeView1->Items()->Count(); }

TBenchBrowser::TCaptions TBenchBrowser::Captions() const
{
    // Walked by the children, not by index: the index order is a table of
    // its own that the browser does not need.
    const std::size_t inlineBytes = AnsiString().capacity();
    double bytes = 0, onHeap = 0, count = 0;
    // An explicit stack keeps a very deep tree, such as a long ownership chain, from using up the
    // call stack.
    std::vector<TTreeNode*> stack;
    for (TTreeNode* n = FView->TreeView1->Items()->GetFirstNode(); n; n = n->getNextSibling()) stack.push_back(n);
    while (!stack.empty()) {
        const TTreeNode* n = stack.back();
        stack.pop_back();
        bytes += double(n->Text().size());
        onHeap += n->Text().size() > inlineBytes ? 1 : 0;
        ++count;
        for (int i = 0; i < n->GetCount(); ++i) stack.push_back(n->Item(i));
    }
    // An empty tree gives zeros rather than a division by zero. With an inline capacity of 15,
    // captions of 10 and 20 bytes give a mean of 15 and a heap share of 0.5.
    return count == 0 ? TCaptions{} : TCaptions{bytes / count, onHeap / count};
}

void TBenchBrowser::PaintTree()
{
    // Pending events are handled first, so that grab renders the state they lead to.
    QApplication::processEvents();
    const QPixmap picture = FView->TreeView1->Widget()->grab();
    (void)picture;
}
