// What the tree and list views really paint: the colour a custom-draw
// handler leaves on the canvas font, pictures, the selection (HideSelection,
// RowSelect) and grid lines, read off the widgets' pictures.
#include "ViewsTest.h"

#include "StdCtrls.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The position in this order is the image index the tests use: 0 is red, 1 green, 2 magenta. The
// pictures are one flat colour, so a picture painted whole counts exactly 16 * 16 = 256 pixels.
const QColor Red(255, 0, 0), Green(0, 160, 0), Magenta(255, 0, 255);

// Three plain 16 x 16 pictures: red, green, magenta.
void FillImages(TImageList& images)
{
    for (const QColor& c : {Red, Green, Magenta}) {
        QPixmap p(16, 16);
        p.fill(c);
        images.Add(p);
    }
}

// Like the browser's handlers: nodes and rows that carry Marked are drawn in
// navy while not selected; one node shows how a handler's colour wins over
// the selection colours, two more opt out of pictures or of drawing.
struct TDrawRules : TObject {
    // Used as tags: a node or row carries the address of one of these as its data, and the
    // handlers compare addresses. What the objects hold does not matter.
    TObject Marked, RedWhenSelected, NoPicture, DrawsItself;
    int ListCalls = 0;
    std::vector<TCustomDrawState> TreeStates;

    // Runs in the middle of painting, once for a node. It acts through the canvas font and the two
    // reference flags, and leaves all of them untouched for nodes without a tag.
    void TreeDraw(TCustomTreeView* sender, TTreeNode* node, TCustomDrawState state, TCustomDrawStage stage,
                  bool& paintImages, bool& defaultDraw)
    {
        EXPECT_EQ(stage, cdPrePaint);
        EXPECT_TRUE(sender->Canvas()->Painting());
        TreeStates.push_back(state);
        // The check for the selection matters: without it a selected node would lose the text
        // colour of the selection.
        if (node->Data() == &Marked && !node->Selected()) sender->Canvas()->Font()->SetColor(clNavy);
        if (node->Data() == &RedWhenSelected && node->Selected()) sender->Canvas()->Font()->SetColor(clRed);
        if (node->Data() == &NoPicture) paintImages = false;
        if (node->Data() == &DrawsItself) defaultDraw = false;
    }
    // Unlike TreeDraw it does not look at the selection, so a marked row would be navy even while
    // selected.
    void ListDraw(TCustomListView* sender, TListItem* item, TCustomDrawState, TCustomDrawStage, bool&)
    {
        ++ListCalls;
        if (item->Data() == &Marked) sender->Canvas()->Font()->SetColor(clNavy);
    }
};

class ViewDrawing : public testing::Test {
protected:
    // Comes before Form so that it outlives the views, whose draw events point to it. Images and
    // Other must come after Form, as their initialisers use it.
    TDrawRules Rules;
    std::unique_ptr<TForm> Form = MakeForm(420, 300);
    TImageList* Images = new TImageList(Form.get());
    // Somewhere for the focus to go when a test takes it from the view. It is placed clear of both
    // the tree and the list.
    TButton* Other = new TButton(Form.get());

    void SetUp() override
    {
        FillImages(*Images);
        Other->SetParent(Form.get());
        Other->SetBounds(330, 270, 80, 24);
    }
    // The picture of a view as it paints now.
    static TPixels Shot(TWinControl* view) { return TPixels{view->Widget()->grab().toImage()}; }
};

// A tree with one root that has the red picture in either state; tests add children to it, green
// normally and magenta while selected. Colours are then counted within a node's own rectangle, so
// its neighbours do not disturb the count.
class TreeDrawing : public ViewDrawing {
protected:
    TTreeView* Tree = new TTreeView(Form.get());
    TTreeNode* Root = nullptr;

