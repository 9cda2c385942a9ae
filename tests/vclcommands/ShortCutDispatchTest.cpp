// Shortcuts pressed on real widgets reach the first item of the main menu
// that carries them, before the control with the focus sees them.
#include "CommandTest.h"

#include <QClipboard>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Presses ctrl+letter on the widget that has the focus.
void PressCtrl(char letter)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(letter), Qt::ControlModifier);
}

QPlainTextEdit* Editor(TMemo* memo) { return static_cast<QPlainTextEdit*>(memo->Widget()); }

enum class TFocus { Tree, List, Memo };

struct TKeyCase {
    const char* Name;
    TFocus Focus;
    char Letter;  // Ctrl+A, Ctrl+C or Ctrl+V: commands of the menu, and keys the controls know
};

class MenuKeysWithFocus : public testing::TestWithParam<TKeyCase> {};

// Ctrl+A, Ctrl+C and Ctrl+V toggle Arrays, Characters and Variants; the
// control with the focus never sees them, and does not select all, copy or
// paste.
TEST_P(MenuKeysWithFocus, ChooseTheMenuItemAndNotTheControlsOwnCommand)
{
    const TKeyCase& c = GetParam();
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QGuiApplication::clipboard()->setText("clip");
    if (c.Letter == 'C') {  // something to copy
        w.Tree->SetSelected(w.Tree->Items()->Item(1));
        w.List->SetSelected(w.List->Items()->Item(1));
        Editor(w.Memo)->selectAll();
    }
    switch (c.Focus) {
    case TFocus::Tree: w.Tree->SetFocus(); break;
    case TFocus::List: w.List->SetFocus(); break;
    case TFocus::Memo: w.Memo->SetFocus(); break;
    }
    const int listSelected = w.ListSelected();

    PressCtrl(c.Letter);

    TAction* command = c.Letter == 'A' ? w.Arrays : c.Letter == 'C' ? w.Characters : w.Variants;
    EXPECT_EQ(w.Calls.Count(command), 1);
    EXPECT_EQ(w.Calls.Senders.size(), 1u);
    EXPECT_TRUE(command->Checked());
    EXPECT_FALSE(w.Calls.SawKey(c.Letter)) << "the control's OnKeyDown";
    EXPECT_EQ(w.ListSelected(), listSelected);
    EXPECT_EQ(Editor(w.Memo)->textCursor().hasSelection(), c.Letter == 'C');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "clip");
    EXPECT_EQ(w.Memo->Text(), "memo text");
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuKeysWithFocus,
                         testing::Values(TKeyCase{"tree_A", TFocus::Tree, 'A'}, TKeyCase{"tree_C", TFocus::Tree, 'C'},
                                         TKeyCase{"tree_V", TFocus::Tree, 'V'}, TKeyCase{"list_A", TFocus::List, 'A'},
                                         TKeyCase{"list_C", TFocus::List, 'C'}, TKeyCase{"list_V", TFocus::List, 'V'},
                                         TKeyCase{"memo_A", TFocus::Memo, 'A'}, TKeyCase{"memo_C", TFocus::Memo, 'C'},
                                         TKeyCase{"memo_V", TFocus::Memo, 'V'}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ShortCutDispatch, OfTwoItemsWithOneKeyTheFirstInMenuOrderIsChosen)
{
    TCommandWindow w;  // Integers and Interfaces both carry Ctrl+I
    ASSERT_TRUE(ShowActive(*w.Form));
    w.Tree->SetFocus();
    PressCtrl('I');
    PressCtrl('I');
    EXPECT_EQ(w.Calls.Count(w.Integers), 2);
    EXPECT_EQ(w.Calls.Count(w.Interfaces), 0);
    EXPECT_FALSE(w.Integers->Checked()) << "toggled twice";
}

// The first item with the key decides: disabled, it chooses nothing, the
// items after it with the same key included, and the key goes on to the
// control.
TEST(ShortCutDispatch, ADisabledFirstItemPassesTheKeyToTheControl)
{
    TCommandWindow w;
    TMenuItem* edit = NewItem(w.Form.get(), w.Menu->Items(), "Edit");
    TMenuItem* selectAll = NewItem(w.Form.get(), edit, "Select all");
    selectAll->SetShortCut(Ctrl('A'));
    selectAll->OnClick = MakeClosure<&TCalls::Execute>(&w.Calls);
    ASSERT_TRUE(ShowActive(*w.Form));
    w.List->SetFocus();

    w.Arrays->SetEnabled(false);
    PressCtrl('A');
    EXPECT_TRUE(w.Calls.Senders.empty()) << "neither Arrays nor the later Select all";
    EXPECT_TRUE(w.Calls.SawKey('A'));
    EXPECT_EQ(w.ListSelected(), 3) << "the list selected all its rows";
}

