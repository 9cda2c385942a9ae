// The expert as the IDE sees it: interface lookup, reference counting and
// the destruction it ends in, identity and state, and its command opening
// one browser window again and again.
#include "IDEQuillexExpert.h"

#include "BrowserTest.h"
#include "FailureText.h"
#include "FixtureGraph.h"
#include "LiveBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Compares addresses and never looks into the form, so it may be asked about a window that has
// been destroyed.
bool IsAForm(const TCustomForm* form) { return std::ranges::find(AllForms(), form) != AllForms().end(); }

// Runs the expert's command and answers the window from inside its modal
// loop with steps, then with Esc.
void ExecuteAndClose(TCIDEQuillexExpert& expert, const std::function<void(TPropsView&)>& steps)
{
    // Tells whether the steps ran at all; otherwise a command that shows no window would pass
    // unnoticed.
    bool ran = false;
    // Set up before Execute, because Execute does not return until the window is closed; the steps
    // must run from inside its loop.
    const TScopedShot shot([&] {
        ran = true;
        ASSERT_NE(expert.View, nullptr);
        TPropsView& view = *expert.View;
        // Closes the window if a failed ASSERT leaves the lambda early; without it the modal loop
        // would go on and the test would hang. After Esc a modal result is set or the window is
        // hidden, and then it does nothing.
        struct TCloser {
            TPropsView& View;
            ~TCloser()
            {
                if (View.Visible() && View.ModalResult() == mrNone) View.Close();
            }
        } closer{view};
        EXPECT_TRUE(view.Visible());
        EXPECT_TRUE(view.Modal());
        ASSERT_TRUE(WaitActive(view));
        steps(view);
        // The steps may have left the focus anywhere, so it is put back on the tree before Esc is
        // sent.
        view.TreeView1->SetFocus();
        PressKey(Qt::Key_Escape);
    });
    expert.Execute();
    EXPECT_TRUE(ran) << "Execute showed no window";
}

// Ends in 54 where the menu wizard's identifier ends in 53, so a lookup that does not compare the
// whole identifier is caught.
constexpr GUID MenuWizardButLastByte = MakeGUID("B75C0CE2-EEA6-11D1-9504-00608CCBF154");

// One identifier to ask for, and whether the expert should know it; Name becomes part of the
// test's name.
struct TLookupCase {
    const char* Name;
    GUID Iid;
    bool Known;
};

class QueryInterface : public testing::TestWithParam<TLookupCase> {};

