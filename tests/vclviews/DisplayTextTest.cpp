// What tree and list views show of their items' texts: the first line, at
// most MaxDisplayLength UTF-16 units of it and an ellipsis where anything
// was left out, invalid UTF-8 as U+FFFD and NUL as U+2400, while the item
// keeps its whole text and an editor gets all of it.
#include "ViewsTest.h"

#include "DisplayText.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// One text and what a view should show for it. Name only labels failures. Text is a byte string
// with its own length, so it can hold NUL and bytes that are not UTF-8.
struct TDisplayCase {
    const char* Name;
    std::string Text;
    QString Shown;
};

// The ellipsis comes on top of the kept units, so a cut text can be MaxDisplayLength + 1 units
// long.
QString Cut(const QString& kept) { return kept + QChar(DisplayEllipsis); }

// Builds its texts from MaxDisplayLength, so the cases stay on the edge if the limit changes. Both
// the function's own test and the views' test run through them.
std::vector<TDisplayCase> DisplayCases()
{
    const qsizetype max = MaxDisplayLength;
    const std::string euro = "\xE2\x82\xAC";  // U+20AC, three bytes
    std::string euros;
    // The loop includes max, so there are max + 1 characters: one UTF-16 unit too many, though
    // three times as many bytes. A limit counted in bytes would cut far earlier and fail the case.
    for (qsizetype i = 0; i <= max; ++i) euros += euro;
    std::string pairs;  // U+1F600, four bytes, a surrogate pair: the limit falls inside the last one
    // Needs an even limit. With a limit of 4 this gives two pairs, and the x in front makes 5
    // units, so unit 4 is the first half of the second pair. That pair has to go whole, leaving x,
    // one pair and the ellipsis. With an odd limit the text would just fit and nothing would be
    // cut.
    for (qsizetype i = 0; i < max / 2; ++i) pairs += "\xF0\x9F\x98\x80";
    const std::string odd = std::string("x") + pairs;
    QString oddShown = "x";
    for (qsizetype i = 0; i < max / 2 - 1; ++i) oddShown += QString::fromUtf16(u"\U0001F600");
    // Some literals are split in two because a hex escape takes in every hex digit after it: the b
    // or a that follows would become part of the byte. The NUL case passes its length, since a
    // plain C string would end at the first byte. A broken sequence gives one U+FFFD for each of
    // its bytes, not one for the whole.
    return {
        {"empty", "", ""},
        {"plain", "plain text", "plain text"},
        {"invalid bytes", "a\xFF" "b\xFE", QString::fromUtf16(u"a\uFFFDb\uFFFD")},
        {"a broken sequence, the rest kept", "\xE2\x82" "after", QString::fromUtf16(u"\uFFFD\uFFFDafter")},
        {"a lone continuation byte", "\x80", QString::fromUtf16(u"\uFFFD")},
        {"a surrogate encoded in UTF-8", "\xED\xA0\x80z", QString::fromUtf16(u"\uFFFD\uFFFD\uFFFDz")},
        {"NUL bytes", std::string("\0a\0", 3), QString::fromUtf16(u"\u2400a\u2400")},
        {"exactly the limit", std::string(std::size_t(max), 'k'), QString(max, u'k')},
        {"one past the limit", std::string(std::size_t(max) + 1, 'k'), Cut(QString(max, u'k'))},
        {"a megabyte", std::string(1 << 20, 'k'), Cut(QString(max, u'k'))},
        {"three-byte characters past the limit", euros, Cut(QString(max, QChar(0x20AC)))},
        {"a surrogate pair at the limit stays whole or goes", odd, Cut(oddShown)},
        {"the first line", "first\nsecond", Cut("first")},
        {"a carriage return ends the line", "first\r\nsecond", Cut("first")},
        {"a line break at the end", "only\n", Cut("only")},
        {"a line break after a megabyte line", std::string(1 << 20, 'k') + "\nmore", Cut(QString(max, u'k'))},
    };
}

TEST(DisplayText, ByCase)
{
    for (const TDisplayCase& c : DisplayCases()) {
        EXPECT_EQ(DisplayText(c.Text), c.Shown) << c.Name;
        EXPECT_LE(DisplayText(c.Text).size(), MaxDisplayLength + 1) << c.Name;
    }
}

