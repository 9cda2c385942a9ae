// TMenuItem: the item tree, radio groups and the tie to an action.
#include "Menus.h"

#include "ActionClient.h"
#include "ClassBuilder.h"
#include "MenuView.h"

#include <algorithm>

IMPLEMENT_CLASS(TMenuItem, Menus)
{
    p.Property("Action", &TMenuItem::Action, &TMenuItem::SetAction);
    p.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    p.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(0);
    p.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(1);
    p.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    p.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    p.Property("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex).Default(-1);
    p.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(0);
    p.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
    p.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(1);
    p.Property("OnClick", &TMenuItem::OnClick);
}

// An item follows each property of its action while it still shows the
// action's value of it.
template <> struct TActionShows<TMenuItem> {
    // RadioItem and GroupIndex have no entry because an action has neither; they stay the item's
    // own.
    static constexpr TShows Caption{&TMenuItem::Caption, &TMenuItem::SetCaption};
    static constexpr TShows Checked{&TMenuItem::Checked, &TMenuItem::SetChecked};
    static constexpr TShows Enabled{&TMenuItem::Enabled, &TMenuItem::SetEnabled};
    static constexpr TShows Hint{&TMenuItem::Hint, &TMenuItem::SetHint};
    static constexpr TShows ImageIndex{&TMenuItem::ImageIndex, &TMenuItem::SetImageIndex};
    static constexpr TShows ShortCut{&TMenuItem::ShortCut, &TMenuItem::SetShortCut};
    static constexpr TShows Visible{&TMenuItem::Visible, &TMenuItem::SetVisible};
};

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    // Set before the children go: each of them calls Remove on this item, and ItemsChanged then
    // returns at once instead of refreshing a view that is about to vanish.
    FDestroying = true;
    ForgetItemHint(this);
    while (!FItems.empty()) delete FItems.back();  // each leaves this item
    // The parent refreshes its items while this item's view still exists; the view is dropped only
    // afterwards.
    if (FParent) FParent->Remove(this);
    FView.reset();
    FActionLink.reset();
}

// ---------------------------------------------------------------------------
// Properties

void TMenuItem::SetCaption(const AnsiString& caption)
{
    if (caption == FCaption) return;
    FCaption = caption;
    Changed();
}

void TMenuItem::SetChecked(bool checked)
{
    if (checked == FChecked) return;
    FChecked = checked;
    // Checking B in a group where A is checked calls SetChecked(false) on A. That call does not
    // come back here, since clearing leaves the siblings alone; a group may therefore have no
    // checked item at all.
    if (checked && FRadioItem) TurnSiblingsOff();
    Changed();
}

void TMenuItem::SetRadioItem(bool radio)
{
    if (radio == FRadioItem) return;
    FRadioItem = radio;
    if (FChecked && radio) TurnSiblingsOff();
    Changed();
}

void TMenuItem::SetGroupIndex(int index)
{
    if (index == FGroupIndex) return;
    FGroupIndex = index;
    // A checked radio item that moves from group 1 to group 2 clears the one checked in group 2
    // and leaves group 1 with none.
    if (FChecked && FRadioItem) TurnSiblingsOff();
}

void TMenuItem::SetEnabled(bool enabled)
{
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    Changed();
}

void TMenuItem::SetVisible(bool visible)
{
    if (visible == FVisible) return;
    FVisible = visible;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    if (shortCut == FShortCut) return;
    FShortCut = shortCut;
    Changed();
}

void TMenuItem::SetHint(const AnsiString& hint) { FHint = hint; }

void TMenuItem::SetImageIndex(int index)
{
    if (index == FImageIndex) return;
    FImageIndex = index;
    Changed();
}

void TMenuItem::TurnSiblingsOff()
{
    // An item without a parent has no siblings yet; Insert makes up for this when the item joins
    // one.
    if (!FParent) return;
    // Walks a copy, so that the iteration holds even if FItems changes during the calls.
    const std::vector<TMenuItem*> siblings = FParent->FItems;
    for (TMenuItem* s : siblings)
        if (s != this && s->FRadioItem && s->FGroupIndex == FGroupIndex) s->SetChecked(false);
}

