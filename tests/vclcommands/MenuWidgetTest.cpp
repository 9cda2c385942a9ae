// The menus as the user sees them: the form's bar, its submenus and context
// menus, clicked with the mouse.
#include "CommandTest.h"

#include <QActionGroup>

#include <gtest/gtest.h>

namespace {

// Reads the widget's actions in order and does not look at visibility, so a hidden entry is listed
// too. The text is Qt's raw one: the access key's & and the shortcut after the tab are part of it.
QStringList Texts(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

TEST(MenuWidgets, TheBarShowsTheTopItemsAndASubmenuItsItems)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    ASSERT_NE(BarOf(w.Menu), nullptr);
    // The form and the menu must name the same widget, so neither keeps a bar of its own.
    EXPECT_EQ(w.Form->MenuBarWidget(), w.Menu->BarWidget());
    EXPECT_EQ(Texts(BarOf(w.Menu)), QStringList({"View", "Property &Filter"})) << "& marks the access key";

    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(Texts(filter), QStringList({"Integers\tCtrl+I", "Characters\tCtrl+C", "Arrays\tCtrl+A", "Variants\tCtrl+V",
                                          "Interfaces\tCtrl+I"}));
    for (const QAction* a : filter->actions()) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << "the key is shown, never registered with Qt";
        EXPECT_FALSE(a->icon().isNull()) << "a picture from the menu's Images";
    }
    CloseMenus();

    QMenu* view = OpenBarMenu(w.Menu, w.View);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Texts(view), QStringList({"Objects", "-", "Close\tEsc"}));
    EXPECT_TRUE(QtAction(view, w.ObjectsItem)->isChecked()) << "the checked action's mark";
    EXPECT_FALSE(QtAction(view, w.Close)->isCheckable()) << "no box for an unchecked item";
    CloseMenus();
}

// An item captioned "-" is a dividing line: Qt's separator with no text of
// its own (a style draws a separator's text as a title), while the item keeps
// its caption. It turns into an entry again when its caption changes.
TEST(MenuWidgets, ALineIsASeparatorWithoutText)
{
    TCommandWindow w;
    // The shortcut is there to show both sides: it stays out of the text while the item is a line
    // and appears once the item becomes an entry.
    w.Line->SetShortCut(Ctrl('L'));
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* view = OpenBarMenu(w.Menu, w.View);
    ASSERT_NE(view, nullptr);
    const QAction* line = QtAction(view, w.Line);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isSeparator());
    EXPECT_EQ(line->text(), QString()) << "neither the caption nor the shortcut is shown";
    EXPECT_EQ(w.Line->Caption(), "-");

    // The row is drawn as a plain separator is: no darker pixels than one.
    QMenu plain;
    // The same three rows as the real menu, so that the separator is at index 1 here as well, and
    // below the same size, so that both rows are drawn equally wide.
    plain.addAction("Objects");
    plain.addSeparator();
    plain.addAction("Close");
    plain.resize(view->size());
    // Gives the grey value of the darkest pixel in one row, 0 for black and 255 for white. Text
    // drawn on the line would lower it below the plain separator's value. The cast is needed
    // because actionGeometry takes a pointer to a non-const action.
    auto darkest = [](QMenu& menu, const QAction* a) {
        const QImage image = menu.grab(menu.actionGeometry(const_cast<QAction*>(a))).toImage();
        int least = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    EXPECT_EQ(darkest(*view, line), darkest(plain, plain.actions().at(1)));

    // The action pointer fetched before is used again, so the change must turn the existing entry
    // from a line into a normal one and not replace it.
    w.Line->SetCaption("Refresh");
    EXPECT_FALSE(line->isSeparator());
    EXPECT_EQ(line->text(), "Refresh\tCtrl+L");
    CloseMenus();
}

