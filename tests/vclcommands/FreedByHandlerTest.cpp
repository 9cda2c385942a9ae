// A handler may free whatever fired it: the control or menu item, its
// action, the action list, the menu or bar that holds it, or the whole form.
// Each way of firing, driven through real widgets and keys, meets each of
// those; nothing freed is read afterwards (the sanitizers watch), the
// action's ActionComponent never names a freed client, and the Qt objects
// of what was freed go once the event is done.
#include "CommandTest.h"

#include "ExtCtrls.h"
#include "ObjectLife.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

enum class TFire {
    MenuItemClick,     // OnClick of an item of a bar's submenu, clicked
    MenuItemAction,    // the item's action, clicked
    BarItemClick,      // OnClick of a title of the bar without a submenu, clicked
    PopupItemAction,   // an item of an open context menu, clicked
    ShortCutAction,    // the item's shortcut pressed on the focused control
    ToolButtonClick,   // OnClick of a tool button, clicked
    ToolButtonAction,  // the button's action, clicked
    ButtonClick,       // OnClick of a push button, clicked
    ButtonAction,      // the push button's action, clicked
    SubmenuUpdate,     // the item's action's OnUpdate, as its submenu opens
    ShortCutUpdate,    // the same, as its shortcut is pressed
};

enum class TVictim {
    Client,     // the item or button that fired
    Action,     // its action
    List,       // the action list
    Container,  // the menu, tool bar or panel that holds the client
    Form,       // the form of them all
};

// The form: a menu bar with File > Save (the action, Ctrl+K) and a title
// Quit without items; a context menu with Save; a tool bar and a panel with
// a button of each kind.
struct TFreeingWindow {
    TForm* Form = new TForm(nullptr);
    TActionList* List = new TActionList(Form);
    TAction* Save = NewAction(Form, List, "Save", "Save|Save the file", Ctrl('K'), 0);
    TMainMenu* Menu = new TMainMenu(Form);
    TMenuItem* File = NewItem(Form, Menu->Items(), "File");
    TMenuItem* SaveItem = NewItem(Form, File, Save);
    TMenuItem* PlainItem = NewItem(Form, File, "Plain");
    TMenuItem* Quit = NewItem(Form, Menu->Items(), "Quit");
    TPopupMenu* Popup = new TPopupMenu(Form);
    TMenuItem* PopupItem = NewItem(Form, Popup->Items(), Save);
    TToolBar* Bar = new TToolBar(Form);
    TToolButton* SaveButton = NewButton(Form, Bar, Save);
    TToolButton* PlainButton = NewButton(Form, Bar, nullptr);
    TPanel* Panel = new TPanel(Form);
    TButton* PushButton = new TButton(Form);
    TButton* ActionButton = new TButton(Form);
    TMemo* Memo = new TMemo(Form);

    TFreeingWindow()
    {
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Form->SetMenu(Menu);
        Bar->SetParent(Form);
        Bar->SetImages(NewImages(Form, 1));
        Panel->SetParent(Form);
        Panel->SetAlign(alBottom);
        PushButton->SetParent(Panel);
        PushButton->SetCaption("Push");
        ActionButton->SetParent(Panel);
        ActionButton->SetLeft(100);
        ActionButton->SetAction(Save);
        Memo->SetParent(Form);
        Memo->SetAlign(alClient);
        Memo->SetTabStop(true);
    }
};

struct TCase {
    TFire Fire;
    TVictim Victim;
};

std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    static const char* const fires[] = {"MenuItemClick",   "MenuItemAction", "BarItemClick", "PopupItemAction",
                                        "ShortCutAction",  "ToolButtonClick", "ToolButtonAction", "ButtonClick",
                                        "ButtonAction",    "SubmenuUpdate",   "ShortCutUpdate"};
    static const char* const victims[] = {"Client", "Action", "List", "Container", "Form"};
    return std::string(fires[int(info.param.Fire)]) + "Frees" + victims[int(info.param.Victim)];
}

std::vector<TCase> AllCases()
{
    std::vector<TCase> cases;
    for (int fire = 0; fire <= int(TFire::ShortCutUpdate); ++fire)
        for (int victim = 0; victim <= int(TVictim::Form); ++victim) cases.push_back({TFire(fire), TVictim(victim)});
    return cases;
}

