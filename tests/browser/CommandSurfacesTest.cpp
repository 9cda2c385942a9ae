// How the browser's commands reach the user: a type filter chosen from the
// menu shows on its tool button and the other way round; tooltips and the
// status bar under the mouse; Goto Object and Go back enabled only when they
// can act; the list repainted, not reloaded, when a secondary window closes.
#include "BrowserTest.h"
#include "FixtureGraph.h"

#include "StatusBars.h"

#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Root (Partner: Alpha) owns Alpha.
struct TGraph {
    // Root is a plain member, so the graph lives exactly as long as the fixture that holds it.
    TFixtureThing Root{nullptr};
    TFixtureThing* Alpha;

    TGraph()
    {
        Root.SetName("Root");
        Alpha = Make<TFixtureThing>(&Root, "Alpha");
        // Gives Root a reference for the Goto Object test to follow: the "Partner" row leads to
        // Alpha's node.
        Root.FPartner = Alpha;
    }
};

class CommandSurfaces : public testing::Test {
protected:
    TPromptRecorder Prompts;
    TGraph Graph;
    std::unique_ptr<TPropsView> View = std::make_unique<TPropsView>(nullptr);

    // Resets the browser in the destructor body, which runs before the members are destroyed, so
    // Graph and Prompts are still whole while the window goes.
    ~CommandSurfaces() override { View.reset(); }

    // The steps run while the window is shown over Graph.Root. A failed ASSERT inside them returns
    // from the lambda alone, so code after Show still runs.
    void Show(const std::function<void()>& steps) { WhileShown(*View, &Graph.Root, steps); }
};

TEST_F(CommandSurfaces, AFilterChosenFromTheMenuShowsOnItsButtonAndTheOtherWayRound)
{
    // The start states differ on purpose of coverage: Integers and Interfaces start unchecked,
    // Variants starts checked, so both directions of the switch are exercised.
    const struct {
        TMenuItem* Item;
        TToolButton* Button;
    } cases[] = {{View->Integers1, View->ToolButton1},
                 {View->Variants1, View->ToolButton14},
                 {View->Interfaces1, View->ToolButton16}};
    Show([&] {
        for (const auto& c : cases) {
            // The menu item and the button must share one action. Its Checked value is the single
            // state that both display.
            auto* command = static_cast<TCustomAction*>(c.Item->Action());
            SCOPED_TRACE(command->Name());
            ASSERT_EQ(c.Button->Action(), command);
            // State and picture are taken first and later checks are relative to them. For
            // Integers, before is false: the menu makes it true and the button click makes it
            // false again.
            const bool before = command->Checked();
            const QImage look = c.Button->Widget()->grab().toImage();

            ChooseFromMenu(*View, c.Item);
            EXPECT_EQ(command->Checked(), !before);
            EXPECT_EQ(c.Button->Down(), !before);
            EXPECT_NE(c.Button->Widget()->grab().toImage(), look) << "the button's look changed";

            ClickButton(c.Button);
            EXPECT_EQ(command->Checked(), before);
            // QImage compares by content, so the button must return to exactly the picture it had
            // before the menu choice.
            EXPECT_EQ(c.Button->Widget()->grab().toImage(), look);
            // Opens the menu again to read the check mark from the Qt action itself, then closes
            // it so that the next case starts with no menu open.
            QMenu* filter = OpenBarMenu(View->MainMenu1, View->Properties1);
            ASSERT_NE(filter, nullptr);
            EXPECT_EQ(QtAction(filter, c.Item)->isChecked(), before) << "the menu shows the button's choice";
            CloseMenus();
        }
    });
}

TEST_F(CommandSurfaces, UnderTheMouseAButtonShowsItsShortHintAsTooltipAndItsLongHintInTheStatusBar)
{
    const struct {
        TToolButton* Button;
        const char* Tooltip;
        const char* Status;
    } cases[] = {{View->ToolButton1, "Integers", "Show/hide integer properties"},
                 {View->ToolButton21, "View Objects", "View Objects"}};
    Show([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Tooltip);
            // Parks the mouse on the tree first. Otherwise the second case would start with the
            // first button's hint still in the status bar.
            QTest::mouseMove(View->TreeView1->Widget(), QPoint(100, 100));
            EXPECT_EQ(View->StatusBar1->SimpleText(), "") << "nothing with a hint under the mouse";
            QToolTip::hideText();
            QTest::mouseMove(c.Button->Widget(), c.Button->Widget()->rect().center());
            // Read straight after the move, with no wait, whereas the tooltip appears after Qt's
            // wake-up delay and is polled for up to 5000 ms.
            EXPECT_EQ(View->StatusBar1->SimpleText(), c.Status);
            const QString tooltip = c.Tooltip;
            // Compares the text as well as the visibility, so a tooltip left from the previous
            // case cannot end the wait.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == tooltip; }, 5000))
                << "the tooltip reads " << QToolTip::text().toStdString();
        }
        QToolTip::hideText();
    });
}