// Form comes first because the initialisers of Tree and List pass it on as their owner. The two
// plain pointers are not deleted here; they go with the form.
class DisplayedViews : public testing::Test {
protected:
    std::unique_ptr<TForm> Form = MakeForm(400, 300);
    TTreeView* Tree = new TTreeView(Form.get());
    TListView* List = new TListView(Form.get());

    void SetUp() override
    {
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 200, 300);
        List->SetParent(Form.get());
        List->SetBounds(200, 0, 200, 300);
        // Report style with two columns gives the caption and the first sub-item a cell each.
        List->SetViewStyle(vsReport);
        for (const char* caption : {"Name", "Value"}) List->Columns()->Add()->SetCaption(caption);
        ASSERT_TRUE(ShowActive(*Form));
    }
    QTreeView& TreeWidget() const { return *qobject_cast<QTreeView*>(Tree->Widget()); }
    QTableView& ListWidget() const { return *qobject_cast<QTableView*>(List->Widget()); }
};

TEST_F(DisplayedViews, ShowTheDisplayTextAndKeepTheWholeText)
{
    for (const TDisplayCase& c : DisplayCases()) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, so that row 0 is the item just added.
        Tree->Items()->Clear();
        List->Items()->Clear();
        TTreeNode* node = Tree->Items()->Add(nullptr, c.Text);
        TListItem* item = List->Items()->Add();
        item->SetCaption(c.Text);
        item->SubItems()->Add(c.Text);

        const QModelIndex nodeIndex = TreeWidget().model()->index(0, 0);
        EXPECT_EQ(nodeIndex.data(Qt::DisplayRole).toString(), c.Shown);
        // The edit role is compared after decoding, because a QString cannot hold invalid bytes.
        // The comparison with node->Text() below is the one that proves the bytes themselves are
        // kept.
        EXPECT_EQ(nodeIndex.data(Qt::EditRole).toString(), QString::fromStdString(c.Text));
        EXPECT_EQ(node->Text(), c.Text);
        // Column 0 shows the caption and column 1 shows sub-item 0; both hold the same text here.
        for (int column : {0, 1}) {
            const QModelIndex cell = ListWidget().model()->index(0, column);
            EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), c.Shown) << "column " << column;
            EXPECT_EQ(cell.data(Qt::EditRole).toString(), QString::fromStdString(c.Text)) << "column " << column;
        }
        EXPECT_EQ(item->Caption(), c.Text);
        EXPECT_EQ(item->SubItems()->Strings(0), c.Text);
    }
}

TEST_F(DisplayedViews, AMegabyteCellIsMeasuredAsItsDisplayText)
{
    const std::string megabyte(1 << 20, 'w');
    Tree->Items()->Add(nullptr, megabyte);
    TListItem* item = List->Items()->Add();
    item->SetCaption("row");
    item->SubItems()->Add(megabyte);
    // What the views' delegates ask for the cell, as the views do when they size a column.
    const auto width = [](QAbstractItemView& view, const QModelIndex& index) {
        // Takes over the view's font and state, without which the delegate would measure with
        // defaults.
        QStyleOptionViewItem option;
        option.initFrom(&view);
        return view.itemDelegateForIndex(index)->sizeHint(option, index).width();
    };
    const QFontMetrics metrics(ListWidget().font());
    // Within twice the display text's width: fonts and margins differ a little, a megabyte by far.
    const int bound = 2 * metrics.horizontalAdvance(DisplayText(megabyte));
    const int cell = width(ListWidget(), ListWidget().model()->index(0, 1));
    EXPECT_LE(cell, bound);
    // The lower bound guards the upper one: a delegate that measured no text at all would also
    // stay below it.
    EXPECT_GT(cell, metrics.horizontalAdvance(QString(64, u'w'))) << "the cell is measured with its text";
    EXPECT_LE(width(TreeWidget(), TreeWidget().model()->index(0, 0)), bound);
    // Grabbing renders the viewport, so the painting of the huge texts is run too, not just their
    // measuring.
    EXPECT_FALSE(ListWidget().viewport()->grab().isNull());
    EXPECT_FALSE(TreeWidget().viewport()->grab().isNull());
}

}  // namespace