    void SetUp() override
    {
        ViewDrawing::SetUp();
        Tree->SetParent(Form.get());
        Tree->SetBounds(0, 0, 320, 300);
        Tree->SetImages(Images);
        Tree->OnAdvancedCustomDrawItem = MakeClosure<&TDrawRules::TreeDraw>(&Rules);
        Root = Tree->Items()->AddObject(nullptr, "TApplication* ", nullptr);
        Root->SetImageIndex(0);
        Root->SetSelectedIndex(0);
        ASSERT_TRUE(ShowActive(*Form));
    }
    TTreeNode* Add(const char* text, TObject* data, int image = 1, int selectedImage = 2)
    {
        TTreeNode* n = Tree->Items()->AddChildObject(Root, text, data);
        n->SetImageIndex(image);
        n->SetSelectedIndex(selectedImage);
        // Done after the child is added, since a root without children has nothing to expand. A
        // child below a closed root would have no rectangle to measure.
        Root->Expand(false);
        return n;
    }
    // Row spans the tree's width, Item is the narrower rectangle of the node itself.
    static QRect Row(const TTreeNode* n) { return ToQRect(n->DisplayRect(false)); }
    static QRect Item(const TTreeNode* n) { return ToQRect(n->DisplayRect(true)); }
};

TEST_F(TreeDrawing, TheHandlersFontColourIsTheColourOfTheText)
{
    // Keeps the selection drawn whatever has the focus; the SetFocus below then gives it the
    // active colour and not the inactive one.
    Tree->SetHideSelection(false);
    TTreeNode* plain = Add("TFont* Font", nullptr);
    TTreeNode* navy = Add("TPopupMenu* PopupMenu1", &Rules.Marked);
    TTreeNode* selectedNavy = Add("TMainMenu* MainMenu1", &Rules.Marked);
    selectedNavy->SetSelected(true);
    Tree->SetFocus();

    const TPixels shot = Shot(Tree);
    ASSERT_TRUE(shot.Image.save(VCL_TEST_OUTPUT_DIR "/TreeWithImages.png"));
    // The counts for text are lower bounds, because the number of pixels depends on the font and
    // its smoothing. Absence can be checked exactly, with 0.
    EXPECT_GT(shot.Bluish(Row(navy)), 10) << "navy text";
    EXPECT_EQ(shot.Bluish(Row(plain)), 0) << "the tree's own colour";
    EXPECT_EQ(shot.Bluish(Row(Root)), 0);
    // A selected node keeps the selection colours, the handler leaving them be.
    EXPECT_GT(shot.OfColour(Item(selectedNavy), QtColor(clHighlight)), 20);
    EXPECT_GT(shot.OfColour(Item(selectedNavy), QtColor(clHighlightText)), 10);
    // This is the navy of the handler, which must not appear as it skips selected nodes.
    EXPECT_EQ(shot.OfColour(Item(selectedNavy), QColor(0, 0, 128)), 0);
}

TEST_F(TreeDrawing, AHandlersColourWinsOverTheSelectionColours)
{
    Tree->SetHideSelection(false);
    TTreeNode* red = Add("red while selected", &Rules.RedWhenSelected);
    EXPECT_EQ(Shot(Tree).OfColour(Row(red), Red), 0) << "its picture is green, its text black";
    red->SetSelected(true);
    // A range of reds, as smoothed letters are seldom pure red. The limit on blue keeps out the
    // magenta picture (255, 0, 255) the node shows while selected.
    EXPECT_GT(Shot(Tree).Count(Item(red), [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }),
              10);
}

TEST_F(TreeDrawing, ANodeShowsItsPictureAndWhileSelectedItsSelectedPicture)
{
    TTreeNode* n = Add("pictures", nullptr, 1, 2);
    TTreeNode* none = Add("no picture", &Rules.NoPicture, 1, 1);
    TTreeNode* itself = Add("drawn by its handler", &Rules.DrawsItself, 1, 1);

    TPixels shot = Shot(Tree);
    // Exactly 256 pixels: the picture is neither scaled nor covered in part.
    EXPECT_EQ(shot.OfColour(Row(n), Green), 16 * 16);
    EXPECT_EQ(shot.OfColour(Row(n), Magenta), 0);
    EXPECT_EQ(shot.OfColour(Row(none), Green), 0) << "PaintImages off";
    EXPECT_GT(shot.Other(Item(none), QtColor(clWindow)), 0) << "its text is drawn";
    // Not one pixel in the item may differ from the background, so neither text nor picture was
    // drawn.
    EXPECT_EQ(shot.Other(Item(itself), QtColor(clWindow)), 0) << "DefaultDraw off: the tree draws nothing";

    n->SetSelected(true);
    shot = Shot(Tree);
    EXPECT_EQ(shot.OfColour(Row(n), Magenta), 16 * 16);
    EXPECT_EQ(shot.OfColour(Row(n), Green), 0);
}

