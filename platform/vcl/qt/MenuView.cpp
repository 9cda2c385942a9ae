#include "MenuView.h"

#include "Controls.h"
#include "Forms.h"
#include "Guard.h"
#include "ImgList.h"
#include "Menus.h"
#include "QtDeliveries.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

const TMenuItem* HintItem = nullptr;
constexpr const char* ItemProperty = "vclMenuItem";

QString ToQt(const AnsiString& text) { return QString::fromStdString(text); }

bool IsBarItem(const TMenuItem& item)
{
    const TMenuItem* parent = item.Parent();
    return parent && dynamic_cast<TMainMenu*>(parent->GetParentMenu()) && !parent->Parent();
}

bool Inside(const TMenuItem* item, const TMenuItem* parent)
{
    for (; item; item = item->Parent())
        if (item == parent) return true;
    return false;
}

class TContextMenuKeys : public QObject {
public:
    explicit TContextMenuKeys(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = (key->key() == Qt::Key_Menu && !(key->modifiers() & ~Qt::KeypadModifier)) ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        if (!menuKey) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const TQtDelivery delivering(widget);
        Guarded([&] {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), widget->mapToGlobal(QPoint(0, 0)),
                                      key->modifiers());
            QApplication::sendEvent(widget, &request);
        });
        return false;  // the control sees the key as well
    }
};

// The menu of an item's own items. Qt tells of a highlighted entry (its
// action's hovered signal) but not of a highlight that leaves every entry,
// onto a line or out of the menu: the hint shown for an entry goes then.
//
// Window managers that move the keyboard focus with the pointer (twm) leave
// no window of the application active after a menu closes: a menu the user
// closed (a key, a click, a command) gives the focus back to the window that
// was active when it opened, or to the modal window its command opened. (The
// menu itself outlasts their taking the focus: QtApplication.h.)
class TMenuPopup final : public QMenu {
public:
    TMenuPopup(const TMenuItem& item, std::shared_ptr<bool> alive) : FItem(item), FAlive(std::move(alive))
    {
        connect(this, &QMenu::aboutToShow, this, [this] {
            FReturnTo = QApplication::activeWindow();
            FUserActed = false;
        });
        connect(this, &QMenu::triggered, this, [this] { FUserActed = true; });
    }

protected:
    static constexpr int FocusSettles = 250;  // ms

    void hideEvent(QHideEvent* event) override
    {
        QMenu::hideEvent(event);
        if (FUserActed)
            QTimer::singleShot(FocusSettles, this, [this] {
                if (QWidget* window = FocusOwner(); window && !QApplication::activeWindow() &&
                                                     !QApplication::activePopupWidget())
                    window->activateWindow();
            });
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        FUserActed = true;
        QMenu::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QMenu::mouseMoveEvent(event);
        HighlightMoved();
    }
    void leaveEvent(QEvent* event) override
    {
        QMenu::leaveEvent(event);
        HighlightMoved();
    }

    // Esc in a menu of the bar leaves the bar as well: Qt would keep its
    // title highlighted, and the bar the keyboard, for a second Esc.
    void keyPressEvent(QKeyEvent* event) override
    {
        FUserActed = true;
        const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
        QMenu::keyPressEvent(event);
        if (!escape || isVisible()) return;
        for (QObject* user : menuAction()->associatedObjects())
            if (auto* bar = qobject_cast<QMenuBar*>(user); bar && bar->hasFocus()) {
                QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &leave);
            }
    }

private:
    // Where the focus goes back to: the modal window when one is open (the
    // menu's command may have opened it), else the window active at opening.
    QWidget* FocusOwner() const
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) window = FReturnTo;
        return window && window->isVisible() ? window : nullptr;
    }
    void HighlightMoved()
    {
        if (!*FAlive) return;
        if (const QAction* active = activeAction(); active && !active->isSeparator()) return;
        const TQtDelivery delivering(this);
        Guarded([this] { ClearItemHintInside(&FItem); });
    }

    const TMenuItem& FItem;
    std::shared_ptr<bool> FAlive;  // FItem's view: false once the item went
    QPointer<QWidget> FReturnTo;
    bool FUserActed = false;
};

} // namespace