void TMenuItem::Changed()
{
    // An item that has no view yet just stores its values.
    if (FView && !FDestroying) FView->Sync();
}

// ---------------------------------------------------------------------------
// The action

TBasicAction* TMenuItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* action)
{
    // While a description is loading, checkDefaults is true and the item keeps the values it was
    // given itself.
    if (JoinAction(*this, FActionLink, action)) ActionChange(action, ComponentState().Contains(csLoading));
}

void TMenuItem::ActionChange(TBasicAction* sender, bool checkDefaults)
{
    TakeFromAction(*this, sender, checkDefaults);
}

void TMenuItem::Click() { Choose(false); }

void TMenuItem::Choose(bool updated)
{
    // Tested before the action updates, so an OnUpdate that would enable the item comes too late
    // for this call unless InitiateAction ran first.
    if (!FEnabled) return;
    // The item's own OnClick replaces the action, which then does not run. Either call may free
    // this item, so nothing follows them.
    if (OnClick)
        OnClick(this);
    else if (FActionLink)
        FActionLink->Execute(updated);
}

void TMenuItem::InitiateAction()
{
    // OnUpdate may change the action's Enabled, which reaches this item through the link.
    // TMenu::IsShortCut therefore calls this before it reads Enabled, and checks afterwards that
    // the item still exists.
    if (FActionLink) FActionLink->Update();
}

// ---------------------------------------------------------------------------
// The tree

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[std::size_t(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TMenuItem::CheckInsertable(const TMenuItem* item) const
{
    if (!item) throw EMenuError("No menu item to insert");
    // The root item of a menu has no parent but has FMenu set, so it is refused as well.
    if (item->FParent || item->FMenu) throw EMenuError("Menu inserted twice");
    // The walk starts at this item, so adding an item to itself is caught too. If A holds B,
    // B->Add(A) finds A one step up; letting it through would close a ring, and GetParentMenu
    // would never end.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EMenuError("Menu inserted into itself");
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    CheckInsertable(item);
    // An index equal to Count appends: with 3 items, 0 to 3 are valid. Both checks come before the
    // first change, so a refused item leaves the tree as it was.
    if (index < 0 || index > Count()) throw EListError(Format("List index out of bounds (%d)", index));
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    // Of two checked radio items in one group the newcomer wins.
    if (item->FChecked && item->FRadioItem) item->TurnSiblingsOff();
    // A shown item moved in from elsewhere takes this menu's pictures.
    if (item->FView) item->FView->SyncTree();
    ItemsChanged();
}

// Only detaches the item, which the caller then has to keep or free. Items raises EListError for a
// bad index before anything changes.
void TMenuItem::Delete(int index)
{
    TMenuItem* item = Items(index);
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
    ItemsChanged();
}

void TMenuItem::Remove(TMenuItem* item)
{
    const int index = IndexOf(item);
    if (index < 0) throw EMenuError("The item is not in this menu");
    Delete(index);
}

// Frees the items, unlike Delete. Each destructor takes its item out of FItems, which ends the
// loop.
void TMenuItem::Clear()
{
    while (!FItems.empty()) delete FItems.back();
}

int TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

TMenu* TMenuItem::GetParentMenu() const
{
    // FMenu is set on the root item, so the search climbs there first; a tree that is in no menu
    // gives null.
    const TMenuItem* root = this;
    while (root->FParent) root = root->FParent;
    return root->FMenu;
}

void TMenuItem::ItemsChanged()
{
    if (FDestroying) return;
    // For the root item the menu decides: a main menu refills its bar, a popup menu syncs this
    // item's view.
    if (FMenu)
        FMenu->TopItemsChanged();
    else if (FView)
        FView->SyncItems();
}

TMenuItemView& TMenuItem::View()
{
    if (!FView) FView = std::make_unique<TMenuItemView>(*this);
    return *FView;
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    // Leaves the old parent first, since Add refuses an item that still has one. A parent that is
    // neither a menu nor an item leaves it detached.
    if (FParent) FParent->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // A top item names the menu rather than its root item, matching what SetParentComponent
    // accepts.
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}