TEST(MenuWidgets, ClickingAnEntryRunsItsCommandAndTheMarkShowsNextTime)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    ClickEntry(filter, w.IntegersItem);
    EXPECT_FALSE(filter->isVisible()) << "choosing closes the menu";
    EXPECT_EQ(w.Calls.Senders, std::vector<TObject*>{w.Integers}) << "the action is the sender";
    EXPECT_TRUE(w.IntegersItem->Checked());

    // The choice closed the menu, so it is opened again and its widget fetched anew instead of
    // relying on the old pointer.
    filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(QtAction(filter, w.IntegersItem)->isChecked());
    // The second choice takes the action from checked back to unchecked, so the mark must be gone
    // at the third opening.
    ClickEntry(filter, w.IntegersItem);
    EXPECT_FALSE(w.Integers->Checked());
    filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(QtAction(filter, w.IntegersItem)->isChecked()) << "Qt's own toggle does not stand";
    CloseMenus();
}

TEST(MenuWidgets, ADisabledEntryDoesNothing)
{
    TCommandWindow w;
    w.Characters->SetEnabled(false);
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(QtAction(filter, w.CharactersItem)->isEnabled());
    ClickEntry(filter, w.CharactersItem);
    // Two signs that nothing ran: no handler was called, and the action did not toggle as a chosen
    // one does.
    EXPECT_TRUE(w.Calls.Senders.empty());
    EXPECT_FALSE(w.Characters->Checked());
    CloseMenus();
}

TEST(MenuWidgets, AFailingCommandIsShownByTheGuardWhenChosenByMouse)
{
    // Declared before the window so that it is destroyed after it and still records whatever the
    // window reports.
    TPromptRecorder prompts;
    TCommandWindow w;
    w.Integers->OnExecute = MakeClosure<&TCalls::Fail>(&w.Calls);
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    ClickEntry(filter, w.IntegersItem);
    // The second route to the same action. That it runs at all also shows that the first failure
    // did not leave the action or the window stuck.
    QTest::mouseClick(w.IntegersButton->Widget(), Qt::LeftButton, {}, QPoint(11, 11));
    ASSERT_EQ(prompts.Requests.size(), 2u) << "the menu entry and the tool button";
    for (const TPromptRequest& r : prompts.Requests) {
        EXPECT_EQ(r.Kind, TPromptKind::Exception);
        EXPECT_EQ(r.Text, "The command failed");
    }
    // The failing handler still records its sender, so both runs are counted.
    EXPECT_EQ(w.Calls.Count(w.Integers), 2);
}

TEST(MenuWidgets, AnOpenMenuFollowsChangesOfItsItems)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);

    // All five changes are made while the menu is open, and the widget is read without reopening
    // it. Two of them go through the actions, so they must pass from action to item to entry.
    w.Integers->SetCaption("Whole numbers");
    w.Arrays->SetShortCut(TShortCut(0));
    w.InterfacesItem->SetVisible(false);
    auto* records = new TMenuItem(w.Form.get());
    records->SetCaption("Records");
    // Position 1 puts it between Integers and Characters.
    w.Filter->Insert(1, records);
    // Deletes the item and not its action. The entry must leave the open menu with it, and
    // w.VariantsItem may not be used after this.
    delete w.VariantsItem;

    // Interfaces is hidden but still listed, as Texts does not look at visibility; the next check
    // covers that. Arrays has lost the tab along with its shortcut.
    EXPECT_EQ(Texts(filter), QStringList({"Whole numbers\tCtrl+I", "Records", "Characters\tCtrl+C", "Arrays",
                                          "Interfaces\tCtrl+I"}));
    EXPECT_FALSE(QtAction(filter, w.InterfacesItem)->isVisible());
    CloseMenus();

    // An item that gains items of its own opens them as a submenu.
    NewItem(w.Form.get(), records, "Packed");
    filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(QtAction(filter, records)->menu(), nullptr);
    EXPECT_EQ(Texts(QtAction(filter, records)->menu()), QStringList({"Packed"}));
    CloseMenus();
}