void InstallContextMenuKeys()
{
    static QPointer<TContextMenuKeys> installed;
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    installed = new TContextMenuKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

// ---------------------------------------------------------------------------
// Hints

void ShowItemHint(const TMenuItem* item)
{
    HintItem = item;
    if (Application) Application->SetHint(GetLongHint(item->Hint()));
}

void ClearItemHintInside(const TMenuItem* parent)
{
    if (!HintItem || !Inside(HintItem, parent)) return;
    const AnsiString shown = GetLongHint(HintItem->Hint());
    HintItem = nullptr;
    // Something else (a control under the mouse) may have set its hint since.
    if (Application && Application->Hint() == shown) Application->SetHint(AnsiString());
}

void ForgetItemHint(const TMenuItem* item)
{
    if (Inside(HintItem, item)) HintItem = nullptr;
}

// ---------------------------------------------------------------------------
// TMenuItemView

TMenuItemView::TMenuItemView(TMenuItem& item) : FItem(item) {}

TMenuItemView::~TMenuItemView()
{
    *FAlive = false;
    if (FMenu) FMenu->hide();
    if (FAction) {
        for (QObject* user : FAction->associatedObjects())
            if (auto* widget = qobject_cast<QWidget*>(user)) widget->removeAction(FAction);
    }
    DisposeQtObject(FAction);
    DisposeQtObject(FMenu);
    DisposeQtObject(FGroup);
}

template <class F> auto TMenuItemView::Safe(F f)
{
    return [this, alive = FAlive, f] {
        if (!*alive) return;
        TQtDelivery delivering;
        MarkDelivering(delivering);
        Guarded(f);
    };
}

void TMenuItemView::MarkDelivering(TQtDelivery& delivery) const
{
    delivery.Add(FAction);
    if (FAction)
        for (const QObject* user : FAction->associatedObjects()) delivery.Add(user);
    delivery.Add(FMenu);
    delivery.Add(FGroup);
}

QAction* TMenuItemView::Action()
{
    if (FAction) return FAction;
    FAction = new QAction();
    FAction->setMenuRole(QAction::NoRole);
    FAction->setProperty(ItemProperty, QVariant::fromValue(static_cast<void*>(&FItem)));
    QObject::connect(FAction, &QAction::hovered, FAction, Safe([this] { ShowItemHint(&FItem); }));
    QObject::connect(FAction, &QAction::triggered, FAction, [this, alive = FAlive] {
        if (!*alive) return;
        TQtDelivery delivering;
        MarkDelivering(delivering);
        TMenuItem* item = &FItem;
        // The handler may free the item, and this view with it.
        Guarded([&] { item->Click(); }, item);
        // Qt turns the check mark of a checkable action by itself: show the item's again.
        if (*alive) Sync();
    });
    Sync();
    if (FItem.Count() > 0) SyncItems();
    return FAction;
}

QMenu* TMenuItemView::Submenu()
{
    if (!FMenu) {
        MakeMenu();
        SyncItems();
    }
    return FMenu;
}

void TMenuItemView::Popup(QPoint at) { Submenu()->popup(at); }

void TMenuItemView::Close()
{
    if (FMenu) FMenu->hide();
}

void TMenuItemView::MakeMenu()
{
    FMenu = new TMenuPopup(FItem, FAlive);
    // Opening the submenu clicks its item (so that its OnClick can prepare
    // the items) and brings the items' actions up to date.
    // Either may free the item, its menu or its form.
    QObject::connect(FMenu, &QMenu::aboutToShow, FMenu, Safe([this, alive = FAlive] {
        if (FItem.Parent()) FItem.Click();
        for (int i = 0; *alive && i < FItem.Count(); ++i) FItem.Items(i)->InitiateAction();
    }));
    QObject::connect(FMenu, &QMenu::aboutToHide, FMenu, Safe([this] { ClearItemHintInside(&FItem); }));
}

void TMenuItemView::Sync()
{
    if (!FAction) return;
    QAction* a = FAction;
    const bool bar = IsBarItem(FItem);
    // A line is Qt's own separator: its caption "-" is only the item's mark,
    // and a style draws whatever text a separator has as a section title.
    const bool line = FItem.IsLine();
    a->setSeparator(line);
    QString text = line ? QString() : ToQt(FItem.Caption());
    if (!line && !bar && FItem.ShortCut()) text += u'\t' + ToQt(ShortCutToText(FItem.ShortCut()));
    a->setText(text);
    a->setEnabled(FItem.Enabled());
    a->setVisible(FItem.Visible());
    // Only a checked item is checkable: Qt would draw an empty box for the others.
    if (FItem.Checked()) {
        a->setCheckable(true);
        a->setChecked(true);
    } else {
        a->setChecked(false);
        a->setCheckable(false);
    }
    SyncRadioGroup();
    const TMenu* menu = FItem.GetParentMenu();
    const TCustomImageList* images = menu && !bar ? menu->Images() : nullptr;
    a->setIcon(images ? images->Icon(FItem.ImageIndex()) : QIcon());
}

// A radio item sits alone in an exclusive group of its own: Qt then draws its
// mark as a dot, and the item itself keeps the group's single mark.
void TMenuItemView::SyncRadioGroup()
{
    if (FItem.RadioItem() && !FGroup) {
        FGroup = new QActionGroup(nullptr);
        FGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        FAction->setActionGroup(FGroup);
    } else if (!FItem.RadioItem() && FGroup) {
        FAction->setActionGroup(nullptr);
        DisposeQtObject(FGroup);
        FGroup = nullptr;
    }
}

void TMenuItemView::SyncTree()
{
    Sync();
    for (int i = 0; i < FItem.Count(); ++i)
        if (TMenuItemView* child = FItem.Items(i)->ExistingView()) child->SyncTree();
}

void TMenuItemView::SyncItems()
{
    const bool hasItems = FItem.Count() > 0;
    if (!hasItems && !FMenu) return;
    if (!FMenu) MakeMenu();
    FMenu->clear();
    for (int i = 0; i < FItem.Count(); ++i) FMenu->addAction(FItem.Items(i)->View().Action());
    if (FAction) FAction->setMenu(hasItems ? FMenu.data() : static_cast<QMenu*>(nullptr));
}

namespace {
bool CanOpen(const QAction* action)
{
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}
} // namespace

bool OpenMenuBar(QWidget* widget)
{
    auto* bar = qobject_cast<QMenuBar*>(widget);
    if (!bar || !bar->isVisible()) return false;
    const QList<QAction*> titles = bar->actions();
    const auto title = std::find_if(titles.begin(), titles.end(),
                                    [](const QAction* a) { return CanOpen(a) && a->menu(); });
    if (title == titles.end()) return false;
    // Opening the menu runs its item's OnClick, which may free the bar.
    const QPointer<QMenu> menu = (*title)->menu();
    const QPointer<QMenuBar> alive(bar);
    bar->setActiveAction(*title);
    if (alive && menu && menu->isVisible()) {
        const QList<QAction*> items = menu->actions();
        if (const auto first = std::find_if(items.begin(), items.end(), CanOpen); first != items.end())
            menu->setActiveAction(*first);
    }
    return alive && alive->activeAction();
}

TMenuItem* ItemOfAction(const QAction* action)
{
    return action ? static_cast<TMenuItem*>(action->property(ItemProperty).value<void*>()) : nullptr;
}

// ---------------------------------------------------------------------------
// TMenuBarWidget

TMenuBarWidget::TMenuBarWidget(TMainMenu* menu) : Menu(menu) { setNativeMenuBar(false); }

TMenuBarWidget::~TMenuBarWidget()
{
    if (Menu) Menu->FBar = nullptr;
}

void TMenuBarWidget::mouseMoveEvent(QMouseEvent* event)
{
    QMenuBar::mouseMoveEvent(event);
    const TQtDelivery delivering(this);
    QAction* action = actionAt(event->position().toPoint());
    if (!Menu || action == FUnderMouse) return;
    FUnderMouse = action;
    Guarded([&] {
        if (const TMenuItem* item = ItemOfAction(action))
            ShowItemHint(item);
        else if (!activeAction())
            ClearItemHintInside(Menu->Items());
    });
}

void TMenuBarWidget::leaveEvent(QEvent* event)
{
    QMenuBar::leaveEvent(event);
    const TQtDelivery delivering(this);
    FUnderMouse = nullptr;
    if (Menu && !activeAction()) Guarded([&] { ClearItemHintInside(Menu->Items()); });
}
