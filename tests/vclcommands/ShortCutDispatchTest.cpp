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

// Ctrl+A, Ctrl+C and Ctrl+V toggle Arrays, Characters and Variants, and the
// control with the focus does not select all, copy or paste.
TEST_P(MenuKeysWithFocus, ChooseTheMenuItemAndNotTheControlsOwnCommand)
{
    const TKeyCase& c = GetParam();
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QGuiApplication::clipboard()->setText("clip");
    TItemControl<QTreeView>* tree = w.Tree;
    TItemControl<QListView>* list = w.List;
    switch (c.Focus) {
    case TFocus::Tree: tree->SetFocus(); break;
    case TFocus::List: list->SetFocus(); break;
    case TFocus::Memo: w.Memo->SetFocus(); break;
    }
    if (c.Letter == 'C') {  // something to copy
        tree->ItemView()->setCurrentIndex(tree->ItemView()->model()->index(1, 0));
        list->ItemView()->setCurrentIndex(list->ItemView()->model()->index(1, 0));
        Editor(w.Memo)->selectAll();
    }
    const int treeSelected = tree->Selected(), listSelected = list->Selected();

    PressCtrl(c.Letter);

    TAction* command = c.Letter == 'A' ? w.Arrays : c.Letter == 'C' ? w.Characters : w.Variants;
    EXPECT_EQ(w.Calls.Count(command), 1);
    EXPECT_EQ(w.Calls.Senders.size(), 1u);
    EXPECT_TRUE(command->Checked());
    EXPECT_EQ(tree->Selected(), treeSelected);
    EXPECT_EQ(list->Selected(), listSelected);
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
    w.Tree->SetFocus();

    w.Arrays->SetEnabled(false);
    PressCtrl('A');
    EXPECT_TRUE(w.Calls.Senders.empty()) << "neither Arrays nor the later Select all";
    EXPECT_EQ(w.Tree->Selected(), 3) << "the tree selected all its rows";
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
    EXPECT_EQ(w.List->Selected(), 3);
}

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
    EXPECT_EQ(w.Tree->Selected(), 0);
}

} // namespace