TEST_P(QueryInterface, AnswersForItsFourInterfacesWithItselfAndAReference)
{
    const TLookupCase& c = GetParam();
    auto* expert = new TCIDEQuillexExpert;
    EXPECT_EQ(expert->RefCount, 0);
    // Takes the count from 0 to 1 and keeps the expert alive. Without it, the Release further down
    // would be the last one and free the expert during the test.
    const TInterfacePtr<IOTAMenuWizard> held(expert);
    ASSERT_EQ(expert->RefCount, 1);

    // The out pointer starts at a real address, so the refused case can show that it was set to
    // null and not just left alone.
    int junk = 0;
    void* out = &junk;
    const HRESULT result = expert->QueryInterface(c.Iid, &out);
    if (c.Known) {
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(out, static_cast<void*>(static_cast<IUnknown*>(expert))) << "one pointer serves all four";
        EXPECT_EQ(out, static_cast<void*>(static_cast<IOTAMenuWizard*>(expert)));
        EXPECT_EQ(expert->RefCount, 2);
        // A successful query hands over a reference that the caller has to give back: 2 goes down
        // to 1, and held releases the last.
        EXPECT_EQ(static_cast<IUnknown*>(out)->Release(), 1u);
    } else {
        EXPECT_EQ(result, E_NOINTERFACE);
        EXPECT_EQ(out, nullptr) << "the out pointer is cleared";
        EXPECT_EQ(expert->RefCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, QueryInterface,
    testing::Values(TLookupCase{"IUnknown", MakeGUID("00000000-0000-0000-C000-000000000046"), true},
                    TLookupCase{"IOTANotifier", MakeGUID("F17A7BCF-E07D-11D1-AB0B-00C04FB16FB3"), true},
                    TLookupCase{"IOTAWizard", MakeGUID("B75C0CE0-EEA6-11D1-9504-00608CCBF153"), true},
                    TLookupCase{"IOTAMenuWizard", MakeGUID("B75C0CE2-EEA6-11D1-9504-00608CCBF153"), true},
                    TLookupCase{"IOTAWizardServices", IOTAWizardServices::IID, false},
                    TLookupCase{"MenuWizardButItsLastByte", MenuWizardButLastByte, false},
                    TLookupCase{"Null", GUID{}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Expert, AddRefAndReleaseReturnTheNewCount)
{
    // Made before the expert, so that it is already watching when the expert's memory is
    // allocated.
    TLiveBlocks experts(sizeof(TCIDEQuillexExpert));
    auto* expert = new TCIDEQuillexExpert;
    ASSERT_TRUE(experts.Holds(expert));
    EXPECT_EQ(expert->AddRef(), 1u);
    EXPECT_EQ(expert->AddRef(), 2u);
    // A new expert starts at 0, so three calls give 1, 2, 3 and the matching releases 2, 1, 0.
    EXPECT_EQ(expert->AddRef(), 3u);
    EXPECT_EQ(expert->Release(), 2u);
    EXPECT_EQ(expert->Release(), 1u);
    EXPECT_TRUE(experts.Holds(expert)) << "alive while a reference is left";
    EXPECT_EQ(expert->RefCount, 1);
    EXPECT_EQ(expert->Release(), 0u);
    EXPECT_FALSE(experts.Holds(expert)) << "the last Release frees the expert";
}

TEST(Expert, TheLastReleaseBeforeAnyExecuteDestroysNoWindow)
{
    const std::size_t forms = AllForms().size();
    TLiveBlocks experts(sizeof(TCIDEQuillexExpert));
    auto* expert = new TCIDEQuillexExpert;
    // The window is made by the first Execute, not by the constructor, so here there is none to
    // destroy.
    EXPECT_EQ(expert->View, nullptr);
    expert->AddRef();
    EXPECT_EQ(expert->Release(), 0u);
    EXPECT_FALSE(experts.Holds(expert));
    EXPECT_EQ(AllForms().size(), forms);
}

TEST(Expert, TheLastReleaseDestroysTheHiddenWindowWithTheExpert)
{
    TPromptRecorder prompts;
    TLiveBlocks experts(sizeof(TCIDEQuillexExpert));
    auto* expert = new TCIDEQuillexExpert;
    expert->AddRef();
    ExecuteAndClose(*expert, [](TPropsView&) {});
    // A plain pointer, kept for comparing after the expert has freed the window; it must not be
    // dereferenced then.
    TPropsView* window = expert->View.get();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Visible()) << "closing hides the window";
    // With no owner, no other component frees the window; its life depends on the expert alone.
    EXPECT_EQ(window->Owner(), nullptr);
    EXPECT_TRUE(IsAForm(window));
    const TFreeWatch watch(window);

    // Goes from 1 to 2 and back, to show that only the step to 0 destroys, not each Release.
    EXPECT_EQ(expert->AddRef(), 2u);
    EXPECT_EQ(expert->Release(), 1u);
    EXPECT_FALSE(watch.Freed()) << "Release from 2 destroys nothing";
    EXPECT_TRUE(experts.Holds(expert));

    EXPECT_EQ(expert->Release(), 0u);
    EXPECT_TRUE(watch.Freed());
    EXPECT_FALSE(IsAForm(window));
    EXPECT_FALSE(experts.Holds(expert));
    // The whole course, including the destruction, must pass without a message to the user.
    EXPECT_TRUE(prompts.Requests.empty());
}

TEST(Expert, IdentityAndState)
{
    // Asked through the interface, as the IDE does; the pointer holds the one reference and frees
    // the expert at the end.
    const TInterfacePtr<IOTAMenuWizard> wizard(new TCIDEQuillexExpert);
    EXPECT_EQ(wizard->GetIDString(), "QTV_IDEQuillexExpert_1");
    EXPECT_EQ(wizard->GetName(), "QTV_IDEQuillexExpert");
    EXPECT_EQ(wizard->GetMenuText(), "QTV IDE Quillex Expert");
    const TWizardState state = wizard->GetState();
    EXPECT_EQ(state.Bits(), 0x01u) << "wsEnabled alone";
    EXPECT_TRUE(state.Contains(wsEnabled));
    EXPECT_FALSE(state.Contains(wsChecked));
}

// Two commands in a row: one window, shown twice over the application, its
// tree rebuilt each time and its commands as the user left them.
TEST(Expert, ExecuteTwiceShowsOneWindowTwiceRebuiltWithItsCommandsKept)
{
    TPromptRecorder prompts;
    // Gives the application another window to return to when the browser closes, which the wait
    // between the two commands depends on.
    TIdeWindow ide;
    const TInterfacePtr<TCIDEQuillexExpert> expert(new TCIDEQuillexExpert);
    // Lives outside both sets of steps, so the second can compare its window with the first.
    TPropsView* first = nullptr;
    ExecuteAndClose(*expert, [&](TPropsView& view) {
        first = &view;
        EXPECT_EQ(view.GetText(), "\"TApplication* \" : Published Properies");
        EXPECT_EQ(view.RootComponent, Application);
        // Checked before the component exists, so that finding its node in the second run proves a
        // rebuild.
        EXPECT_EQ(NodeByText(*view.TreeView1, "TFixtureThing* AddedMeanwhile"), nullptr);
        view.TreeView1->SetFocus();
        // Changes one command from the keyboard and one by a button, so that both ways are covered
        // by the check that settings are kept.
        PressKey(Qt::Key_I, Qt::ControlModifier);
        ClickButton(view.ToolButton21);  // Objects off
        EXPECT_TRUE(view.IntegerAction->Checked());
        EXPECT_FALSE(view.ViewClassesAction->Checked());
    });
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Visible());

    // Made between the two commands. Application is its owner, which is why it shows up in the
    // tree, and the unique_ptr removes it again before later tests.
    const std::unique_ptr<TFixtureThing> added(Make<TFixtureThing>(Application, "AddedMeanwhile"));
    EXPECT_TRUE(WaitActive(ide.Form())) << "back in the IDE's window";
    ExecuteAndClose(*expert, [&](TPropsView& view) {
        EXPECT_EQ(&view, first) << "the same window";
        EXPECT_NE(NodeByText(*view.TreeView1, "TFixtureThing* AddedMeanwhile"), nullptr) << "the tree was rebuilt";
        // The rebuilt tree starts with just its root expanded.
        EXPECT_EQ(ExpandedNodes(*view.TreeView1), std::vector<std::string>{"TApplication* "});
        EXPECT_TRUE(view.IntegerAction->Checked());
        EXPECT_FALSE(view.ViewClassesAction->Checked());
        // The buttons must agree with their actions after the window is shown again: Integer down,
        // Objects up.
        EXPECT_TRUE(view.ToolButton1->Down());
        EXPECT_FALSE(view.ToolButton21->Down());
    });
    EXPECT_EQ(expert->View.get(), first);
    EXPECT_TRUE(prompts.Requests.empty());
}

// The window cannot be made while its splitter's class is not registered:
// the command shows the reader's message and keeps no window; the next
// command makes one.
TEST(Expert, ExecuteShowsAFailedConstructionAndTriesAgainNextTime)
{
    TPromptRecorder prompts;
    // Counted beforehand, since other forms may exist; the check is that the failed command adds
    // none.
    const std::size_t forms = AllForms().size();
    const TInterfacePtr<TCIDEQuillexExpert> expert(new TCIDEQuillexExpert);
    {
        // Takes the class out for this block alone. The destructor registers it again even if
        // Execute throws, so later tests can still build the window.
        struct TUnregistered {
            TUnregistered() { UnRegisterClass(__classid<TSplitter>()); }
            ~TUnregistered() { RegisterClass(__classid<TSplitter>()); }
        } splitterUnknown;
        expert->Execute();
    }
    ASSERT_EQ(prompts.Requests.size(), 1u);
    EXPECT_EQ(prompts.Requests[0].Kind, TPromptKind::Message);
    // The message must name both the description and the missing class; the rest of its wording is
    // left open.
    EXPECT_NE(prompts.Requests[0].Text.find("PropViewMain.dfm"), std::string::npos) << prompts.Requests[0].Text;
    EXPECT_NE(prompts.Requests[0].Text.find("TSplitter"), std::string::npos) << prompts.Requests[0].Text;
    EXPECT_EQ(expert->View, nullptr);
    EXPECT_EQ(AllForms().size(), forms) << "nothing half-built is left";

    ExecuteAndClose(*expert, [](TPropsView& view) { EXPECT_NE(view.Splitter1, nullptr); });
    EXPECT_NE(expert->View, nullptr);
    // Still the one message from the first command: the second attempt succeeded silently.
    EXPECT_EQ(prompts.Requests.size(), 1u);
}

// A failure that is not the library's, while the tree is built over the
// application, is told by the build like the library's own, with the
// library's text for such failures: the command shows the window with what
// was built, returns normally when it is closed, and the next command shows
// the same window.
TEST(Expert, ExecuteShowsAFailureOfAnotherKindInTheBuildAndKeepsItsWindow)
{
    TPromptRecorder prompts;
    TIdeWindow ide;  // the window is shown twice: see TIdeWindow
    const TInterfacePtr<TCIDEQuillexExpert> expert(new TCIDEQuillexExpert);
    // Owned by Application, so the build meets it while making the tree; held in a unique_ptr so
    // the test can remove it before the second command.
    auto strange = std::unique_ptr<TFixtureStrange>(Make<TFixtureStrange>(Application, "Strange"));
    ExecuteAndClose(*expert, [&](TPropsView& view) {
        // The message is already there when the steps begin, so the failure was told before the
        // window could be used.
        ASSERT_EQ(prompts.Requests.size(), 1u);
        EXPECT_EQ(prompts.Requests[0].Kind, TPromptKind::Message);
        EXPECT_EQ(prompts.Requests[0].Text, UnexpectedFailureText);
        // The build must end its update of the tree even when it fails, or the tree would stay
        // frozen.
        EXPECT_FALSE(view.TreeView1->Items()->Updating());
        EXPECT_TRUE(view.RootNode->Expanded());
    });
    ASSERT_NE(expert->View, nullptr);
    TPropsView* window = expert->View.get();
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(WaitActive(ide.Form())) << "back in the IDE's window";

    // Removed before the second command, so that this build has nothing to fail on and the number
    // of messages stays at 1.
    strange.reset();
    ExecuteAndClose(*expert, [&](TPropsView& view) { EXPECT_EQ(&view, window); });
    EXPECT_EQ(prompts.Requests.size(), 1u);
}

} // namespace
