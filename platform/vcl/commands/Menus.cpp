// TMenu and its two kinds: the form's bar and context menus; the shortcut
// dispatch; the platform hooks that open a control's PopupMenu and that draw
// a form's Menu.
#include "Menus.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Controls.h"
#include "Forms.h"
#include "Guard.h"
#include "ImgList.h"
#include "MenuView.h"
#include "QtDeliveries.h"

#include <QMenu>

IMPLEMENT_CLASS(EMenuError, Menus) {}

IMPLEMENT_CLASS(TMenu, Menus)
{
    p.Property("Images", &TMenu::Images, &TMenu::SetImages);
    p.Property("Items", &TMenu::Items);
}

IMPLEMENT_CLASS(TMainMenu, Menus) {}

IMPLEMENT_CLASS(TPopupMenu, Menus)
{
    p.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(1);
    p.Property("OnPopup", &TPopupMenu::OnPopup);
}

namespace {

TMenuItem* FindShortCutIn(const TMenuItem* parent, TShortCut shortCut)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (item->ShortCut() == shortCut) return item;
        if (TMenuItem* inner = FindShortCutIn(item, shortCut)) return inner;
    }
    return nullptr;
}

void OpenPopupMenu(TPopupMenu* menu, TControl* control, TPoint screenPos)
{
    if (!menu->AutoPopup()) return;
    menu->SetPopupComponent(control);
    menu->Popup(screenPos.X, screenPos.Y);
}

// A form's Menu changed: its old bar goes, the new menu draws its own.
void FormMenuChanged(TCustomForm* form, TMainMenu* menu)
{
    if (auto* bar = dynamic_cast<TMenuBarWidget*>(form->MenuBarWidget()); bar && bar->Menu && bar->Menu != menu)
        bar->Menu->SetForm(nullptr);
    if (menu) menu->SetForm(form);
}

[[maybe_unused]] const bool Registered = [] {
    RegisterClasses({__classid<TMenuItem>(), __classid<TMainMenu>(), __classid<TPopupMenu>()});
    SetPopupMenuOpener(&OpenPopupMenu);
    SetFormMenuHandler(&FormMenuChanged);
    return true;
}();

} // namespace

// ---------------------------------------------------------------------------
// TMenu

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(this))
{
    FItems->FMenu = this;
}

TMenu::~TMenu() { FItems.reset(); }

void TMenu::SetImages(TCustomImageList* images) { FImages.SetImages(images); }

void TMenu::ImagesChanged()
{
    if (!FItems) return;
    for (int i = 0; i < FItems->Count(); ++i)
        if (TMenuItemView* view = FItems->Items(i)->ExistingView()) view->SyncTree();
}

void TMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    FImages.Notification(component, operation);
}

TMenuItem* TMenu::FindShortCut(TShortCut shortCut) const
{
    return shortCut ? FindShortCutIn(FItems.get(), shortCut) : nullptr;
}

bool TMenu::IsShortCut(TShortCut key)
{
    TMenuItem* const found = FindShortCut(key);
    if (!found) return false;
    // A failure of the item's update or click handler uses the key up: the
    // guard shows it here, so that the key is not offered again. So does an
    // update that frees the item (or its menu, or its form).
    const TWeakRef<TMenuItem> item(found);
    bool used = true;
    Guarded(
        [&] {
            found->InitiateAction();
            if (!item) return;
            used = item->Enabled();
            if (used) item->Choose(true);
        },
        found);
    return used;
}

// ---------------------------------------------------------------------------
// TMainMenu

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() { DropBar(); }

void TMainMenu::SetForm(TCustomForm* form)
{
    if (form == FForm) return;
    DropBar();
    // The tie to the old form stays: a free notification runs both ways, and
    // the form may still name this menu.
    FForm = form;
    if (!form) return;
    form->FreeNotification(this);
    FBar = new TMenuBarWidget(this);
    FillBar();
    form->SetMenuBarWidget(FBar);
}

QWidget* TMainMenu::BarWidget() const { return FBar; }

void TMainMenu::FillBar()
{
    if (!FBar) return;
    FBar->clear();
    for (int i = 0; i < Items()->Count(); ++i) FBar->addAction(Items()->Items(i)->View().Action());
}

void TMainMenu::DropBar()
{
    if (!FBar) return;
    TMenuBarWidget* bar = FBar;
    FBar = nullptr;
    bar->Menu = nullptr;
    if (FForm && FForm->Destroying()) {
        DisposeQtObject(bar);  // the form drops its reference when the bar goes
        return;
    }
    if (FForm && FForm->MenuBarWidget() == bar) FForm->SetMenuBarWidget(nullptr);
    // Out of the form's window, so that the window going first cannot take it along.
    bar->hide();
    bar->setParent(nullptr);
    DisposeQtObject(bar);
}

void TMainMenu::TopItemsChanged() { FillBar(); }

void TMainMenu::Notification(TComponent* component, TOperation operation)
{
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == FForm) {
        DropBar();
        FForm = nullptr;
    }
}

// ---------------------------------------------------------------------------
// TPopupMenu

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) { InstallContextMenuKeys(); }

TPopupMenu::~TPopupMenu() = default;

QWidget* TPopupMenu::MenuWidget() { return Items()->View().Submenu(); }

void TPopupMenu::Popup(int x, int y)
{
    // Each handler may free the menu.
    const TWeakRef<TPopupMenu> self(this);
    OnPopup(this);
    for (int i = 0; self && i < Items()->Count(); ++i) Items()->Items(i)->InitiateAction();
    if (self) Items()->View().Popup(QPoint(x, y));
}

void TPopupMenu::CloseMenu()
{
    if (TMenuItemView* view = Items()->ExistingView()) view->Close();
}

bool TPopupMenu::IsOpen() const
{
    const TMenuItemView* view = Items()->ExistingView();
    const QMenu* menu = view ? view->ExistingSubmenu() : nullptr;
    return menu && menu->isVisible();
}

void TPopupMenu::SetPopupComponent(TComponent* component)
{
    if (component == FPopupComponent) return;
    // The tie to the old component stays: it runs both ways, and that
    // control may still have this menu as its PopupMenu.
    FPopupComponent = component;
    if (component) component->FreeNotification(this);
}

void TPopupMenu::TopItemsChanged()
{
    if (TMenuItemView* view = Items()->ExistingView()) view->SyncItems();
}

void TPopupMenu::Notification(TComponent* component, TOperation operation)
{
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == FPopupComponent) FPopupComponent = nullptr;
}

AnsiString StripHotkey(std::string_view caption)
{
    AnsiString shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == '&') continue;
        shown += caption[i];
    }
    return shown;
}
