#include "VclTest.h"

#include "StdCtrls.h"

#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A windowed control of its own, built on a Qt item view the way the tree and
// list views are: through CreateWidget and HookWidgetEvents.
class TItemView : public TWinControl {
public:
    explicit TItemView(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }
    QTreeView* View() { return static_cast<QTreeView*>(Widget()); }
    std::vector<std::uint16_t> KeysDown;

protected:
    QWidget* CreateWidget(QWidget* parent) override
    {
        auto* view = new QTreeView(parent);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* model = new QStandardItemModel(view);
        for (const char* text : {"one", "two", "three"}) model->appendRow(new QStandardItem(text));
        view->setModel(model);
        return view;
    }
    void KeyDown(std::uint16_t& key, TShiftState shift) override
    {
        KeysDown.push_back(key);
        inherited::KeyDown(key, shift);
    }
};

// A form whose commands are Ctrl+A, Ctrl+C and Ctrl+V, as a main menu's would be.
class TCommandForm : public TForm {
public:
    using TForm::TForm;
    bool IsShortCut(TShortCut key) override
    {
        Offered.push_back(key);
        return key == ShortCut('A', TShiftState{ssCtrl}) || key == ShortCut('C', TShiftState{ssCtrl}) ||
               key == ShortCut('V', TShiftState{ssCtrl});
    }
    std::vector<TShortCut> Offered;
};

struct TKeyForm {
    std::unique_ptr<TCommandForm> Form = MakeForm<TCommandForm>(400, 300);
    TItemView* View = new TItemView(Form.get());
    TMemo* Memo = new TMemo(Form.get());

    TKeyForm()
    {
        View->SetParent(Form.get());
        View->SetBounds(0, 0, 200, 300);
        Memo->SetParent(Form.get());
        Memo->SetBounds(200, 0, 200, 300);
        Memo->SetText("hello");
    }
    int OfferedCount(TShortCut key) const { return int(std::count(Form->Offered.begin(), Form->Offered.end(), key)); }
};

const TShortCut CtrlA = ShortCut('A', TShiftState{ssCtrl});
const TShortCut CtrlB = ShortCut('B', TShiftState{ssCtrl});
const TShortCut CtrlC = ShortCut('C', TShiftState{ssCtrl});
const TShortCut CtrlV = ShortCut('V', TShiftState{ssCtrl});

TEST(KeyPreview, TheFormTakesItsKeysBeforeAnItemViewDoes)
{
    TKeyForm f;
    ASSERT_TRUE(ShowActive(*f.Form));
    f.View->SetFocus();
    QTest::keyClick(f.View->View(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.OfferedCount(CtrlA), 1);
    EXPECT_TRUE(f.View->View()->selectionModel()->selectedIndexes().isEmpty()) << "the view must not select all";
    EXPECT_EQ(std::count(f.View->KeysDown.begin(), f.View->KeysDown.end(), 'A'), 0) << "the control never saw the key";

    // A key the form does not take goes on to the control, and is offered once
    // although the view passes it on to its parents.
    QTest::keyClick(f.View->View(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(f.OfferedCount(CtrlB), 1);
    EXPECT_EQ(std::count(f.View->KeysDown.begin(), f.View->KeysDown.end(), 'B'), 1);
}

TEST(KeyPreview, TheFormTakesItsKeysBeforeATextEditDoes)
{
    TKeyForm f;
    ASSERT_TRUE(ShowActive(*f.Form));
    QGuiApplication::clipboard()->setText("pasted");
    f.Memo->SetFocus();
    auto* editor = static_cast<QPlainTextEdit*>(f.Memo->Widget());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.OfferedCount(CtrlA), 1);
    EXPECT_EQ(f.OfferedCount(CtrlV), 1);
    EXPECT_FALSE(editor->textCursor().hasSelection());
    EXPECT_EQ(f.Memo->Text(), "hello");
    // Typing still types (at the start, where setting the text left the caret).
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(f.Memo->Text(), "xhello");
}

TEST(KeyPreview, TheFormWinsOverQtShortcutsOfTheWindow)
{
    TKeyForm f;
    int copies = 0, others = 0;
    QAction copy(f.Form->Widget());
    copy.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QObject::connect(&copy, &QAction::triggered, [&] { ++copies; });
    f.Form->Widget()->addAction(&copy);
    QAction other(f.Form->Widget());
    other.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    QObject::connect(&other, &QAction::triggered, [&] { ++others; });
    f.Form->Widget()->addAction(&other);

    ASSERT_TRUE(ShowActive(*f.Form));
    f.View->SetFocus();
    QTest::keyClick(f.View->View(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.OfferedCount(CtrlC), 1);
    EXPECT_EQ(copies, 0);
    // A key the form leaves alone still reaches Qt's own shortcut.
    QTest::keyClick(f.View->View(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(others, 1);
}

} // namespace
