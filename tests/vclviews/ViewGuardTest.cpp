// A handler that fails while Qt calls into a view (a click's selection
// change, painting) is shown by the application's guard; the view goes on.
#include "ViewsTest.h"

#include <QPointer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Drives tree and list views with simulated clicks and forced paints while their event handlers
// throw or destroy the form. These handlers count a call before throwing, so failed calls are
// counted too, and each throws its own message so that the recorded prompts can be told apart.
// Shown picks those messages out of the prompt recorder. The second test frees the form inside the
// handler and follows the widget through a weak pointer.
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

// Keeps only exception prompts, in recorded order, so other kinds of prompt cannot upset the
// comparisons.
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

    // Attached after the nodes are added and the form is shown, so changes made by that setup are
    // not counted.
    tree->OnChange = MakeClosure<&TFailingHandlers::TreeChange>(&handlers);
    auto& view = *qobject_cast<QTreeView*>(tree->Widget());
    const QRect r = ToQRect(second->DisplayRect(true));
    // The viewport has its own origin inside the view, so the point is mapped before the click.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewport()->mapFrom(&view, r.center()));
    EXPECT_EQ(tree->Selected(), second) << "the selection changed before its handler failed";
    EXPECT_EQ(Shown(prompts), std::vector<AnsiString>{"change failed"});

    // Attached only after the click is checked, so repaints during it add no drawing messages.
    tree->OnAdvancedCustomDrawItem = MakeClosure<&TFailingHandlers::TreeDraw>(&handlers);
    list->OnAdvancedCustomDrawItem = MakeClosure<&TFailingHandlers::ListDraw>(&handlers);
    // Grabbing renders the widget at once, so the drawing handlers have run before the prompts are
    // read.
    tree->Widget()->grab();
    list->Widget()->grab();
    const std::vector<AnsiString> shown = Shown(prompts);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "tree drawing failed"), 2) << "once for each node";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "list drawing failed"), 1);
    // One tree change, two tree nodes and one list row: 1 + 2 + 1 = 4.
    EXPECT_EQ(handlers.Calls, 4);
}

// A handler run from a click in a view may free the view's whole form:
// Qt finishes the click on widgets that wait until it is done.
struct TFreeingHandlers : TObject {
    // Points at the test's own pointer, so a reset both frees the form and leaves null for the
    // test to see; a repeated call then does nothing.
    std::unique_ptr<TForm>* Form = nullptr;
    void TreeChange(TObject*, TTreeNode*) { Form->reset(); }
    void ListChange(TObject*, TListItem*, TItemChange) { Form->reset(); }
};

TEST(ViewGuard, AChangeHandlerMayFreeTheFormOfItsView)
{
    for (const bool inTree : {true, false}) {
        // Declared before the form so that it outlives the closures the view holds on it.
        TFreeingHandlers handlers;
        auto form = MakeForm(300, 200);
        handlers.Form = &form;
        QAbstractItemView* view = nullptr;
        QRect r;
        if (inTree) {
            auto* tree = new TTreeView(form.get());
            tree->SetParent(form.get());
            tree->SetBounds(0, 0, 300, 200);
            tree->Items()->Add(nullptr, "first");
            TTreeNode* second = tree->Items()->Add(nullptr, "second");
            ASSERT_TRUE(ShowActive(*form));
            tree->OnChange = MakeClosure<&TFreeingHandlers::TreeChange>(&handlers);
            view = qobject_cast<QAbstractItemView*>(tree->Widget());
            r = ToQRect(second->DisplayRect(true));
        } else {
            auto* list = new TListView(form.get());
            list->SetParent(form.get());
            list->SetBounds(0, 0, 300, 200);
            list->Columns()->Add()->SetCaption("Name");
            list->Items()->Add()->SetCaption("first");
            TListItem* second = list->Items()->Add();
            second->SetCaption("second");
            ASSERT_TRUE(ShowActive(*form));
            list->OnChange = MakeClosure<&TFreeingHandlers::ListChange>(&handlers);
            view = qobject_cast<QAbstractItemView*>(list->Widget());
            r = view->visualRect(view->model()->index(1, 0));
        }
        // Becomes null when the widget is destroyed, so it can be asked after the click, when the
        // raw pointers may dangle.
        const QPointer<QAbstractItemView> watched(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->mapFrom(view, r.center()));
        EXPECT_EQ(form, nullptr) << (inTree ? "tree" : "list");
        // No event loop runs here to carry out deferred deletions, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watched.isNull()) << "its widget goes once Qt is done with it";
    }
}

} // namespace
