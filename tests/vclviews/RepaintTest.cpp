// Refresh and Invalidate reach what a view draws: the rows of a list or tree
// view and the text of a memo lie in the viewport inside the control's frame.
#include "ViewsTest.h"

#include "StdCtrls.h"

#include <QAbstractScrollArea>

#include <gtest/gtest.h>

namespace {

// Counts the paint events of a widget.
class TPaints : public QObject {
public:
    explicit TPaints(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

QWidget* Viewport(TWinControl* control) { return static_cast<QAbstractScrollArea*>(control->Widget())->viewport(); }

TEST(Repaint, RefreshRepaintsTheContentsAtOnceAndInvalidateLater)
{
    auto form = MakeForm(300, 200);
    auto* list = new TListView(form.get());
    list->SetViewStyle(vsReport);
    list->Columns()->Add()->SetCaption("Name");
    list->Items()->Add()->SetCaption("row");
    auto* tree = new TTreeView(form.get());
    tree->Items()->Add(nullptr, "node");
    auto* memo = new TMemo(form.get());
    memo->SetText("text");
    for (TWinControl* control : std::initializer_list<TWinControl*>{list, tree, memo}) {
        control->SetParent(form.get());
        control->SetAlign(alLeft);
        control->SetWidth(100);
    }
    ASSERT_TRUE(ShowActive(*form));
    RunLoop(20);

    for (TWinControl* control : std::initializer_list<TWinControl*>{list, tree, memo}) {
        SCOPED_TRACE(control->ClassName().Str());
        TPaints paints(Viewport(control));
        control->Refresh();
        EXPECT_EQ(paints.Count, 1) << "Refresh paints before it returns";
        control->Invalidate();
        EXPECT_EQ(paints.Count, 1) << "Invalidate leaves it to the event loop";
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.Count == 2; }, 1000));
    }
}

} // namespace
