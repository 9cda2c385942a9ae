// Actions: commands with a caption, hint, picture, shortcut, check mark and
// enabled state, shared by the menu items and tool buttons linked to them.
//
//   TAction* action = new TAction(form);
//   action->SetActionList(list);
//   action->SetCaption("Integers");
//   action->OnExecute = MakeClosure<&TForm1::IntegerActionExecute>(form);
//   item->SetAction(action);            // the item shows the action from now on
//   action->SetChecked(true);           // ... and its check mark follows at once
//
// A client (menu item, tool button) talks to its action through a
// TActionLink of its own. A property of the client follows the action while
// the client shows the action's value: setting the client's property to
// something else (an item's own Hint, say) keeps it until the two agree again.
// When a description assigns the action (the client is loading), the client
// keeps every property it was given a value of its own for.
//
// Idle updates: every action list of a visible form runs its actions' OnUpdate
// each time the application goes idle.
//
// A handler may free its action, the action list, the client that asked for
// the execution, or anything that holds them: nothing freed is read after
// the handler returns, and ActionComponent is none once its client went.
#pragma once

#include "Component.h"
#include "ImageListLink.h"
#include "NotifyEvent.h"
#include "ObjectLife.h"
#include "ShortCuts.h"

#include <vector>

class TActionLink;
template <class Client> class TClientActionLink;
class TCustomActionList;
class TCustomImageList;

class TBasicAction : public TComponent {
    DECLARE_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* AOwner);
    // Tells every linked client that the action is gone.
    ~TBasicAction() override;

    // Runs OnExecute with the action as sender; false when there is none.
    virtual bool Execute();
    // Execute for a caller that has just run Update (the shortcut dispatch
    // updates to learn whether its key is used): an action that updates
    // before it executes does not update again. A descendant that overrides
    // Execute overrides this as well.
    virtual bool ExecuteUpdated() { return Execute(); }
    // Runs OnUpdate with the action as sender; false when there is none.
    virtual bool Update();

    // The client that asked for the execution running now (a menu item, a
    // tool button), or none; none as well from the moment that client ends.
    TComponent* ActionComponent() const { return FActionComponent.Get(); }
    void SetActionComponent(TComponent* component) { FActionComponent.Reset(component); }

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

protected:
    // The links of the clients, copied so that a client may leave meanwhile.
    std::vector<TActionLink*> Links() const { return FLinks; }

private:
    friend class TActionLink;
    std::vector<TActionLink*> FLinks;
    TWeakRef<TComponent> FActionComponent;
};

// An action that lives in an action list.
class TContainedAction : public TBasicAction {
    DECLARE_CLASS(TContainedAction, TBasicAction)
public:
    explicit TContainedAction(TComponent* AOwner);
    ~TContainedAction() override;

    TCustomActionList* ActionList() const { return FActionList; }
    // Moves the action to the end of list (none takes it out).
    void SetActionList(TCustomActionList* list);
    // The position in the action list; -1 outside one.
    int Index() const;

    const AnsiString& Category() const { return FCategory; }
    void SetCategory(const AnsiString& category) { FCategory = category; }

    // A description nests actions in their list.
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

private:
    friend class TCustomActionList;
    TCustomActionList* FActionList = nullptr;
    AnsiString FCategory;
};

class TCustomAction : public TContainedAction {
    DECLARE_CLASS(TCustomAction, TContainedAction)
public:
    explicit TCustomAction(TComponent* AOwner);
    ~TCustomAction() override;

    // Runs OnUpdate first, then OnExecute if the action is enabled; false
    // when nothing was executed.
    bool Execute() override;
    // OnExecute if the action is enabled, without the update.
    bool ExecuteUpdated() override;

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    // "short|long": the tooltip and the status bar's text.
    const AnsiString& Hint() const { return FHint; }
    void SetHint(const AnsiString& hint);
    // A picture of the clients' image lists; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortCut);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);

private:
    AnsiString FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    AnsiString FHint;
    int FImageIndex = -1;
    TShortCut FShortCut = TShortCut(0);
    bool FVisible = true;
};

// The action a description names: TCustomAction with its properties published.
class TAction : public TCustomAction {
    DECLARE_CLASS(TAction, TCustomAction)
public:
    explicit TAction(TComponent* AOwner);
    ~TAction() override;
};

// The tie between one client and its action. The client makes a descendant
// that applies each change of the action to itself; the action calls the
// setters before it keeps the new value, so that the descendant can ask
// whether the client still shows the old one.
class TActionLink {
public:
    explicit TActionLink(TComponent* client) : FClient(client) {}
    virtual ~TActionLink();
    TActionLink(const TActionLink&) = delete;
    TActionLink& operator=(const TActionLink&) = delete;

    TComponent* Client() const { return FClient; }
    TBasicAction* Action() const { return FAction; }
    // The action as a TCustomAction, or none.
    TCustomAction* CustomAction() const;
    // Leaves the action linked so far and joins action (none: just leaves).
    void SetAction(TBasicAction* action);

    // Runs the action for the client, which is its ActionComponent meanwhile;
    // false when nothing ran. The handler may free the client, and with it
    // this link. updated: the caller has just run Update (ExecuteUpdated).
    bool Execute(bool updated = false);
    // Runs the action's OnUpdate; false when there is none.
    bool Update();

    virtual void SetCaption(const AnsiString&) {}
    virtual void SetChecked(bool) {}
    virtual void SetEnabled(bool) {}
    virtual void SetHint(const AnsiString&) {}
    virtual void SetImageIndex(int) {}
    virtual void SetShortCut(TShortCut) {}
    virtual void SetVisible(bool) {}

private:
    friend class TBasicAction;
    TComponent* FClient;
    TBasicAction* FAction = nullptr;
};

class TCustomActionList : public TComponent {
    DECLARE_CLASS(TCustomActionList, TComponent)
public:
    // Joins the application's idle work.
    explicit TCustomActionList(TComponent* AOwner);
    ~TCustomActionList() override;

    int ActionCount() const { return int(FActions.size()); }
    // Raises EListError when index is out of range.
    TContainedAction* Actions(int index) const;
    int IndexOf(const TContainedAction* action) const;

    TCustomImageList* Images() const { return FImages.Images(); }
    void SetImages(TCustomImageList* images);

    // Runs every action's OnUpdate, in list order. A handler that throws is
    // shown once, through the application's guard; its action stays
    // disabled and is left out of the updates from then on (the next idle
    // pass would show the failure again, and every pass after it).
    void UpdateActions();
    // The form the list belongs to (its nearest owner that is a form): its
    // actions are updated at idle time while that form is visible.
    bool FormVisible() const;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TContainedAction;
    std::vector<TContainedAction*> FActions;
    std::vector<const TContainedAction*> FFailedUpdates;  // of FActions
    // The actions' pictures; the list itself draws none.
    TImageListLink FImages{*this, [] {}};
};

class TActionList : public TCustomActionList {
    DECLARE_CLASS(TActionList, TCustomActionList)
public:
    explicit TActionList(TComponent* AOwner);
    ~TActionList() override;
};
