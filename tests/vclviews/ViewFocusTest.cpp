// Which of two panes has the focus, as a user sees it and moves it: the
// focused view's selection in the highlight colours, the other's in the
// inactive ones; and the first arrow key in a view without a selection.
#include "ViewsTest.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A tree and a list side by side, as the browser has them: both keep their
// selection shown without the focus, the whole row highlighted.
class TwoPanes : public testing::Test {
protected:
    std::unique_ptr<TForm> Form = MakeForm(420, 200);
    TTreeView* Tree = new TTreeView(Form.get());
    TListView* List = new TListView(Form.get());

    void SetUp() override
    {
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 200, 200);
        Tree->SetTabOrder(0);
        List->SetParent(Form.get());
        List->SetBounds(210, 0, 210, 200);
        List->SetViewStyle(vsReport);
        List->SetTabOrder(1);
        List->Columns()->Add()->SetWidth(150);
        for (TItemViewControl* view : std::initializer_list<TItemViewControl*>{Tree, List}) {
            view->SetHideSelection(false);
            view->SetRowSelect(true);
        }
        TTreeNode* root = Tree->Items()->Add(nullptr, "root");
        for (const char* text : {"first", "second"}) {
            Tree->Items()->AddChild(root, text);
            List->Items()->Add()->SetCaption(text);
        }
        root->Expand(false);
        ASSERT_TRUE(ShowActive(*Form));
    }
    // The colour of a row past its text, in the first column.
    static QColor RowColour(TWinControl* view, const TRect& row)
    {
        const QImage shot = view->Widget()->grab().toImage();
        return QColor(shot.pixel(row.Left + 120, (row.Top + row.Bottom) / 2));
    }
    QColor TreeRow() const { return RowColour(Tree, Tree->Selected()->DisplayRect(false)); }
    QColor ListRow() const { return RowColour(List, List->Selected()->DisplayRect()); }
};

TEST_F(TwoPanes, TabMovesTheHighlightToTheFocusedPane)
{
    Tree->Items()->GetFirstNode()->getFirstChild()->SetSelected(true);
    List->Items()->Item(1)->SetSelected(true);
    Tree->SetFocus();
    ASSERT_TRUE(Tree->Focused());
    const QColor active = QtColor(clHighlight), inactive = QtColor(cl3DLight);
    EXPECT_EQ(TreeRow(), active);
    EXPECT_EQ(ListRow(), inactive);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(List->Focused());
    EXPECT_EQ(TreeRow(), inactive);
    EXPECT_EQ(ListRow(), active);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(Tree->Focused());
    EXPECT_EQ(TreeRow(), active);
    EXPECT_EQ(ListRow(), inactive);
}

TEST_F(TwoPanes, TheFirstArrowKeyWithoutASelectionSelectsTheFirstRow)
{
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(key == Qt::Key_Down ? "Down" : "Up");
        Tree->SetSelected(nullptr);
        List->SetSelected(nullptr);

        Tree->SetFocus();
        QTest::keyClick(Tree->Widget(), key);
        EXPECT_EQ(Tree->Selected(), Tree->Items()->GetFirstNode());
        List->SetFocus();
        QTest::keyClick(List->Widget(), key);
        EXPECT_EQ(List->Selected(), List->Items()->Item(0));
    }
    // With a selection, the arrows move on from it.
    QTest::keyClick(List->Widget(), Qt::Key_Down);
    EXPECT_EQ(List->Selected(), List->Items()->Item(1));
    Tree->SetFocus();
    QTest::keyClick(Tree->Widget(), Qt::Key_Down);
    EXPECT_EQ(Tree->Selected()->Text(), "first");
}

} // namespace