TEST_F(TreeDrawing, TheHandlerIsToldWhichNodeIsSelected)
{
    Add("a", nullptr)->SetSelected(true);
    // Drops what earlier painting, such as that on showing the form, has recorded.
    Rules.TreeStates.clear();
    // The picture is not needed; taking it makes the tree paint and so run the handler, for the
    // root and for its child.
    Shot(Tree);
    ASSERT_EQ(Rules.TreeStates.size(), 2u) << "one call per node drawn";
    const auto selected = std::count_if(Rules.TreeStates.begin(), Rules.TreeStates.end(),
                                        [](TCustomDrawState s) { return s.Contains(cdsSelected); });
    EXPECT_EQ(selected, 1);
}

TEST_F(TreeDrawing, HideSelectionDecidesWhetherTheSelectionShowsWithoutTheFocus)
{
    TTreeNode* n = Add("selected", nullptr);
    n->SetSelected(true);
    const QColor highlight = QtColor(clHighlight);

    Tree->SetFocus();
    EXPECT_GT(Shot(Tree).OfColour(Row(n), highlight), 20);
    Other->SetFocus();
    // Makes sure the focus has really moved, or the next check would prove nothing about
    // HideSelection.
    ASSERT_FALSE(Tree->Focused());
    EXPECT_EQ(Shot(Tree).OfColour(Row(n), highlight), 0) << "hidden without the focus";
    Tree->SetHideSelection(false);
    const TPixels shot = Shot(Tree);
    EXPECT_GT(shot.OfColour(Row(n), QtColor(cl3DLight)), 20) << "kept without the focus, in the inactive colour";
    EXPECT_EQ(shot.OfColour(Row(n), highlight), 0);
}

TEST_F(TreeDrawing, RowSelectHighlightsTheWholeRow)
{
    Tree->SetHideSelection(false);
    TTreeNode* n = Add("a child", nullptr);
    n->SetSelected(true);
    const QRect row = Row(n);
    // The strip to the left of the item, as high as the row. It is untouched by a normal selection
    // and filled completely under RowSelect.
    const QRect indentation(row.left(), row.top(), Item(n).left() - row.left(), row.height());
    const QColor highlight = QtColor(clHighlight);
    Tree->SetFocus();

    EXPECT_EQ(Shot(Tree).OfColour(indentation, highlight), 0);
    Tree->SetRowSelect(true);
    const TPixels shot = Shot(Tree);
    EXPECT_EQ(shot.OfColour(indentation, highlight), indentation.width() * indentation.height());
    // One pixel inside the right edge at half height, far from the short text.
    EXPECT_EQ(QColor(shot.Image.pixel(row.right() - 1, row.center().y())), highlight) << "to the right edge";
}

// ---------------------------------------------------------------------------

class ListDrawing : public ViewDrawing {
protected:
    TListView* List = new TListView(Form.get());