TEST_F(CommandSurfaces, AHighlightedMenuEntryShowsItsLongHintInTheStatusBar)
{
    // Objects, Integers, Sets and Class hierarchy show the long hint of their action. Texts are
    // compared exactly, which includes the leading space in the Class hierarchy hint.
    const struct {
        TMenuItem* Menu;
        TMenuItem* Entry;
        const char* Status;
    } cases[] = {{View->ObjectsView1, View->Objects1, "View Objects"},
                 {View->ObjectsView1, View->Controls1, "Controls"},  // the item's own hint
                 {View->ObjectsView1, View->CloseMenuItem, "Close"},
                 {View->Properties1, View->Integers1, "Show/hide integer properties"},
                 {View->Properties1, View->Sets1, "Show/hide \"set\" properties"},
                 {View->Actions1, View->Classhierarchy1, " View the class inharitance of the selected object"},
                 {View->Help1, View->About1, "About QTV IDE Quillex Expert"}};
    Show([&] {
        ClickNode(View->TreeView1, View->RootNode);  // Class hierarchy has an object to show
        // Lets the update handlers run, since they enable the Class hierarchy command once a node
        // is selected. The assertion below stops the steps if that did not happen.
        RunLoop(30);
        ASSERT_TRUE(View->ViewHierarhyAction->Enabled());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Status);
            QMenu* menu = OpenBarMenu(View->MainMenu1, c.Menu);
            ASSERT_NE(menu, nullptr);
            HighlightEntry(menu, c.Entry);
            EXPECT_EQ(View->StatusBar1->SimpleText(), c.Status);
            // Closing the menu must also clear the status bar, so a hint seen in the next case
            // cannot be left over from this one.
            CloseMenus();
            EXPECT_EQ(View->StatusBar1->SimpleText(), "") << "nothing highlighted";
        }
    });
}

// Notes whether a widget was enabled when it was painted first.
class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;
    // The default equals the value the test hopes for, so it means nothing until Paints is above
    // zero.
    bool EnabledAtFirst = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Paints is incremented for paint events alone, because && skips the second operand
        // otherwise. After three paints Paints is 3 and EnabledAtFirst still holds the state at
        // the first. Returning false lets the widget paint as usual.
        if (event->type() == QEvent::Paint && Paints++ == 0) EnabledAtFirst = static_cast<QWidget*>(watched)->isEnabled();
        return false;
    }
};

// The update handlers have run before the user sees the buttons: the first
// picture of Goto Object and Go back is a disabled one.
TEST_F(CommandSurfaces, GotoObjectAndGoBackAreDrawnDisabledFromTheFirstPicture)
{
    // The filters are installed before Show because the first paint comes while the window opens.
    // Installed from within the steps, they could miss it.
    TFirstPaint gotoObject(View->ToolButton18->Widget());
    TFirstPaint goBack(View->ToolButton19->Widget());
    Show([&] { RunLoop(30); });
    // Checked along with the flag, because a button that was not painted would also leave
    // EnabledAtFirst false.
    EXPECT_GT(goBack.Paints, 0);
    EXPECT_FALSE(goBack.EnabledAtFirst);
    EXPECT_GT(gotoObject.Paints, 0);
    EXPECT_FALSE(gotoObject.EnabledAtFirst);
}

TEST_F(CommandSurfaces, TheCloseItemClosesTheWindow)
{
    bool closed = false;
    Show([&] {
        ChooseFromMenu(*View, View->CloseMenuItem);
        // Any result other than mrNone counts as closed. The local starts false, so the test fails
        // if the steps stop before reaching this line.
        closed = View->ModalResult() != mrNone;
    });
    EXPECT_TRUE(closed);
}

TEST_F(CommandSurfaces, GotoObjectAndGoBackAreEnabledOnlyWhenTheyCanAct)
{
    // Enabled follows the update handlers, which run when the loop is idle, so RunLoop comes
    // between an action and the check of its enabled state. Selection and BackNode are checked
    // right after the click.
    Show([&] {
        RunLoop(30);  // idle: the update handlers run
        EXPECT_FALSE(View->GotoSourceAction->Enabled());
        EXPECT_FALSE(View->GoBackAction->Enabled()) << "no node to go back to";
        EXPECT_FALSE(View->ToolButton18->Widget()->isEnabled());
        EXPECT_FALSE(View->ToolButton19->Widget()->isEnabled());

        ClickNode(View->TreeView1, View->RootNode);
        TListItem* partner = RowByCaption(*View->ListView1, "Partner");
        ASSERT_NE(partner, nullptr);
        RunLoop(30);
        EXPECT_FALSE(View->GotoSourceAction->Enabled()) << "no row selected";
        ClickRow(View->ListView1, partner);
        RunLoop(30);
        EXPECT_TRUE(View->GotoSourceAction->Enabled());
        EXPECT_FALSE(View->GoBackAction->Enabled());

        // Moves the selection from Root to Alpha's node and stores Root's node in BackNode, which
        // is what gives Go back something to do.
        ClickButton(View->ToolButton18);
        ASSERT_NE(View->TreeView1->Selected(), nullptr);
        EXPECT_EQ(View->TreeView1->Selected()->Text(), "TFixtureThing* Alpha");
        EXPECT_EQ(View->BackNode, View->RootNode);
        RunLoop(30);
        EXPECT_TRUE(View->GoBackAction->Enabled());
        EXPECT_TRUE(View->ToolButton19->Widget()->isEnabled());

        // Returns to the stored node and clears BackNode, so the next idle pass disables the
        // command together with both of its menu items.
        ClickButton(View->ToolButton19);
        EXPECT_EQ(View->TreeView1->Selected(), View->RootNode);
        EXPECT_EQ(View->BackNode, nullptr);
        RunLoop(30);
        EXPECT_FALSE(View->GoBackAction->Enabled()) << "one step back only";
        EXPECT_FALSE(View->Goback1->Enabled());
        EXPECT_FALSE(View->Goback2->Enabled());
    });
    EXPECT_TRUE(Prompts.Requests.empty());
}

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    // Runs on from construction, so a caller interested in one span takes the difference of two
    // readings.
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

