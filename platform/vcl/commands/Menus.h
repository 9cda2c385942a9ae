// Menus: the items of a form's menu bar and of context menus.
//
//   TMainMenu* menu = new TMainMenu(form);
//   TMenuItem* view = new TMenuItem(form);
//   view->SetCaption("&View");                // "&" marks the access key
//   menu->Items()->Add(view);
//   TMenuItem* close = new TMenuItem(form);
//   close->SetCaption("Close");
//   close->SetShortCut(TShortCut(VK_ESCAPE));
//   view->Add(close);
//   form->SetMenu(menu);                      // drawn as the form's menu bar
//
// An item with items of its own opens them as a submenu; an item with the
// caption "-" is a dividing line. An item linked to an action (SetAction)
// shows the action's caption, picture, hint, shortcut, check mark and
// enabled state, and choosing it runs the action (see ActnList.h).
//
// Shortcuts: the form's key path asks its main menu first (IsShortCut). The
// first item of the menu, in menu order and depth first, that carries the key
// decides: when it is enabled it is chosen and the key is used up; when it is
// disabled nothing is chosen and the key goes on to the focused control. Qt's
// shortcut machinery is not used for items: a shortcut is shown, never
// registered, so two items with one key are not ambiguous.
//
// Radio items of one parent and one GroupIndex keep at most one check mark:
// checking one takes the mark from the others (from the items, not from the
// actions they are linked to).
//
// Opening a submenu clicks the item it belongs to (its OnClick may prepare
// the items) and runs the items' action updates. A context menu opens for a
// right click at the mouse, and for the menu key or Shift+F10 at the top left
// corner of the control with the focus; Popup returns at once, and the item
// chosen later runs then. The long hint of the item under the mouse or
// highlighted is the application's hint until its menu closes.
#pragma once

#include "ActnList.h"
#include "Component.h"
#include "ImageListLink.h"
#include "NotifyEvent.h"
#include "ShortCuts.h"

#include <memory>
#include <string_view>
#include <vector>

class QWidget;
class TCustomForm;
class TCustomImageList;
class TMenu;
class TMenuItemView;
class TMenuBarWidget;

DECLARE_EXCEPTION(EMenuError, Exception)

class TMenuItem : public TComponent {
    DECLARE_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    // Frees the item's own items, then leaves its parent.
    ~TMenuItem() override;

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    // The caption "-": the item is a dividing line.
    bool IsLine() const { return FCaption == "-"; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool radio);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortCut);
    // "short|long"; the status bar shows the long part while the item is
    // highlighted.
    const AnsiString& Hint() const { return FHint; }
    void SetHint(const AnsiString& hint);
    // A picture of the menu's Images; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);

    TBasicAction* Action() const;
    TBasicAction* GetAction() const { return Action(); }
    // Links the item to action (none unlinks it; the item keeps what it shows).
    void SetAction(TBasicAction* action);

    // The item's own items.
    int Count() const { return int(FItems.size()); }
    int GetCount() const { return Count(); }
    // Raise EListError when index is out of range.
    TMenuItem* Items(int index) const;
    TMenuItem* GetItem(int index) const { return Items(index); }
    int IndexOf(const TMenuItem* item) const;
    // Adds item at the end, or before the item at index (0..Count). Raises
    // EMenuError for an item that has a parent already, or that is this item
    // or holds it.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // Takes the item at index out, without freeing it.
    void Delete(int index);
    void Remove(TMenuItem* item);
    // Frees every item of this one.
    void Clear();

    TMenuItem* Parent() const { return FParent; }
    // The position among the parent's items; -1 without a parent.
    int MenuIndex() const;
    // The menu the item lies in, or none.
    TMenu* GetParentMenu() const;

    // Chooses the item, if it is enabled: runs OnClick when it is set, and
    // the linked action otherwise.
    virtual void Click();
    // Runs the linked action's OnUpdate, so that the item shows its state now.
    void InitiateAction();

    // A description nests items in their menu or in another item.
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

    TNotifyEvent OnClick;

