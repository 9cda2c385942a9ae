// The report list with its window: sub-items, columns, selection and its
// events, deletion, and update brackets.
#include "ViewsTest.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Notes indexes and captions at the time of the event instead of item pointers, since rows are
// renumbered and deleted later in the tests.
struct TListEvents : TObject {
    std::vector<std::pair<int, bool>> Selects;
    std::vector<std::pair<int, TItemChange>> Changes;
    Texts Deleted;
    void SelectItem(TObject*, TListItem* item, bool selected) { Selects.emplace_back(item->Index(), selected); }
    void Change(TObject*, TListItem* item, TItemChange change) { Changes.emplace_back(item->Index(), change); }
    void Deletion(TObject*, TListItem* item) { Deleted.push_back(item->Caption()); }
};

Texts SubItemTexts(const TListItem& item)
{
    Texts t;
    for (int i = 0; i < item.SubItems()->Count(); ++i) t.push_back(item.SubItems()->Strings(i));
    return t;
}

class ListViewWindow : public testing::Test {
protected:
    // Declared before Form and so destroyed after it: handlers called while the form and its list
    // go still find their target.
    TListEvents Events;
    std::unique_ptr<TForm> Form = MakeForm(400, 240);
    TListView* List = new TListView(Form.get());
    TListItems& Items = *List->Items();

    void SetUp() override
    {
        List->SetParent(Form.get());
        List->SetBounds(0, 0, 400, 240);
        List->SetViewStyle(vsReport);
        // The first pair fixes the element type that the bare braces after it take. The widths add
        // up to 520 in a list 400 wide, so the last column starts in sight but runs out of it.
        for (const auto& [caption, width] : {std::pair{"Name", 170}, {"Value", 170}, {"Type", 90}, {"Class", 90}}) {
            TListColumn* c = List->Columns()->Add();
            c->SetCaption(caption);
            c->SetWidth(width);
        }
        // Added before the handlers are set, so filling the list leaves no trace in Events.
        for (const char* caption : {"row 0", "row 1", "row 2"}) Items.Add()->SetCaption(caption);
        List->OnSelectItem = MakeClosure<&TListEvents::SelectItem>(&Events);
        List->OnChange = MakeClosure<&TListEvents::Change>(&Events);
        List->OnDeletion = MakeClosure<&TListEvents::Deletion>(&Events);
        ASSERT_TRUE(ShowActive(*Form));
        List->SetFocus();
    }
    QTableView& View() const { return *qobject_cast<QTableView*>(List->Widget()); }
    QAbstractItemModel& Model() const { return *View().model(); }
    void Click(int row, Qt::KeyboardModifiers keys = {})
    {
        // Column 1 runs from 170 to 340, so its centre is in sight without scrolling. Its cells
        // cannot be edited, so a click there only selects.
        const QRect r = View().visualRect(Model().index(row, 1));
        QTest::mouseClick(View().viewport(), Qt::LeftButton, keys, r.center());
    }
    // The selection as Qt sees it, to hold against the list's own count. It is sorted because
    // selectedRows promises no order.
    std::vector<int> ViewRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex& i : View().selectionModel()->selectedRows()) rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

struct TLinesCase {
    const char* Name;
    const char* Text;
    Texts SubItems;
};

// ListViewWindow is a testing::Test already, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ListSubItems : public ListViewWindow, public testing::WithParamInterface<TLinesCase> {};

TEST_P(ListSubItems, TakeOneEntryPerLineAndTheColumnsShowTheFirstThree)
{
    TListItem* row = Items.Item(1);
    row->SubItems()->SetText(GetParam().Text);
    EXPECT_EQ(SubItemTexts(*row), GetParam().SubItems);
    EXPECT_EQ(Model().columnCount(), 4) << "sub-items beyond the columns make no columns";
    for (int column = 1; column < 4; ++column) {
        const std::size_t i = std::size_t(column - 1);
        // Column n shows sub-item n - 1, and a column with no sub-item is expected to be empty.
        // For "a\r\nb\rc" columns 1 to 3 show a, b and c; for no text all three are blank.
        const std::string shown = i < GetParam().SubItems.size() ? GetParam().SubItems[i] : "";
        EXPECT_EQ(Model().index(1, column).data().toString().toStdString(), shown) << "column " << column;
    }
}

