#include "VclTest.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

struct TMovedCounter : TObject {
    int Count = 0;
    void Moved(TObject*) { ++Count; }
};

// Presses the left button at from, moves it by (dx, dy) in two steps and lets go.
void Drag(QWidget* widget, QPoint from, int dx, int dy)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    // The splitter moves while it is dragged: each step is relative to where it is now.
    const QPoint global = widget->mapToGlobal(from);
    for (int step = 1; step <= 2; ++step) {
        const QPoint target = global + QPoint(dx * step / 2, dy * step / 2);
        QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->mapFromGlobal(global + QPoint(dx, dy)));
}

// A left or top pane, the splitter, and a client pane, in a 400 x 300 form.
struct TSplitForm {
    std::unique_ptr<TForm> Form = MakeForm(400, 300);
    TPanel* Pane = new TPanel(Form.get());
    TSplitter* Splitter = new TSplitter(Form.get());
    TMemo* Rest = new TMemo(Form.get());
    TMovedCounter Moved;

    explicit TSplitForm(TAlign side)
    {
        Pane->SetParent(Form.get());
        Pane->SetBounds(0, 0, 100, 100);
        Pane->SetAlign(side);
        Splitter->SetParent(Form.get());
        Splitter->SetAlign(side);  // first: a size is kept across the aligned direction only
        Splitter->SetBounds(side == alLeft ? 100 : 0, side == alTop ? 100 : 0, 4, 4);
        Splitter->SetMinSize(30);
        Splitter->OnMoved = MakeClosure<&TMovedCounter::Moved>(&Moved);
        Rest->SetParent(Form.get());
        Rest->SetAlign(alClient);
    }
};

TEST(Splitter, DraggingResizesTheControlItIsAlignedAgainst)
{
    for (const TAlign side : {alLeft, alTop}) {
        SCOPED_TRACE(side == alLeft ? "left" : "top");
        TSplitForm f(side);
        ASSERT_TRUE(ShowActive(*f.Form));
        ASSERT_EQ(f.Splitter->ResizeControl(), f.Pane);
        const bool across = side == alLeft;
        auto size = [&] { return across ? f.Pane->Width() : f.Pane->Height(); };

        Drag(f.Splitter->Widget(), QPoint(2, 2), across ? 50 : 0, across ? 0 : 50);
        EXPECT_EQ(size(), 150);
        EXPECT_EQ(across ? f.Splitter->Left() : f.Splitter->Top(), 150);
        EXPECT_EQ(across ? f.Rest->Left() : f.Rest->Top(), 154);
        EXPECT_EQ(f.Moved.Count, 1);

        // The pane keeps MinSize, and leaves MinSize to the rest.
        Drag(f.Splitter->Widget(), QPoint(2, 2), across ? -500 : 0, across ? 0 : -500);
        EXPECT_EQ(size(), 30);
        Drag(f.Splitter->Widget(), QPoint(2, 2), across ? 900 : 0, across ? 0 : 900);
        EXPECT_EQ(size(), (across ? 400 : 300) - 4 - 30);
        EXPECT_EQ(f.Moved.Count, 3);
    }
}

TEST(Splitter, WithoutANeighbourOnItsSideDraggingDoesNothing)
{
    TSplitForm f(alLeft);
    f.Pane->SetAlign(alRight);  // now on the far side of the splitter
    ASSERT_TRUE(ShowActive(*f.Form));
    EXPECT_EQ(f.Splitter->ResizeControl(), nullptr);
    const int before = f.Pane->Width();
    Drag(f.Splitter->Widget(), QPoint(1, 1), 40, 0);
    EXPECT_EQ(f.Pane->Width(), before);
    EXPECT_EQ(f.Moved.Count, 0);
}

} // namespace