// The handler of every case: frees the victim the first time it runs, then
// looks at what the action tells of its client.
struct TFreer : TObject {
    TWeakRef<TComponent> Victim;
    TWeakRef<TAction> Action;
    int Runs = 0;
    bool VictimGoneInHandler = false;
    TComponent* ClientSeenAfterFree = nullptr;

    void Handler(TObject*)
    {
        if (++Runs > 1) return;  // updates run again later
        delete Victim.Get();
        VictimGoneInHandler = !Victim;
        if (TAction* action = Action.Get()) ClientSeenAfterFree = action->ActionComponent();
    }
};

class FreedByItsHandler : public testing::TestWithParam<TCase> {
protected:
    void TearDown() override { delete Form.Get(); }
    TWeakRef<TForm> Form;
};

// The client each way of firing goes through.
TComponent* ClientOf(TFreeingWindow& w, TFire fire)
{
    switch (fire) {
    case TFire::MenuItemClick: return w.PlainItem;
    case TFire::BarItemClick: return w.Quit;
    case TFire::PopupItemAction: return w.PopupItem;
    case TFire::ToolButtonClick: return w.PlainButton;
    case TFire::ToolButtonAction: return w.SaveButton;
    case TFire::ButtonClick: return w.PushButton;
    case TFire::ButtonAction: return w.ActionButton;
    default: return w.SaveItem;
    }
}

TComponent* ContainerOf(TFreeingWindow& w, TFire fire)
{
    switch (fire) {
    case TFire::PopupItemAction: return w.Popup;
    case TFire::ToolButtonClick:
    case TFire::ToolButtonAction: return w.Bar;
    case TFire::ButtonClick:
    case TFire::ButtonAction: return w.Panel;
    default: return w.Menu;
    }
}

// The Qt object that took the click or key, and the component it shows: it
// goes once the events are done when that component went.
struct TQtSide {
    QObject* Object;
    TComponent* Shows;
};

TQtSide QtSideOf(TFreeingWindow& w, TFire fire)
{
    switch (fire) {
    case TFire::ToolButtonClick: return {w.PlainButton->Widget(), w.PlainButton};
    case TFire::ToolButtonAction: return {w.SaveButton->Widget(), w.SaveButton};
    case TFire::ButtonClick: return {w.PushButton->Widget(), w.PushButton};
    case TFire::ButtonAction: return {w.ActionButton->Widget(), w.ActionButton};
    case TFire::BarItemClick: return {BarOf(w.Menu), w.Menu};
    case TFire::ShortCutAction:
    case TFire::ShortCutUpdate: return {w.Memo->Widget(), w.Memo};
    default: return {nullptr, nullptr};
    }
}

void ClickBarTitle(TMainMenu* menu, const TMenuItem* top)
{
    QMenuBar* bar = BarOf(menu);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(QtAction(bar, top)).center());
}

void ClickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