protected:
    // Takes over what the action shows; while loading, only what the item
    // has no value of its own for (checkDefaults).
    virtual void ActionChange(TBasicAction* sender, bool checkDefaults);

private:
    friend class TMenu;
    friend class TMainMenu;
    friend class TPopupMenu;
    friend class TMenuItemView;

    // Click; updated: the action's update has just run (the shortcut
    // dispatch), so its execution does not run it again.
    void Choose(bool updated);
    // The item's looks changed: its Qt side follows.
    void Changed();
    // The list of the item's own items changed.
    void ItemsChanged();
    void TurnSiblingsOff();
    void CheckInsertable(const TMenuItem* item) const;
    // The Qt side, made on first use.
    TMenuItemView& View();
    TMenuItemView* ExistingView() const { return FView.get(); }

    AnsiString FCaption;
    bool FChecked = false;
    bool FRadioItem = false;
    int FGroupIndex = 0;
    bool FEnabled = true;
    bool FVisible = true;
    TShortCut FShortCut = TShortCut(0);
    AnsiString FHint;
    int FImageIndex = -1;
    std::unique_ptr<TClientActionLink<TMenuItem>> FActionLink;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;  // set on a menu's root item only
    std::vector<TMenuItem*> FItems;
    std::unique_ptr<TMenuItemView> FView;
    bool FDestroying = false;
};

class TMenu : public TComponent {
    DECLARE_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    // The root item: the menu's items are its items.
    TMenuItem* Items() const { return FItems.get(); }
    TCustomImageList* Images() const { return FImages.Images(); }
    void SetImages(TCustomImageList* images);

    // The first item, in menu order and depth first, that carries shortCut;
    // none for no shortcut (0).
    TMenuItem* FindShortCut(TShortCut shortCut) const;
    // The shortcut dispatch: the first item with key decides. An enabled one
    // is chosen and the key is used (true; a failure of its handler is shown
    // by the application's guard); a disabled one, or none, leaves the key
    // alone (false). The item's action is updated first, and only then:
    // choosing the item does not update it again.
    bool IsShortCut(TShortCut key);

protected:
    // The menu's top items changed (added, removed, moved).
    virtual void TopItemsChanged() {}
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TMenuItem;
    void ImagesChanged();

    std::unique_ptr<TMenuItem> FItems;
    TImageListLink FImages{*this, [this] { ImagesChanged(); }};
};

// The menu bar of a form (the form's Menu).
class TMainMenu : public TMenu {
    DECLARE_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner);
    // Takes the bar away from its form.
    ~TMainMenu() override;

    // The form whose bar the menu is, or none.
    TCustomForm* Form() const { return FForm; }
    // Makes the menu the bar of form (none: of no form). The form calls it
    // when its Menu changes.
    void SetForm(TCustomForm* form);
    // The Qt bar, while the menu is a form's.
    QWidget* BarWidget() const;

protected:
    void TopItemsChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TMenuBarWidget;
    void FillBar();
    void DropBar();

    TCustomForm* FForm = nullptr;
    TMenuBarWidget* FBar = nullptr;  // owned; the bar tells when Qt frees it first
};

// A context menu. A control's PopupMenu opens on a right click or the menu
// key (when AutoPopup); Popup opens it anywhere.
class TPopupMenu : public TMenu {
    DECLARE_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Opens the menu with its top left corner at the screen point x, y, after
    // OnPopup and the items' action updates; returns at once, and the item
    // chosen later runs then.
    virtual void Popup(int x, int y);
    // Closes the menu if it is open.
    void CloseMenu();
    // The menu is open.
    bool IsOpen() const;

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }
    // The control the menu was last opened for, or none.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* component);
    // The Qt menu, made on first use.
    QWidget* MenuWidget();

    TNotifyEvent OnPopup;

protected:
    void TopItemsChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
};

// A caption as it shows: the access keys' ampersands taken out ("&&" shows
// one "&").
AnsiString StripHotkey(std::string_view caption);
