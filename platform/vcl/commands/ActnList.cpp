/*
 * Keeps actions, the lists that hold them and the links to their clients in step. A change to a
 * shown property goes from the action's setter through its links to the clients, and only then
 * into the action's own field. A run goes the other way: the link notes its client on the action,
 * which updates itself and then executes if it is enabled. Actions, links and lists point at one
 * another with raw pointers, so each destructor clears the pointers held by the other side. A list
 * also updates its actions from an idle hook while its form is visible.
 */
#include "ActnList.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Forms.h"
#include "Guard.h"
#include "ImgList.h"

#include <algorithm>

IMPLEMENT_CLASS(TBasicAction, ActnList) {}

IMPLEMENT_CLASS(TContainedAction, ActnList) {}

IMPLEMENT_CLASS(TCustomAction, ActnList) {}

IMPLEMENT_CLASS(TAction, ActnList)
{
    p.Property("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption);
    p.Property("Category", &TContainedAction::Category, &TContainedAction::SetCategory);
    // The defaults repeat the initial values of the fields in TCustomAction (Checked false,
    // Enabled true, ImageIndex -1); change both together.
    p.Property("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked).Default(0);
    p.Property("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled).Default(1);
    p.Property("Hint", &TCustomAction::Hint, &TCustomAction::SetHint);
    p.Property("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::SetImageIndex).Default(-1);
    p.Property("ShortCut", &TCustomAction::ShortCut, &TCustomAction::SetShortCut).Default(0);
    p.Property("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible).Default(1);
    p.Property("OnExecute", &TBasicAction::OnExecute);
    p.Property("OnUpdate", &TBasicAction::OnUpdate);
}

IMPLEMENT_CLASS(TCustomActionList, ActnList) {}

IMPLEMENT_CLASS(TActionList, ActnList)
{
    p.Property("Images", &TCustomActionList::Images, &TCustomActionList::SetImages);
}

namespace {
[[maybe_unused]] const bool Registered = [] {
    RegisterClasses({__classid<TAction>(), __classid<TActionList>()});
    return true;
}();
} // namespace

// ---------------------------------------------------------------------------
// TBasicAction

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

TBasicAction::~TBasicAction()
{
    // A link may outlive its action. With FAction cleared, its Execute and Update return false,
    // and its destructor does not reach into a list that is gone.
    for (TActionLink* link : FLinks) link->FAction = nullptr;
    FLinks.clear();
}

bool TBasicAction::Execute()
{
    if (!OnExecute) return false;
    // The handler may free the action, so only a constant is returned after it.
    OnExecute(this);
    return true;
}

bool TBasicAction::Update()
{
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

// ---------------------------------------------------------------------------
// TContainedAction

TContainedAction::TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}

TContainedAction::~TContainedAction() { SetActionList(nullptr); }

// Joining the same list again moves the action to the end: setting A in [A, B, C] gives [B, C, A].
// Leaving also drops the record of a failed update, so the action is updated again, and no dead
// pointer stays behind to match a later action at the same address.
void TContainedAction::SetActionList(TCustomActionList* list)
{
    if (FActionList) {
        std::erase(FActionList->FActions, this);
        std::erase(FActionList->FFailedUpdates, this);
    }
    FActionList = list;
    if (list) list->FActions.push_back(this);
}

int TContainedAction::Index() const { return FActionList ? FActionList->IndexOf(this) : -1; }

void TContainedAction::SetParentComponent(TComponent* parent)
{
    // A parent that is not an action list casts to null, which takes the action out of its present
    // list.
    SetActionList(dynamic_cast<TCustomActionList*>(parent));
}

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

// ---------------------------------------------------------------------------
// TCustomAction

TCustomAction::TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}

TCustomAction::~TCustomAction() = default;

bool TCustomAction::Execute()
{
    const TWeakRef<TCustomAction> self(this);
    // The update comes first because OnUpdate may call SetEnabled, and ExecuteUpdated has to test
    // the state it leaves.
    Update();
    // OnUpdate may have freed the action.
    return self && ExecuteUpdated();
}

// The qualified call reaches the plain OnExecute run. An unqualified Execute would come back to
// the override above and recurse without end.
bool TCustomAction::ExecuteUpdated() { return FEnabled && TContainedAction::Execute(); }

// Each setter tells the links first, while the old value still stands.
void TCustomAction::SetCaption(const AnsiString& caption)
{
    if (caption == FCaption) return;
    // Going from "Open" to "Save", a link is handed "Save" while Caption() still returns "Open",
    // so it can tell a client that shows "Open" from one with a text of its own.
    for (TActionLink* link : Links()) link->SetCaption(caption);
    FCaption = caption;
}

void TCustomAction::SetChecked(bool checked)
{
    // An unchanged value is not passed on, so setting it again does not bring back a client that
    // has gone its own way.
    if (checked == FChecked) return;
    for (TActionLink* link : Links()) link->SetChecked(checked);
    FChecked = checked;
}

void TCustomAction::SetEnabled(bool enabled)
{
    if (enabled == FEnabled) return;
    for (TActionLink* link : Links()) link->SetEnabled(enabled);
    FEnabled = enabled;
}

void TCustomAction::SetHint(const AnsiString& hint)
{
    if (hint == FHint) return;
    for (TActionLink* link : Links()) link->SetHint(hint);
    FHint = hint;
}

void TCustomAction::SetImageIndex(int index)
{
    if (index == FImageIndex) return;
    for (TActionLink* link : Links()) link->SetImageIndex(index);
    FImageIndex = index;
}

void TCustomAction::SetShortCut(TShortCut shortCut)
{
    if (shortCut == FShortCut) return;
    for (TActionLink* link : Links()) link->SetShortCut(shortCut);
    FShortCut = shortCut;
}

void TCustomAction::SetVisible(bool visible)
{
    if (visible == FVisible) return;
    for (TActionLink* link : Links()) link->SetVisible(visible);
    FVisible = visible;
}

TAction::TAction(TComponent* AOwner) : TCustomAction(AOwner) {}

TAction::~TAction() = default;

// ---------------------------------------------------------------------------
// TActionLink

TActionLink::~TActionLink() { SetAction(nullptr); }

TCustomAction* TActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(FAction); }

void TActionLink::SetAction(TBasicAction* action)
{
    if (action == FAction) return;
    // FAction and FLinks change together: a link stands in the list of exactly the action it
    // points at.
    if (FAction) std::erase(FAction->FLinks, this);
    FAction = action;
    if (action) action->FLinks.push_back(this);
}

bool TActionLink::Execute(bool updated)
{
    if (!FAction) return false;
    // Only locals from here on: the handler may free the client, which frees
    // this link, and the action.
    const TWeakRef<TBasicAction> action(FAction);
    // A handler may run the same action again through another link; the outer client is then put
    // back afterwards. The weak reference reads as none if that client ended meanwhile.
    const TWeakRef<TComponent> previous = action->FActionComponent;
    action->SetActionComponent(FClient);
    const bool ran = updated ? action->ExecuteUpdated() : action->Execute();
    if (TBasicAction* still = action.Get()) still->FActionComponent = previous;
    return ran;
}

bool TActionLink::Update() { return FAction && FAction->Update(); }

// ---------------------------------------------------------------------------
// TCustomActionList

TCustomActionList::TCustomActionList(TComponent* AOwner) : TComponent(AOwner)
{
    // Without an Application there is no hook, and UpdateActions runs only when called.
    if (Application)
        Application->AddIdleHook(this, [this] {
            if (FormVisible()) UpdateActions();
        });
}

TCustomActionList::~TCustomActionList()
{
    // The hook holds a plain pointer to this list, so it has to go before the list does.
    if (Application) Application->RemoveIdleHook(this);
    // The actions are not deleted here. One that is destroyed later finds no list and leaves these
    // vectors alone.
    for (TContainedAction* action : FActions) action->FActionList = nullptr;
    FActions.clear();
}

TContainedAction* TCustomActionList::Actions(int index) const
{
    if (index < 0 || index >= ActionCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FActions[std::size_t(index)];
}

int TCustomActionList::IndexOf(const TContainedAction* action) const
{
    const auto it = std::find(FActions.begin(), FActions.end(), action);
    return it == FActions.end() ? -1 : int(it - FActions.begin());
}

void TCustomActionList::SetImages(TCustomImageList* images) { FImages.SetImages(images); }

void TCustomActionList::UpdateActions()
{
    // An OnUpdate handler may free actions of the list, or the list: walk
    // weak references, and skip the actions that left the list meanwhile.
    // An update that fails is told once: its action stays disabled and is
    // not updated again.
    const TWeakRef<TCustomActionList> self(this);
    // An action added by a handler is not in this copy and waits for the next pass.
    const std::vector<TWeakRef<TContainedAction>> actions(FActions.begin(), FActions.end());
    for (const TWeakRef<TContainedAction>& ref : actions) {
        if (!self) return;
        TContainedAction* action = ref.Get();
        if (!action || action->FActionList != this ||
            std::find(FFailedUpdates.begin(), FFailedUpdates.end(), action) != FFailedUpdates.end())
            continue;
        try {
            action->Update();
        } catch (...) {
            // With the list gone, the failure is reported without naming it, and no member may be
            // read any more.
            if (!self) {
                HandleGuardedException();
                return;
            }
            if (TContainedAction* failed = ref.Get(); failed && failed->FActionList == this) {
                // Enabling the action by hand does not resume its updates; SetActionList does, as
                // it clears this entry.
                FFailedUpdates.push_back(failed);
                // SetEnabled calls the links, which may throw too; the guard keeps that from
                // hiding the first failure, reported below.
                if (auto* custom = dynamic_cast<TCustomAction*>(failed)) Guarded([&] { custom->SetEnabled(false); });
            }
            HandleGuardedException(this);
        }
    }
}

bool TCustomActionList::FormVisible() const
{
    // The nearest form decides: if it is hidden the answer is false, even when a form further up
    // is visible. A list with no form among its owners gets no idle updates.
    for (const TComponent* owner = Owner(); owner; owner = owner->Owner())
        if (const auto* form = dynamic_cast<const TCustomForm*>(owner)) return form->Visible();
    return false;
}

void TCustomActionList::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    FImages.Notification(component, operation);
}

TActionList::TActionList(TComponent* AOwner) : TCustomActionList(AOwner) {}

TActionList::~TActionList() = default;