// The class library clicks an item whose submenu opens, so that its OnClick
// can prepare the items (the browser's "View" header has a click handler),
// and brings the items' actions up to date.
TEST(MenuWidgets, OpeningASubmenuClicksItsItemAndUpdatesItsActions)
{
    struct TUpdates : TObject {
        std::vector<TObject*> Senders;
        void Update(TObject* sender) { Senders.push_back(sender); }
    } updates;
    TCommandWindow w;
    TCalls header;
    w.View->OnClick = MakeClosure<&TCalls::Execute>(&header);
    w.Objects->OnUpdate = MakeClosure<&TUpdates::Update>(&updates);
    ASSERT_TRUE(ShowActive(*w.Form));
    updates.Senders.clear();  // idle updates may have run

    ASSERT_NE(OpenBarMenu(w.Menu, w.View), nullptr);
    // Exactly one click for one opening.
    EXPECT_EQ(header.Senders, std::vector<TObject*>{w.View});
    // Only asks for at least one update, because idle updates can add more while the menu opens.
    EXPECT_FALSE(updates.Senders.empty());
    // Preparing the submenu must not run the commands in it.
    EXPECT_TRUE(w.Calls.Senders.empty());
    CloseMenus();
}

TEST(MenuWidgets, RadioItemsShowOneDot)
{
    TCommandWindow w;
    TMenuItem* presets = NewItem(w.Form.get(), w.Filter, "Preset Filters...");
    TMenuItem* common = NewItem(w.Form.get(), presets, "Common Properties");
    TMenuItem* simple = NewItem(w.Form.get(), presets, "Simple properties");
    // Both need the radio flag and the same group index: the group is what makes checking one
    // clear the other.
    for (TMenuItem* item : {common, simple}) {
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
    }
    common->SetChecked(true);
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    // The nested menu is read through its entry without being opened, so its entries must already
    // exist by then.
    QMenu* menu = QtAction(filter, presets)->menu();
    ASSERT_NE(menu, nullptr);
    QAction* commonEntry = QtAction(menu, common);
    ASSERT_NE(commonEntry->actionGroup(), nullptr);
    EXPECT_TRUE(commonEntry->actionGroup()->isExclusive()) << "drawn as a radio mark";
    EXPECT_TRUE(commonEntry->isChecked());
    // Set on the item while the menu is open; both marks must move at once, with no reopening.
    simple->SetChecked(true);
    EXPECT_FALSE(commonEntry->isChecked());
    EXPECT_TRUE(QtAction(menu, simple)->isChecked());
    CloseMenus();
}

TEST(MenuWidgets, TheBarGoesWithTheMenuOrWhenTheFormTakesAnother)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    auto* other = new TMainMenu(w.Form.get());
    // Added before the form takes the menu, so the new bar has to be built from items that already
    // exist.
    NewItem(w.Form.get(), other->Items(), "Help");
    w.Form->SetMenu(other);
    EXPECT_EQ(w.Menu->BarWidget(), nullptr);
    ASSERT_NE(other->BarWidget(), nullptr);
    EXPECT_EQ(w.Form->MenuBarWidget(), other->BarWidget());
    EXPECT_EQ(Texts(other->BarWidget()), QStringList({"Help"}));
    // Has no place in a menu until Insert, which puts it before Help in a bar that is already
    // showing.
    TMenuItem* edit = new TMenuItem(w.Form.get());
    edit->SetCaption("&Edit");
    other->Items()->Insert(0, edit);
    EXPECT_EQ(Texts(other->BarWidget()), QStringList({"&Edit", "Help"})) << "the bar follows its top items";

    // Deleting the menu in use must clear both the form's pointer to it and the bar, or the form
    // would keep pointers to freed objects.
    delete other;
    EXPECT_EQ(w.Form->Menu(), nullptr);
    EXPECT_EQ(w.Form->MenuBarWidget(), nullptr);
    // The first menu lost its bar when the other took over, so it has to be given one again here.
    w.Form->SetMenu(w.Menu);
    EXPECT_EQ(w.Form->MenuBarWidget(), w.Menu->BarWidget());
    // The bar's height is taken off once, even after three changes of menu.
    EXPECT_EQ(w.Form->ClientHeight(), 300 - MenuBarHeight) << "the bar takes its room from the client area";
}

