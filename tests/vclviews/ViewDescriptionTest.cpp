// The browser's window description builds its tree and list: every property
// it gives them is published, and its handlers bind to their events.
#include "ViewsTest.h"

#include "ClassBuilder.h"
#include "Reader.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Has the fields and handlers that the description refers to by name. The pointers start as null,
// so the test can tell whether reading has filled them, and Calls keeps the order in which the
// handlers ran.
class TViewsForm : public TForm {
    DECLARE_CLASS(TViewsForm, TForm)
public:
    explicit TViewsForm(TComponent* owner) : TForm(owner) {}

    TTreeView* TreeView1 = nullptr;
    TListView* ListView1 = nullptr;
    TImageList* ImageList1 = nullptr;
    std::vector<std::string> Calls;

    // Notes the node's text, so the log shows which node the event carried and not merely that it
    // ran.
    void TreeView1Change(TObject*, TTreeNode* node) { Calls.push_back("change " + node->Text()); }
    void TreeView1AdvancedCustomDrawItem(TCustomTreeView*, TTreeNode*, TCustomDrawState, TCustomDrawStage, bool&,
                                         bool&)
    {
        Calls.push_back("tree draw");
    }
    void ListView1AdvancedCustomDrawItem(TCustomListView*, TListItem*, TCustomDrawState, TCustomDrawStage, bool&)
    {
        Calls.push_back("list draw");
    }
};

} // namespace

// The strings are the names the description uses to find fields and handlers, so they must stay
// spelled as in its text. Each handler's signature must fit the event it is bound to.
IMPLEMENT_CLASS(TViewsForm, ViewDescriptionTest)
{
    p.Method<&TViewsForm::TreeView1Change>("TreeView1Change");
    p.Method<&TViewsForm::TreeView1AdvancedCustomDrawItem>("TreeView1AdvancedCustomDrawItem");
    p.Method<&TViewsForm::ListView1AdvancedCustomDrawItem>("ListView1AdvancedCustomDrawItem");
    p.Field("TreeView1", &TViewsForm::TreeView1);
    p.Field("ListView1", &TViewsForm::ListView1);
    p.Field("ImageList1", &TViewsForm::ImageList1);
}

namespace {

// The objects of the browser's description named, as they stand there, but
// for the context menu (the menus' unit) and the package's picture resource.
QString BrowserObjects(const QStringList& names)
{
    QFile file(BROWSER_DFM);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QString text = "object ViewsForm: TViewsForm\n";
    for (const QString& name : names) {
        // Two blanks of indentation and the closing colon restrict the match to objects directly
        // on the form, and keep TreeView1 from matching a longer name such as TreeView10.
        const auto start = std::find_if(lines.begin(), lines.end(),
                                        [&](const QString& l) { return l.startsWith("  object " + name + ":"); });
        EXPECT_NE(start, lines.end()) << name.toStdString();
        // Copies up to the first "end" at the object's own indentation; the ends of nested items
        // are indented further and do not stop it. For a name that is not found the loop does not
        // run, and the failed check above reports it.
        for (auto l = start; l != lines.end(); ++l) {
            // Leaves out single lines, which works as long as each of these properties fits on one
            // line.
            if (!l->contains("PopupMenu =") && !l->contains("ResourceName =")) text += *l + "\n";
            if (*l == "  end") break;
        }
    }
    return text + "end\n";
}

TEST(ViewDescription, TheBrowsersTreeAndListBuildWithTheirProperties)
{
    TViewsForm form(nullptr);
    const QString text = BrowserObjects({"TreeView1", "ListView1", "ImageList1"});
    ASSERT_NO_THROW(ReadWindowDescription(&form, text.toStdString(), "PropViewMain.dfm"));
    // ASSERT rather than EXPECT, because the pointers are dereferenced from here on.
    ASSERT_NE(form.TreeView1, nullptr);
    ASSERT_NE(form.ListView1, nullptr);

    const TTreeView& tree = *form.TreeView1;
    EXPECT_EQ(tree.Width(), 343);
    EXPECT_EQ(tree.Align(), alLeft);
    EXPECT_FALSE(tree.HideSelection());
    // The image list comes last in the text, so the tree and the list name it before it exists.
    // The reference has to be resolved once the later object has been read.
    EXPECT_EQ(tree.Images(), form.ImageList1);
    EXPECT_EQ(tree.Indent(), 19);
    EXPECT_TRUE(tree.ReadOnly());
    EXPECT_TRUE(tree.RowSelect());
    EXPECT_EQ(tree.SortType(), stText);

    const TListView& list = *form.ListView1;
    // Guards the loop below, which indexes four columns.
    ASSERT_EQ(list.Columns()->Count(), 4);
    const std::vector<std::pair<std::string, int>> columns{{"Name", 170}, {"Value", 170}, {"Type", 90}, {"Class", 90}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Columns()->Items(i)->Caption(), columns[std::size_t(i)].first);
        EXPECT_EQ(list.Columns()->Items(i)->Width(), columns[std::size_t(i)].second);
    }
    EXPECT_TRUE(list.FlatScrollBars());
    EXPECT_TRUE(list.GridLines());
    EXPECT_TRUE(list.ReadOnly());
    EXPECT_TRUE(list.RowSelect());
    EXPECT_FALSE(list.MultiSelect());
    EXPECT_EQ(list.SmallImages(), form.ImageList1);
    EXPECT_EQ(list.ViewStyle(), vsReport);

    TTreeNode* node = form.TreeView1->Items()->Add(nullptr, "root");
    // Selecting the node raises OnChange through the handler bound from the description; no code
    // here connects it.
    node->SetSelected(true);
    bool paintImages = true, defaultDraw = true;
    // The form is never shown, so the draw events are called by hand. The list's handler does not
    // look at its item, and null will do. The flags are variables because the events take them by
    // reference.
    form.TreeView1->OnAdvancedCustomDrawItem(form.TreeView1, node, {}, cdPrePaint, paintImages, defaultDraw);
    form.ListView1->OnAdvancedCustomDrawItem(form.ListView1, nullptr, {}, cdPrePaint, defaultDraw);
    EXPECT_EQ(form.Calls, (std::vector<std::string>{"change root", "tree draw", "list draw"}));
}

} // namespace
