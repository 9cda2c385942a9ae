// Lines longer than their view can show: a tree scrolls sideways to them,
// and a tree line or list cell that is cut shows its whole text as a tooltip.
#include "ViewsTest.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

const AnsiString LongLine = "TComponent* ALongComponentNameThatNoNarrowTreeCanShowInOnePiece";

QAbstractItemView& ViewOf(TWinControl* control) { return *qobject_cast<QAbstractItemView*>(control->Widget()); }

// The tooltip a pause of the mouse over the middle of r brings up, or "".
QString ToolTipAt(QAbstractItemView& view, QRect r)
{
    QToolTip::hideText();  // a tip goes after a short delay
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) return "a tooltip that stays";
    const QPoint at = r.center();
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class LongLines : public testing::Test {
protected:
    std::unique_ptr<TForm> Form = MakeForm(400, 200);
    TTreeView* Tree = new TTreeView(Form.get());
    TTreeNode* Short = nullptr;
    TTreeNode* Long = nullptr;

    void SetUp() override
    {
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 160, 200);
        Short = Tree->Items()->Add(nullptr, "Root");
        Long = Tree->Items()->AddChild(Short, LongLine);
        Short->Expand(false);
        ASSERT_TRUE(ShowActive(*Form));
    }
    QTreeView& TreeView() const { return *qobject_cast<QTreeView*>(Tree->Widget()); }
    // The node's line in the rows' own coordinates.
    QRect RowOf(const TTreeNode* node) const
    {
        return ToQRect(node->DisplayRect(true)).translated(-TreeView().viewport()->pos());
    }
};

TEST_F(LongLines, ATreeScrollsSidewaysToItsLongestLineAndNoFurther)
{
    QScrollBar* bar = TreeView().horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the long line is wider than the view";
    const int viewport = TreeView().viewport()->width();
    const int lineWidth = TreeView().fontMetrics().horizontalAdvance(QString::fromStdString(LongLine));
    EXPECT_GE(TreeView().header()->sectionSize(0), lineWidth);

    // Scrolled to the end, the line ends inside the view.
    bar->setValue(bar->maximum());
    const QRect end = TreeView().visualRect(TreeView().model()->index(0, 0, TreeView().model()->index(0, 0)));
    EXPECT_LE(end.right(), viewport);
    EXPECT_GT(end.right(), viewport / 2);

    // Without the long line no bar, and the one column spans the view, so
    // that a selected row is filled to its right edge.
    Long->Delete();
    Long = nullptr;
    // The column is fitted once the view has laid out its rows again, which
    // a loaded machine may take a while to get to.
    static_cast<void>(QTest::qWaitFor([&] {
        return !bar->isVisible() && TreeView().header()->sectionSize(0) == TreeView().viewport()->width();
    }, 5000));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(TreeView().header()->sectionSize(0), TreeView().viewport()->width());
}

TEST_F(LongLines, ACutTreeLineShowsItsWholeTextAsATooltip)
{
    const QString whole = QString::fromStdString(LongLine);
    EXPECT_EQ(ToolTipAt(TreeView(), RowOf(Long)), whole) << "runs past the right edge";
    EXPECT_EQ(ToolTipAt(TreeView(), RowOf(Short)), QString()) << "seen whole";

    // Scrolled to its end, the long line's start is cut off on the left.
    TreeView().horizontalScrollBar()->setValue(TreeView().horizontalScrollBar()->maximum());
    EXPECT_EQ(ToolTipAt(TreeView(), RowOf(Long)), whole);
    QToolTip::hideText();
}

TEST(LongCells, AnElidedListCellShowsItsWholeTextAsATooltip)
{
    const auto form = MakeForm(400, 200);
    auto* list = new TListView(form.get());
    list->SetParent(form.get());
    list->SetBounds(0, 0, 400, 200);
    list->SetViewStyle(vsReport);
    for (const char* caption : {"Name", "Value"}) {
        TListColumn* c = list->Columns()->Add();
        c->SetCaption(caption);
        c->SetWidth(120);
    }
    TListItem* item = list->Items()->Add();
    item->SetCaption("Name");
    item->SubItems()->Add(LongLine);
    ASSERT_TRUE(ShowActive(*form));
    QAbstractItemView& view = ViewOf(list);
    const struct {
        int Column;
        QString Tip;
    } cases[] = {{0, QString()}, {1, QString::fromStdString(LongLine)}};
    for (const auto& c : cases)
        EXPECT_EQ(ToolTipAt(view, view.visualRect(view.model()->index(0, c.Column))), c.Tip) << c.Column;
    QToolTip::hideText();
}

} // namespace