TEST(ShortCutDispatch, TheActionsUpdateDecidesAtTheMomentOfTheKey)
{
    struct TDisabler : TObject {
        int Updates = 0;
        void Update(TObject* sender)
        {
            ++Updates;
            static_cast<TCustomAction*>(sender)->SetEnabled(false);
        }
    } disabler;
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    w.List->SetFocus();
    w.Arrays->OnUpdate = MakeClosure<&TDisabler::Update>(&disabler);
    ASSERT_TRUE(w.Arrays->Enabled());
    PressCtrl('A');
    EXPECT_GE(disabler.Updates, 1);
    EXPECT_FALSE(w.ArraysItem->Enabled());
    EXPECT_TRUE(w.Calls.Senders.empty());
    EXPECT_EQ(w.ListSelected(), 3);
}

// One press runs each OnUpdate it reaches once: the dispatch updates the
// item's action to learn whether the key is used, and the execution that
// follows does not update it again.
struct TUpdateCounts : TObject {
    std::vector<TObject*> Updated;
    bool Disable = false;
    void Update(TObject* sender)
    {
        Updated.push_back(sender);
        if (Disable) static_cast<TCustomAction*>(sender)->SetEnabled(false);
    }
    int Count(const TObject* sender) const { return int(std::count(Updated.begin(), Updated.end(), sender)); }
};

struct TUpdateCase {
    const char* Name;
    char Letter;
    bool DisableInUpdate;
    int IntegersUpdates, IntegersRuns, ArraysUpdates, ArraysRuns;
};

class OneShortCutPress : public testing::TestWithParam<TUpdateCase> {};

TEST_P(OneShortCutPress, RunsTheUpdateOfTheChosenActionOnce)
{
    const TUpdateCase& c = GetParam();
    TCommandWindow w;
    TUpdateCounts counts;
    counts.Disable = c.DisableInUpdate;
    for (TAction* a : {w.Integers, w.Characters, w.Variants, w.Arrays, w.Interfaces, w.Objects})
        a->OnUpdate = MakeClosure<&TUpdateCounts::Update>(&counts);
    ASSERT_TRUE(ShowActive(*w.Form));
    w.List->SetFocus();
    QApplication::processEvents();  // the idle updates of showing the form
    counts.Updated.clear();

    PressCtrl(c.Letter);

    EXPECT_EQ(counts.Count(w.Integers), c.IntegersUpdates);
    EXPECT_EQ(w.Calls.Count(w.Integers), c.IntegersRuns);
    EXPECT_EQ(counts.Count(w.Arrays), c.ArraysUpdates);
    EXPECT_EQ(w.Calls.Count(w.Arrays), c.ArraysRuns);
    EXPECT_EQ(counts.Count(w.Interfaces), 0) << "the second item with Ctrl+I is not reached";
    EXPECT_EQ(counts.Updated.size(), std::size_t(c.IntegersUpdates + c.ArraysUpdates)) << "no other action";
}

INSTANTIATE_TEST_SUITE_P(ShortCutDispatch, OneShortCutPress,
                         testing::Values(TUpdateCase{"enabled_integers", 'I', false, 1, 1, 0, 0},
                                         TUpdateCase{"enabled_arrays", 'A', false, 0, 0, 1, 1},
                                         TUpdateCase{"disabled_by_its_update", 'A', true, 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ShortCutDispatch, EscChoosesThePlainCloseItemFromTheMemo)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    w.Memo->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(w.Calls.Senders, std::vector<TObject*>{w.Close});
}

TEST(ShortCutDispatch, AFailingCommandIsShownByTheGuardAndTheWindowGoesOn)
{
    TPromptRecorder prompts;
    TCommandWindow w;
    w.Integers->OnExecute = MakeClosure<&TCalls::Fail>(&w.Calls);
    ASSERT_TRUE(ShowActive(*w.Form));
    w.Tree->SetFocus();
    PressCtrl('I');
    ASSERT_EQ(prompts.Requests.size(), 1u);
    EXPECT_EQ(prompts.Requests[0].Kind, TPromptKind::Exception);
    EXPECT_EQ(prompts.Requests[0].Text, "The command failed");
    PressCtrl('C');
    EXPECT_EQ(w.Calls.Count(w.Characters), 1);
    EXPECT_FALSE(w.Calls.SawKey('I')) << "the failed command used up its key";
}

} // namespace