TEST_P(FreedByItsHandler, NothingFreedIsReadAndItsQtObjectsGo)
{
    const TCase& c = GetParam();
    TFreeingWindow w;
    Form = w.Form;
    TFreer freer;
    freer.Action = w.Save;
    TComponent* const client = ClientOf(w, c.Fire);
    const TWeakRef<TComponent> clientRef(client);
    switch (c.Victim) {
    case TVictim::Client: freer.Victim.Reset(client); break;
    case TVictim::Action: freer.Victim.Reset(w.Save); break;
    case TVictim::List: freer.Victim.Reset(w.List); break;
    case TVictim::Container: freer.Victim.Reset(ContainerOf(w, c.Fire)); break;
    case TVictim::Form: freer.Victim.Reset(w.Form); break;
    }
    ASSERT_TRUE(ShowActive(*w.Form));
    w.Memo->SetFocus();
    // Set once the form shows: the idle updates would run an update handler before the case does.
    const TNotifyEvent handler = MakeClosure<&TFreer::Handler>(&freer);
    const bool update = c.Fire == TFire::SubmenuUpdate || c.Fire == TFire::ShortCutUpdate;
    (update ? w.Save->OnUpdate : w.Save->OnExecute) = handler;
    for (TMenuItem* item : {w.PlainItem, w.Quit}) item->OnClick = handler;
    for (TControl* button : std::initializer_list<TControl*>{w.PlainButton, w.PushButton}) button->OnClick = handler;
    const TQtSide qtSide = QtSideOf(w, c.Fire);
    const QPointer<QObject> qtObject = qtSide.Object;
    const TWeakRef<TComponent> shown(qtSide.Shows);

    switch (c.Fire) {
    case TFire::MenuItemClick:
    case TFire::MenuItemAction: {
        QMenu* file = OpenBarMenu(w.Menu, w.File);
        ASSERT_NE(file, nullptr);
        ClickEntry(file, c.Fire == TFire::MenuItemClick ? w.PlainItem : w.SaveItem);
        break;
    }
    case TFire::BarItemClick: ClickBarTitle(w.Menu, w.Quit); break;
    case TFire::PopupItemAction: {
        w.Popup->Popup(w.Form->Left() + 40, w.Form->Top() + 80);
        auto* menu = static_cast<QMenu*>(w.Popup->MenuWidget());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ClickEntry(menu, w.PopupItem);
        break;
    }
    case TFire::ShortCutAction:
    case TFire::ShortCutUpdate:
        // Sent to the window, as the window system does: the focused control
        // may be gone before the key is released.
        QTest::keyClick(w.Form->Widget()->windowHandle(), Qt::Key_K, Qt::ControlModifier);
        break;
    case TFire::ToolButtonClick:
    case TFire::ToolButtonAction:
    case TFire::ButtonClick:
    case TFire::ButtonAction: ClickCentre(static_cast<QWidget*>(qtObject.data())); break;
    case TFire::SubmenuUpdate: ClickBarTitle(w.Menu, w.File); break;
    }

    if (update) {
        ASSERT_GE(freer.Runs, 1) << "the update ran";
    } else {
        ASSERT_EQ(freer.Runs, 1) << "the handler ran once";
    }
    EXPECT_TRUE(freer.VictimGoneInHandler);
    EXPECT_FALSE(freer.Victim) << "freed, and announced so";
    if (!clientRef) {
        EXPECT_EQ(freer.ClientSeenAfterFree, nullptr) << "ActionComponent named a freed client";
    }
    if (TAction* action = freer.Action.Get()) {
        EXPECT_EQ(action->ActionComponent(), nullptr) << "the execution is over";
    }
    if (qtSide.Object && !shown) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return qtObject.isNull(); })) << "the Qt object of a freed component stays";
    }
    CloseMenus();
    QTest::qWait(1);
}

INSTANTIATE_TEST_SUITE_P(EachFiringAndVictim, FreedByItsHandler, testing::ValuesIn(AllCases()), CaseName);

// The actions of a visible form's list are updated when the application
// goes idle; an update handler may free its action, the list or the form.
class FreedByIdleUpdate : public testing::TestWithParam<TVictim> {};

TEST_P(FreedByIdleUpdate, TheOtherActionsAreUpdatedWhileTheyLive)
{
    TFreeingWindow w;
    const TWeakRef<TForm> form(w.Form);
    auto* other = NewAction(w.Form, w.List, "Other", "Other");
    TCalls calls;
    other->OnUpdate = MakeClosure<&TCalls::Execute>(&calls);
    TFreer freer;
    freer.Victim.Reset(GetParam() == TVictim::Action ? static_cast<TComponent*>(w.Save)
                       : GetParam() == TVictim::List ? static_cast<TComponent*>(w.List)
                                                     : static_cast<TComponent*>(w.Form));
    w.Save->OnUpdate = MakeClosure<&TFreer::Handler>(&freer);
    ASSERT_TRUE(ShowActive(*w.Form));
    RunLoop(20);
    EXPECT_FALSE(freer.Victim) << "the update ran when the loop went idle";
    if (GetParam() == TVictim::Action) {
        const int before = calls.Count(other);
        RunLoop(20);
        EXPECT_GT(calls.Count(other), before) << "the list goes on updating";
    }
    delete form.Get();
}

INSTANTIATE_TEST_SUITE_P(EachVictim, FreedByIdleUpdate, testing::Values(TVictim::Action, TVictim::List, TVictim::Form),
                         [](const testing::TestParamInfo<TVictim>& info) {
                             return std::string(info.param == TVictim::Action ? "Action"
                                                : info.param == TVictim::List ? "List"
                                                                              : "Form");
                         });

} // namespace