// ---------------------------------------------------------------------------
// Context menus

struct TPopupWindow : TCommandWindow {
    // The base class is built first and the members follow in the order written, so Form and
    // Objects exist here and Popup exists before the items that are put into it. Keep this order.
    TPopupMenu* Popup = new TPopupMenu(Form.get());
    TMenuItem* GotoItem = NewItem(Form.get(), Popup->Items(), Objects);
    TMenuItem* RefreshItem = NewItem(Form.get(), Popup->Items(), "Refresh");
    // Kept apart from Calls so that opening the menu is not counted as a command.
    TCalls Popups;

    TPopupWindow()
    {
        Popup->SetImages(Images);
        Popup->OnPopup = MakeClosure<&TCalls::Execute>(&Popups);
        Tree->SetPopupMenu(Popup);
    }
    QMenu* PopupWidget() { return static_cast<QMenu*>(Popup->MenuWidget()); }
};

TEST(PopupMenus, ARightClickOpensTheControlsMenu)
{
    TPopupWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    QWidget* viewport = Rows(w.Tree);
    RightClick(viewport, QPoint(20, 20));
    ASSERT_TRUE(w.Popup->IsOpen());
    EXPECT_EQ(w.Popup->PopupComponent(), w.Tree);
    EXPECT_EQ(w.Popups.Senders, std::vector<TObject*>{w.Popup});
    // A popup is a window of its own, so its position is in screen coordinates and the clicked
    // point has to be mapped to compare.
    EXPECT_EQ(w.PopupWidget()->pos(), viewport->mapToGlobal(QPoint(20, 20))) << "at the mouse";
    EXPECT_EQ(Texts(w.PopupWidget()), QStringList({"Objects", "Refresh"}));
    EXPECT_FALSE(QtAction(w.PopupWidget(), w.GotoItem)->icon().isNull());

    ClickEntry(w.PopupWidget(), w.GotoItem);
    EXPECT_FALSE(w.Popup->IsOpen());
    EXPECT_EQ(w.Calls.Senders, std::vector<TObject*>{w.Objects});
}

// Counts the events of one type that reach an object.
struct TEventCount : QObject {
    // The filter works for as long as this object lives; Qt drops it when the object is destroyed.
    TEventCount(QObject* watched, QEvent::Type type) : Type(type) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == Type) ++Count;
        // Returning false lets the event go on to its target, so counting does not change what is
        // tested.
        return false;
    }
    QEvent::Type Type;
    int Count = 0;
};

