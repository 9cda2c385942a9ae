// A handler that fails while Qt calls into a view (a click's selection
// change, painting) is shown by the application's guard; the view goes on.
#include "ViewsTest.h"

#include <QTreeView>

#include <gtest/gtest.h>

namespace {

struct TFailingHandlers : TObject {
    int Calls = 0;
    void TreeChange(TObject*, TTreeNode*)
    {
        ++Calls;
        throw EInvalidOperation("change failed");
    }
    void TreeDraw(TCustomTreeView*, TTreeNode*, TCustomDrawState, TCustomDrawStage, bool&, bool&)
    {
        ++Calls;
        throw EInvalidOperation("tree drawing failed");
    }
    void ListDraw(TCustomListView*, TListItem*, TCustomDrawState, TCustomDrawStage, bool&)
    {
        ++Calls;
        throw EInvalidOperation("list drawing failed");
    }
};

std::vector<AnsiString> Shown(const TPromptRecorder& prompts)
{
    std::vector<AnsiString> texts;
    for (const auto& r : prompts.Requests)
        if (r.Kind == TPromptKind::Exception) texts.push_back(r.Text);
    return texts;
}

TEST(ViewGuard, FailingHandlersAreShownAndTheViewsGoOn)
{
    TPromptRecorder prompts;
    TFailingHandlers handlers;
    auto form = MakeForm(300, 200);
    auto* tree = new TTreeView(form.get());
    tree->SetParent(form.get());
    tree->SetBounds(0, 0, 150, 200);
    auto* list = new TListView(form.get());
    list->SetParent(form.get());
    list->SetBounds(150, 0, 150, 200);
    list->Columns()->Add()->SetCaption("Name");
    list->Items()->Add()->SetCaption("row");
    tree->Items()->Add(nullptr, "first");
    TTreeNode* second = tree->Items()->Add(nullptr, "second");
    ASSERT_TRUE(ShowActive(*form));

    tree->OnChange = MakeClosure<&TFailingHandlers::TreeChange>(&handlers);
    auto& view = *qobject_cast<QTreeView*>(tree->Widget());
    const QRect r = ToQRect(second->DisplayRect(true));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewport()->mapFrom(&view, r.center()));
    EXPECT_EQ(tree->Selected(), second) << "the selection changed before its handler failed";
    EXPECT_EQ(Shown(prompts), std::vector<AnsiString>{"change failed"});

    tree->OnAdvancedCustomDrawItem = MakeClosure<&TFailingHandlers::TreeDraw>(&handlers);
    list->OnAdvancedCustomDrawItem = MakeClosure<&TFailingHandlers::ListDraw>(&handlers);
    tree->Widget()->grab();
    list->Widget()->grab();
    const std::vector<AnsiString> shown = Shown(prompts);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "tree drawing failed"), 2) << "once for each node";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "list drawing failed"), 1);
    EXPECT_EQ(handlers.Calls, 4);
}

} // namespace