// The defaulted comparison covers all four members. Item and Data compare by address, so a row
// rebuilt as another object differs even when its texts are the same.
struct TRowSnapshot {
    const TListItem* Item;
    std::string Caption;
    std::string SubItems;
    const TObject* Data;
    friend bool operator==(const TRowSnapshot&, const TRowSnapshot&) = default;
};

std::vector<TRowSnapshot> Rows(const TListView& list)
{
    std::vector<TRowSnapshot> rows;
    for (int i = 0; i < list.Items()->Count(); ++i) {
        const TListItem* item = list.Items()->Item(i);
        rows.push_back({item, item->Caption(), item->SubItems()->GetText(), item->Data()});
    }
    return rows;
}

// Stands between the window and its activation handler and counts the
// list's paint events while the handler runs.
struct TActivationSpy : TObject {
    // View and Paints must be set before Activate is hooked up, as the handler uses both without a
    // check.
    TPropsView* View = nullptr;
    TPaintCounter* Paints = nullptr;
    int Activations = 0;
    int PaintsDuring = 0;

    void Activate(TObject* sender)
    {
        ++Activations;
        const int before = Paints->Count;
        View->FormActivate(sender);
        // Adds the paints delivered while FormActivate was running: a count going from 4 to 5 adds
        // 1. Paints that come later from the event loop are left out, so a positive sum shows an
        // immediate repaint.
        PaintsDuring += Paints->Count - before;
    }
};

TEST_F(CommandSurfaces, BackFromASecondaryWindowTheListIsRepaintedNotReloaded)
{
    Show([&] {
        ClickNode(View->TreeView1, View->RootNode);
        // Selects a row so that the end of the test can tell whether the selection survived as
        // well.
        ClickRow(View->ListView1, RowByCaption(*View->ListView1, "Partner"));
        const std::vector<TRowSnapshot> before = Rows(*View->ListView1);
        ASSERT_FALSE(before.empty());
        // A Qt scroll area paints its contents on the viewport, so the counter watches that and
        // not the outer widget.
        TPaintCounter paints(static_cast<QAbstractScrollArea*>(View->ListView1->Widget())->viewport());
        TActivationSpy spy;
        spy.View = View.get();
        spy.Paints = &paints;
        // Hooked after the window is already active, so the single activation expected below is
        // the one that follows the About box.
        View->OnActivate = MakeClosure<&TActivationSpy::Activate>(&spy);

        QMenu* help = OpenBarMenu(View->MainMenu1, View->Help1);
        ASSERT_NE(help, nullptr);
        bool aboutShown = false;
        // Set up before the entry is clicked: About is modal, so its answer has to come from
        // inside its own loop. The answer waits for another active form, notes what it is, and
        // closes it with Escape.
        const TScopedShot answer([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Application->ActiveForm() != View.get(); }, 2000));
            TCustomForm* about = Application->ActiveForm();
            ASSERT_NE(about, nullptr);
            aboutShown = about->ClassName() == "TAboutBox" && about->Modal();
            PressKey(Qt::Key_Escape);
        });
        ClickEntry(help, View->About1);
        EXPECT_TRUE(aboutShown);
        EXPECT_TRUE(WaitActive(*View));
        EXPECT_EQ(spy.Activations, 1) << "the window was activated again";
        EXPECT_GT(spy.PaintsDuring, 0) << "the activation repainted the list at once";
        EXPECT_EQ(Rows(*View->ListView1), before) << "the same rows, not reloaded";
        ASSERT_NE(View->ListView1->Selected(), nullptr);
        EXPECT_EQ(View->ListView1->Selected()->Caption(), "Partner");
        // The spy is local to these steps while the window is still shown, so the form's own
        // handler is put back here.
        View->OnActivate = MakeClosure<&TPropsView::FormActivate>(View.get());
    });
}

} // namespace
