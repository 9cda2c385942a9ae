// Shared pieces of the command tests: a recorder of handler calls, builders
// for actions, items and buttons, the real clicks into menus, and a small
// window laid out like the browser's (menu bar, tool bar, a tree, a list and
// a memo, a status bar) with a handful of its commands.
#pragma once

#include "VclTest.h"

#include "ActnList.h"
#include "ImgList.h"
#include "Menus.h"
#include "StatusBars.h"
#include "StdCtrls.h"
#include "ToolBars.h"

#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <vector>

// Who raised the events bound to it, in order.
struct TCalls : TObject {
    std::vector<TObject*> Senders;
    std::vector<TComponent*> ActionComponents;  // the client behind each action's execution

    void Execute(TObject* sender)
    {
        Senders.push_back(sender);
        const auto* action = dynamic_cast<TBasicAction*>(sender);
        ActionComponents.push_back(action ? action->ActionComponent() : nullptr);
    }
    // The browser's type toggles: turn the sender's check mark.
    void Toggle(TObject* sender)
    {
        Execute(sender);
        if (auto* action = dynamic_cast<TCustomAction*>(sender)) action->SetChecked(!action->Checked());
    }
    void Fail(TObject* sender)
    {
        Execute(sender);
        throw Exception("The command failed");
    }
    int Count(const TObject* sender) const { return int(std::count(Senders.begin(), Senders.end(), sender)); }
};

inline TShortCut Ctrl(char key) { return ShortCut(std::uint16_t(key), TShiftState{ssCtrl}); }

inline TAction* NewAction(TComponent* owner, TActionList* list, const char* caption, const char* hint,
                          TShortCut shortCut = TShortCut(0), int image = -1)
{
    auto* action = new TAction(owner);
    action->SetActionList(list);
    action->SetCaption(caption);
    action->SetHint(hint);
    action->SetShortCut(shortCut);
    action->SetImageIndex(image);
    return action;
}

inline TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const char* caption)
{
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

inline TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, TBasicAction* action)
{
    auto* item = new TMenuItem(owner);
    item->SetAction(action);
    parent->Add(item);
    return item;
}

inline TToolButton* NewButton(TComponent* owner, TToolBar* bar, TBasicAction* action)
{
    auto* button = new TToolButton(owner);
    button->SetParent(bar);
    button->SetAction(action);
    return button;
}

inline TToolButton* NewSeparator(TComponent* owner, TToolBar* bar)
{
    auto* button = new TToolButton(owner);
    button->SetParent(bar);
    button->SetWidth(8);
    button->SetStyle(tbsSeparator);
    return button;
}

// count pictures of 16 x 16, each a colour of its own.
inline TImageList* NewImages(TComponent* owner, int count)
{
    auto* images = new TImageList(owner);
    for (int i = 0; i < count; ++i) {
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(i * 360 / count, 200, 220));
        images->Add(picture);
    }
    return images;
}

// A windowed control built on a Qt item view, as the tree and list views are.
template <class View> class TItemControl : public TWinControl {
public:
    explicit TItemControl(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }
    View* ItemView() { return static_cast<View*>(Widget()); }
    int Selected() { return int(ItemView()->selectionModel()->selectedIndexes().size()); }

protected:
    QWidget* CreateWidget(QWidget* parent) override
    {
        auto* view = new View(parent);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* model = new QStandardItemModel(view);
        for (const char* text : {"one", "two", "three"}) model->appendRow(new QStandardItem(text));
        view->setModel(model);
        HookWidgetEvents(view->viewport());  // mouse and context menu events land there
        return view;
    }
};
using TTreeControl = TItemControl<QTreeView>;
using TListControl = TItemControl<QListView>;

// ---------------------------------------------------------------------------
// Real clicks into menus

inline QMenuBar* BarOf(TMainMenu* menu) { return static_cast<QMenuBar*>(menu->BarWidget()); }

// The Qt action that shows item in menu.
inline QAction* QtAction(QWidget* menu, const TMenuItem* item) { return menu->actions().value(item->MenuIndex()); }

// Opens the submenu of a top item of the form's bar by clicking its title.
inline QMenu* OpenBarMenu(TMainMenu* menu, const TMenuItem* top)
{
    QMenuBar* bar = BarOf(menu);
    QAction* title = QtAction(bar, top);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* opened = title->menu();
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

// Clicks the entry of item in an open menu.
inline void ClickEntry(QMenu* menu, const TMenuItem* item)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(QtAction(menu, item)).center());
}