    void SetUp() override
    {
        ViewDrawing::SetUp();
        List->SetParent(Form.get());
        List->SetBounds(0, 0, 420, 260);
        // Needed for the columns, and for View and Cell, which take the list's widget to be a
        // table.
        List->SetViewStyle(vsReport);
        List->SetSmallImages(Images);
        // The widths add up to 390, so all four columns fit in a list 420 wide and can be read off
        // one picture.
        for (const auto& [caption, width] : {std::pair{"Name", 120}, {"Value", 110}, {"Type", 80}, {"Class", 80}}) {
            TListColumn* c = List->Columns()->Add();
            c->SetCaption(caption);
            c->SetWidth(width);
        }
        List->OnAdvancedCustomDrawItem = MakeClosure<&TDrawRules::ListDraw>(&Rules);
        // Lives until SetUp returns, so the update also spans the showing of the form and ends
        // before the test body starts.
        TListItems::TUpdate update(*List->Items());
        Add("Name", "'Form1'\nTComponentName\nLString\n", nullptr, 1);
        Add("PopupMenu", "PopupMenu1\nTPopupMenu\nClass\n", &Rules.Marked, 0);
        Add("Tag", "0\nint\nInteger\n", nullptr, 2);
        ASSERT_TRUE(ShowActive(*Form));
    }
    void Add(const char* caption, const char* detail, TObject* data, int image)
    {
        TListItem* item = List->Items()->Add();
        item->SetCaption(caption);
        item->SetImage(0, image);
        // One line for each further column: "0\nint\nInteger\n" fills Value, Type and Class.
        item->SubItems()->SetText(detail);
        item->SetData(data);
    }
    QTableView& View() const { return *qobject_cast<QTableView*>(List->Widget()); }
    // A cell in the list's widget coordinates.
    QRect Cell(int row, int column) const
    {
        QRect r = View().visualRect(View().model()->index(row, column));
        // visualRect counts from the viewport, but the picture shows the whole widget with its
        // header. The move keeps the size and shifts the position alone.
        r.moveTopLeft(View().viewport()->mapTo(&View(), r.topLeft()));
        return r;
    }
};

TEST_F(ListDrawing, AMarkedRowIsNavyInEveryColumn)
{
    List->SetGridLines(true);
    // Forgets the calls made while the form was shown, so that the one picture below accounts for
    // the three expected, one for each row.
    Rules.ListCalls = 0;
    const TPixels shot = Shot(List);
    ASSERT_TRUE(shot.Image.save(VCL_TEST_OUTPUT_DIR "/ReportWithGridLines.png"));
    EXPECT_EQ(Rules.ListCalls, 3) << "once per row, not per cell";
    for (int column = 0; column < 4; ++column) {
        // Row 1 is the marked one; the rows above and below show that the font colour does not
        // leak into its neighbours.
        EXPECT_GT(shot.Bluish(Cell(1, column)), 5) << "column " << column;
        EXPECT_EQ(shot.Bluish(Cell(0, column)), 0) << "column " << column;
        EXPECT_EQ(shot.Bluish(Cell(2, column)), 0) << "column " << column;
    }
    EXPECT_EQ(shot.OfColour(Cell(0, 0), Green), 16 * 16) << "the row's picture";
}

TEST_F(ListDrawing, GridLinesSeparateTheRows)
{
    // The line under a cell (just outside it), in the empty part of the last column.
    List->SetGridLines(true);
    // Measured once with the lines on and used for both pictures, so the same pixels are compared.
    const QRect cell = Cell(0, 3);
    // One pixel high, from the middle of the cell to just before its right edge: in a cell 80 wide
    // that is 38 pixels. It stops short to keep clear of the line between columns.
    const QRect under(cell.left() + cell.width() / 2, cell.bottom() + 1, cell.width() / 2 - 2, 1);
    const QColor ground = QtColor(clWindow);
    // Every pixel of the strip must differ from the background, so the line has no gaps.
    EXPECT_EQ(Shot(List).Other(under, ground), under.width());
    List->SetGridLines(false);
    EXPECT_EQ(Shot(List).Other(under, ground), 0);
}

TEST_F(ListDrawing, RowSelectDecidesWhetherTheSelectionSpansTheColumns)
{
    List->SetHideSelection(false);
    List->Items()->Item(2)->SetSelected(true);
    // With the focus on the list the selection has the active highlight colour the checks look
    // for.
    List->SetFocus();
    const QColor highlight = QtColor(clHighlight);
    TPixels shot = Shot(List);
    EXPECT_GT(shot.OfColour(Cell(2, 0), highlight), 20) << "the caption";
    EXPECT_EQ(shot.OfColour(Cell(2, 1), highlight), 0);

    List->SetRowSelect(true);
    shot = Shot(List);
    for (int column = 0; column < 4; ++column) {
        const QRect cell = Cell(2, column);
        // Taken near the right edge, away from the text at the left, so the pixel shows the ground
        // of the cell and not a letter.
        EXPECT_EQ(QColor(shot.Image.pixel(cell.right() - 1, cell.center().y())), highlight) << "column " << column;
    }
}

} // namespace