// Losing the active window leaves an open menu open: a window manager that
// moves the focus with the pointer takes it when a quick right-click opens
// the menu under the pointer. What the user does (a key, a click) or the
// program closes the menu. The application still hears of the loss.
TEST(PopupMenus, AMenuOutlastsTheApplicationLosingTheActiveWindow)
{
    TPopupWindow w;
    w.Bar->SetPopupMenu(w.Popup);
    ASSERT_TRUE(ShowActive(*w.Form));
    TEventCount heard(qApp, QEvent::ApplicationDeactivate);
    TEventCount hidden(w.PopupWidget(), QEvent::Hide);
    // sendEvent delivers at once, so the event may live on the stack. The loop then runs so that
    // anything queued in answer can act before the checks.
    const auto deactivate = [] {
        QEvent deactivated(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivated);
        RunLoop(20);
    };
    // The list's type is spelled out because the tree and the bar are pointers to different
    // classes, from which no common type is deduced.
    for (TWinControl* control : std::initializer_list<TWinControl*>{w.Tree, w.Bar}) {
        SCOPED_TRACE(control->Name() + " " + control->ClassName());
        QWidget* at = control == w.Tree ? Rows(w.Tree) : w.Bar->Widget();
        RightClick(at, QPoint(at->width() - 5, at->height() / 2));
        ASSERT_TRUE(w.Popup->IsOpen());
        EXPECT_EQ(w.Popup->PopupComponent(), control);
        // Taken once the menu is open. A menu that closed and opened again would still pass
        // IsOpen, but it would have added a hide.
        const int hides = hidden.Count;
        deactivate();
        // A longer wait between the two losses, so that the second one meets a menu that has been
        // open for a while.
        RunLoop(600);
        deactivate();
        EXPECT_TRUE(w.Popup->IsOpen());
        EXPECT_EQ(hidden.Count, hides) << "never closed on the way";
        w.Popup->CloseMenu();
    }
    // Two controls with two losses each make 4.
    EXPECT_EQ(heard.Count, 4);

    RightClick(Rows(w.Tree), QPoint(20, 20));
    QTest::keyClick(w.PopupWidget(), Qt::Key_Escape);
    RunLoop(20);
    EXPECT_FALSE(w.Popup->IsOpen()) << "Esc closes it";
    RightClick(Rows(w.Tree), QPoint(20, 20));
    w.Popup->CloseMenu();
    RunLoop(20);
    EXPECT_FALSE(w.Popup->IsOpen()) << "the program closes it";
}

TEST(PopupMenus, TheMenuKeyOpensTheMenuOfTheControlWithTheFocus)
{
    TPopupWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    w.Tree->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    ASSERT_TRUE(w.Popup->IsOpen());
    EXPECT_EQ(w.Popup->PopupComponent(), w.Tree);
    EXPECT_EQ(w.PopupWidget()->pos(), w.Tree->Widget()->mapToGlobal(QPoint(0, 0))) << "at the control's corner";
    // Closed first, so that the check below speaks only of the second key press.
    CloseMenus();

    w.List->SetFocus();  // has no menu
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    EXPECT_FALSE(w.Popup->IsOpen());
}

TEST(PopupMenus, AutoPopupOffLeavesTheMenuClosed)
{
    TPopupWindow w;
    w.Popup->SetAutoPopup(false);
    ASSERT_TRUE(ShowActive(*w.Form));
    RightClick(Rows(w.Tree), QPoint(20, 20));
    EXPECT_FALSE(w.Popup->IsOpen());
    w.Popup->Popup(100, 100);  // still opens when asked
    EXPECT_TRUE(w.Popup->IsOpen());
    w.Popup->CloseMenu();
    EXPECT_FALSE(w.Popup->IsOpen());
}

// A menu and a control that know each other (PopupMenu one way,
// PopupComponent the other) each forget the other when it goes first.
TEST(PopupMenus, AMenuAndItsControlForgetEachOtherWhenOneGoes)
{
    // Has no owner, so it can outlive the window in the first half of the test and be destroyed
    // before it in the second.
    auto menu = std::make_unique<TPopupMenu>(nullptr);
    NewItem(menu.get(), menu->Items(), "Refresh");
    {
        TCommandWindow w;
        w.Tree->SetPopupMenu(menu.get());
        ASSERT_TRUE(ShowActive(*w.Form));
        RightClick(Rows(w.Tree), QPoint(20, 20));
        ASSERT_EQ(menu->PopupComponent(), w.Tree);
        CloseMenus();
        // The list takes the menu and gives it up again without ever opening it, so PopupComponent
        // must go on naming the tree.
        w.List->SetPopupMenu(menu.get());
        w.List->SetPopupMenu(nullptr);  // leaves the tree's tie alone
        // The menu outlives the control here and must drop its pointer. w.Tree may not be used
        // after this.
        delete w.Tree;
        EXPECT_EQ(menu->PopupComponent(), nullptr);

        w.List->SetPopupMenu(menu.get());
        // Now the menu goes first, while the list still names it and the window is still alive.
        menu.reset();
        EXPECT_EQ(w.List->PopupMenu(), nullptr);
    }
}

} // namespace