// Moves the highlight of an open menu down to the entry of item, as the
// arrow keys do.
inline void HighlightEntry(QMenu* menu, const TMenuItem* item)
{
    for (int i = 0; i < 20 && menu->activeAction() != QtAction(menu, item); ++i) QTest::keyClick(menu, Qt::Key_Down);
}

// A right click as the window system delivers it (with its context menu
// event), at a point of widget.
inline void RightClick(QWidget* widget, QPoint at)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
}

// Closes every open menu.
inline void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// ---------------------------------------------------------------------------
// A window like the browser's

struct TCommandWindow {
    TCalls Calls;
    std::unique_ptr<TForm> Form = MakeForm(520, 300);
    TImageList* Images = NewImages(Form.get(), 8);
    TActionList* Actions = new TActionList(Form.get());
    TAction* Integers = NewAction(Form.get(), Actions, "Integers", "Integers|Show/hide integer properties", Ctrl('I'), 1);
    TAction* Characters = NewAction(Form.get(), Actions, "Characters", "Characters|Show/hide character properties", Ctrl('C'), 2);
    TAction* Variants = NewAction(Form.get(), Actions, "Variants", "Variants|Show/hide variants properties", Ctrl('V'), 3);
    TAction* Arrays = NewAction(Form.get(), Actions, "Arrays", "Arrays|Show/hide arrays properties", Ctrl('A'), 4);
    TAction* Interfaces = NewAction(Form.get(), Actions, "Interfaces", "Interfaces|Show/hide interfaces properties", Ctrl('I'), 5);
    TAction* Objects = NewAction(Form.get(), Actions, "Objects", "View Objects|View Objects", TShortCut(0), 6);

    TMainMenu* Menu = new TMainMenu(Form.get());
    TMenuItem* View = NewItem(Form.get(), Menu->Items(), "View");
    TMenuItem* ObjectsItem = NewItem(Form.get(), View, Objects);
    TMenuItem* Line = NewItem(Form.get(), View, "-");
    TMenuItem* Close = NewItem(Form.get(), View, "Close");
    TMenuItem* Filter = NewItem(Form.get(), Menu->Items(), "Property &Filter");
    TMenuItem* IntegersItem = NewItem(Form.get(), Filter, Integers);
    TMenuItem* CharactersItem = NewItem(Form.get(), Filter, Characters);
    TMenuItem* ArraysItem = NewItem(Form.get(), Filter, Arrays);
    TMenuItem* VariantsItem = NewItem(Form.get(), Filter, Variants);
    TMenuItem* InterfacesItem = NewItem(Form.get(), Filter, Interfaces);

    TToolBar* Bar = new TToolBar(Form.get());
    TToolButton* IntegersButton = NewButton(Form.get(), Bar, Integers);
    TToolButton* CharactersButton = NewButton(Form.get(), Bar, Characters);
    TToolButton* Separator = NewSeparator(Form.get(), Bar);
    TToolButton* ObjectsButton = NewButton(Form.get(), Bar, Objects);
    TStatusBar* Status = new TStatusBar(Form.get());
    TTreeControl* Tree = new TTreeControl(Form.get());
    TListControl* List = new TListControl(Form.get());
    TMemo* Memo = new TMemo(Form.get());

    TCommandWindow()
    {
        Form->SetCaption("Commands");
        Actions->SetImages(Images);
        for (TAction* a : {Integers, Characters, Variants, Arrays, Interfaces, Objects})
            a->OnExecute = MakeClosure<&TCalls::Toggle>(&Calls);
        Objects->SetChecked(true);
        Close->SetHint("Close");
        Close->SetShortCut(TShortCut(VK_ESCAPE));
        Close->OnClick = MakeClosure<&TCalls::Execute>(&Calls);
        Menu->SetImages(Images);
        Form->SetMenu(Menu);

        Bar->SetParent(Form.get());
        Bar->SetImages(Images);
        Bar->SetFlat(true);
        Bar->SetShowHint(true);
        Bar->SetAutoSize(true);
        Status->SetParent(Form.get());
        Status->SetSimplePanel(true);
        for (TWinControl* c : std::initializer_list<TWinControl*>{Tree, List, Memo}) {
            c->SetParent(Form.get());
            c->SetAlign(alLeft);
            c->SetWidth(170);
        }
        Memo->SetAlign(alClient);
        Memo->SetText("memo text");
    }
};
