// The Qt side of the menus unit (used by the menus unit only).
//
// A menu item shows itself through a QAction in its parent's QMenu (or in
// the form's bar, for a main menu's top item); an item with items of its own
// holds them in a QMenu of its own. Both are made when first shown and kept
// in step with the item from then on. A shortcut is part of the action's
// text ("Integers\tCtrl+I"), which Qt shows in the shortcut column without
// registering the key.
#pragma once

#include <QMenuBar>
#include <QPoint>
#include <QPointer>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class TMainMenu;
class TMenuItem;
class TQtDelivery;

class TMenuItemView {
public:
    explicit TMenuItemView(TMenuItem& item);
    // Frees the Qt objects, once Qt is done with them (QtDeliveries.h).
    ~TMenuItemView();
    TMenuItemView(const TMenuItemView&) = delete;
    TMenuItemView& operator=(const TMenuItemView&) = delete;

    // The QAction that shows the item, made (with its submenu) on first use.
    QAction* Action();
    // The QMenu of the item's own items, made on first use.
    QMenu* Submenu();
    QMenu* ExistingSubmenu() const { return FMenu; }
    // Opens the submenu on its own (a context menu) at a point of the
    // screen; Close closes it as the program's own request.
    void Popup(QPoint at);
    void Close();

    // Pushes the item's state into its QAction.
    void Sync();
    // The same for the item and every shown item inside it.
    void SyncTree();
    // Puts the actions of the item's own items into its QMenu again.
    void SyncItems();

private:
    // f guarded, run only while the view lives (Qt may call after it went),
    // with the view's Qt objects marked as delivering (QtDeliveries.h).
    template <class F> auto Safe(F f);
    // Marks the item's QAction, the menus and bars it shows in, its submenu
    // and its radio group: a handler run from any of them may free the item.
    void MarkDelivering(TQtDelivery& delivery) const;
    void MakeMenu();
    void SyncRadioGroup();

    TMenuItem& FItem;
    QPointer<QAction> FAction;
    QPointer<QMenu> FMenu;
    QPointer<QActionGroup> FGroup;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// A form's menu bar, as TMainMenu makes it.
class TMenuBarWidget : public QMenuBar {
public:
    explicit TMenuBarWidget(TMainMenu* menu);
    // Tells the menu when Qt frees the bar first (with the form's window).
    ~TMenuBarWidget() override;

    TMainMenu* Menu = nullptr;  // cleared when the menu goes first

protected:
    // A title under the mouse shows its item's hint, also while no menu is
    // open (Qt tells of those only while one is).
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QAction* FUnderMouse = nullptr;
};

// The hint of the item highlighted in an open menu: shown as the
// application's hint; taken away when the menu that holds the item closes.
void ShowItemHint(const TMenuItem* item);
void ClearItemHintInside(const TMenuItem* parent);
// The item goes away.
void ForgetItemHint(const TMenuItem* item);

// The keyboard's context-menu keys (the menu key, Shift+F10) ask the widget
// with the focus for its context menu at its top left corner, as a right
// click asks at the mouse; the window systems under Qt do not do it. Installs
// itself once, on the running Qt application.
void InstallContextMenuKeys();

// The keyboard's way into a form's menu bar (F10, Alt pressed and released
// alone): opens the bar's first menu that can open, its first item
// highlighted. False when bar is no menu bar or nothing can open.
bool OpenMenuBar(QWidget* bar);

// The item a QAction of the menus unit shows, or none.
TMenuItem* ItemOfAction(const QAction* action);