// A line feed, a carriage return and the two together each end one line. A break at the very end
// starts no further entry, so two line feeds give two empty sub-items, not three.
INSTANTIATE_TEST_SUITE_P(Texts, ListSubItems,
                         testing::Values(TLinesCase{"LineFeeds", "'Form1'\nTComponentName\nLString\n",
                                                    {"'Form1'", "TComponentName", "LString"}},
                                         TLinesCase{"CarriageReturns", "a\r\nb\rc", {"a", "b", "c"}},
                                         TLinesCase{"MoreThanTheColumns", "first\nsecond\nAnsiString\nLString\n",
                                                    {"first", "second", "AnsiString", "LString"}},
                                         TLinesCase{"EmptyLines", "\n\n", {"", ""}}, TLinesCase{"NoText", "", {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ListViewWindow, ColumnsShowTheirCaptionsAndWidthsAndTakeTheUsersWidths)
{
    QHeaderView& header = *View().horizontalHeader();
    const std::vector<int> widths{170, 170, 90, 90};
    const Texts captions{"Name", "Value", "Type", "Class"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(header.sectionSize(i), widths[std::size_t(i)]);
        EXPECT_EQ(Model().headerData(i, Qt::Horizontal).toString().toStdString(), captions[std::size_t(i)]);
    }
    // First from the list to the header; the resize further down goes the other way, from the
    // header back to the list's column.
    List->Columns()->Items(2)->SetWidth(60);
    List->Columns()->Items(3)->SetCaption("Kind");
    EXPECT_EQ(header.sectionSize(2), 60);
    EXPECT_EQ(Model().headerData(3, Qt::Horizontal).toString(), "Kind");

    header.resizeSection(1, 123);  // as a drag of the column's edge does
    EXPECT_EQ(List->Columns()->Items(1)->Width(), 123);
}

TEST_F(ListViewWindow, WithoutMultiSelectOneRowAtMostIsSelected)
{
    Click(0);
    Click(1);
    EXPECT_EQ(List->SelCount(), 1);
    EXPECT_EQ(List->Selected(), Items.Item(1));
    EXPECT_FALSE(Items.Item(0)->Selected());
    // The row that loses the selection is told before the one that gains it, and each just once.
    // Handlers that clear on false and fill on true depend on that order.
    EXPECT_EQ(Events.Selects, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));

    // Selecting from code follows the same rule as a click: row 1 is let go without being told to.
    Items.Item(2)->SetSelected(true);
    EXPECT_EQ(List->GetSelCount(), 1);
    EXPECT_FALSE(Items.Item(1)->Selected());
    EXPECT_EQ(ViewRows(), std::vector<int>{2});

    // With Ctrl a click would add to the selection if several rows were allowed; here it replaces
    // row 2 by row 0.
    Click(0, Qt::ControlModifier);
    EXPECT_EQ(List->SelCount(), 1);
    EXPECT_EQ(List->GetSelection(), Items.Item(0));
}

TEST_F(ListViewWindow, MultiSelectKeepsSeveralRows)
{
    List->SetMultiSelect(true);
    Click(0);
    Click(2, Qt::ControlModifier);
    EXPECT_EQ(List->SelCount(), 2);
    EXPECT_EQ(List->Selected(), Items.Item(0)) << "the first selected row";
    // With several rows allowed, selecting an item adds it and leaves rows 0 and 2 as they are.
    Items.Item(1)->SetSelected(true);
    EXPECT_EQ(ViewRows(), (std::vector<int>{0, 1, 2}));

    // Going back to single selection keeps the first selected row and drops the rest, in the list
    // and in the view alike.
    List->SetMultiSelect(false);
    EXPECT_EQ(List->SelCount(), 1);
    EXPECT_EQ(ViewRows(), std::vector<int>{0});
}

TEST_F(ListViewWindow, KeysMoveTheSelection)
{
    List->SetSelected(Items.Item(0));
    // Drops the event of the selection made just above, so that only the key's own events are
    // compared.
    Events.Selects.clear();
    QTest::keyClick(View().viewport(), Qt::Key_Down);
    EXPECT_EQ(List->Selected(), Items.Item(1));
    EXPECT_EQ(Events.Selects, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    // Null stands for no row and clears the selection.
    List->SetSelected(nullptr);
    EXPECT_EQ(List->SelCount(), 0);
    EXPECT_TRUE(ViewRows().empty());
}

TEST_F(ListViewWindow, OnChangeReportsTextsPicturesAndSelection)
{
    Items.Item(0)->SetCaption("renamed");
    // The list has no pictures at all; the change of index is reported even so.
    Items.Item(1)->SetImageIndex(4);
    Items.Item(2)->SetSelected(true);
    {
        TListItems::TUpdate update(Items);
        Items.Item(0)->SetCaption("quietly renamed");
    }
    // Three entries for four changes: the rename inside the update is not reported, neither at
    // once nor when the update closes. The view still shows it, as the next check finds.
    EXPECT_EQ(Events.Changes, (std::vector<std::pair<int, TItemChange>>{{0, ctText}, {1, ctImage}, {2, ctState}}));
    EXPECT_EQ(Model().index(0, 0).data().toString(), "quietly renamed");
}

TEST_F(ListViewWindow, ReadOnlyDecidesWhetherCaptionsCanBeEdited)
{
    const QModelIndex caption = Model().index(0, 0), value = Model().index(0, 1);
    EXPECT_TRUE(Model().flags(caption) & Qt::ItemIsEditable);
    EXPECT_FALSE(Model().flags(value) & Qt::ItemIsEditable) << "sub-items are not edited in place";
    // Writes through the model as an in-place editor does, and the text has to arrive in the item
    // itself.
    ASSERT_TRUE(Model().setData(caption, "edited"));
    EXPECT_EQ(Items.Item(0)->Caption(), "edited");

    List->SetReadOnly(true);
    EXPECT_FALSE(Model().flags(caption) & Qt::ItemIsEditable);
    // The flag alone would only keep an editor from opening; the model must refuse the write as
    // well.
    EXPECT_FALSE(Model().setData(caption, "again"));
    EXPECT_EQ(Items.Item(0)->Caption(), "edited");
}

TEST_F(ListViewWindow, DeletingRowsRenumbersThemAndForgetsTheirSelection)
{
    Items.Item(1)->SetSelected(true);
    Items.Delete(1);
    EXPECT_EQ(Events.Deleted, Texts{"row 1"});
    EXPECT_EQ(List->SelCount(), 0);
    EXPECT_EQ(List->Selected(), nullptr);
    // The item that was row 2 has moved up, and its index must follow its new place.
    EXPECT_EQ(Items.Item(1)->Index(), 1);
    EXPECT_EQ(Items.Item(1)->Caption(), "row 2");
    EXPECT_EQ(Model().rowCount(), 2);

    Items.Item(0)->SetSelected(true);
    Items.Clear();
    // Clearing tells of each remaining row, from the top down, and adds to the one deleted before.
    EXPECT_EQ(Events.Deleted, (Texts{"row 1", "row 0", "row 2"}));
    EXPECT_EQ(List->SelCount(), 0);
    EXPECT_EQ(Model().rowCount(), 0);
    EXPECT_THROW(Items.Item(0), EListError);
}

TEST_F(ListViewWindow, InsideAnUpdateQtHearsNothingAndTheUpdateClosesOnAThrow)
{
    int announcements = 0;
    // Any of these three signals would make the view look at rows that are still being changed.
    QObject::connect(&Model(), &QAbstractItemModel::rowsInserted, [&] { ++announcements; });
    QObject::connect(&Model(), &QAbstractItemModel::dataChanged, [&] { ++announcements; });
    QObject::connect(&Model(), &QAbstractItemModel::modelAboutToBeReset, [&] { ++announcements; });
    try {
        // Declared inside the try block, so that the throw unwinds it and its destructor closes
        // the update before the checks below run.
        TListItems::TUpdate update(Items);
        Items.Clear();
        for (int i = 0; i < 5; ++i) Items.Add()->SubItems()->SetText("v\nt\nk\n");
        // Selected while the view hears nothing, so the selection has to be carried over to it
        // when the update closes; the last check looks for it there.
        Items.Item(0)->SetSelected(true);
        EXPECT_EQ(announcements, 0);
        EXPECT_FALSE(View().updatesEnabled());
        throw EAbort("a value could not be read");
    } catch (const EAbort&) {
    }
    EXPECT_FALSE(Items.Updating());
    EXPECT_TRUE(View().updatesEnabled());
    // Only that something was announced is asked, not which signal or how often, so the model may
    // catch up by a reset or row by row.
    EXPECT_GT(announcements, 0);
    EXPECT_EQ(Model().rowCount(), 5);
    EXPECT_EQ(ViewRows(), std::vector<int>{0});
}

} // namespace
