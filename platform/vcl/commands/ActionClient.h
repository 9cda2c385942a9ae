// The side of an action's client (menu item, tool button, button): the link
// that applies each change of the action while the client still shows the
// action's old value of it, and the hand-over of the action's values when
// the client is linked to it.
//
// A client names the properties it takes from its action, and its own
// accessors for each, in a specialization of TActionShows; a property it
// does not name it does not take:
//
//   template <> struct TActionShows<TToolButton> {
//       static constexpr TShows Caption{&TControl::Caption, &TControl::SetCaption};
//       static constexpr TShows Checked{&TToolButton::Down, &TToolButton::SetDown};
//   };
//   void TToolButton::SetAction(TBasicAction* action)
//   {
//       if (JoinAction(*this, FActionLink, action)) ActionChange(action, ComponentState().Contains(csLoading));
//   }
//   void TToolButton::ActionChange(TBasicAction* sender, bool checkDefaults)
//   {
//       TakeFromAction(*this, sender, checkDefaults);
//   }
//
// The names are the action's: Caption, Checked, Enabled, Hint, ImageIndex,
// ShortCut and Visible.
#pragma once

#include "ActnList.h"

#include <memory>

// A client's getter and setter of one property.
template <class Get, class Set> struct TShows {
    Get Read;
    Set Write;
};
template <class Get, class Set> TShows(Get, Set) -> TShows<Get, Set>;

template <class Client> struct TActionShows;

template <class ClientType> class TClientActionLink final : public TActionLink {
    using S = TActionShows<ClientType>;

public:
    explicit TClientActionLink(ClientType& client) : TActionLink(&client), FClient(client) {}

    void SetCaption(const AnsiString& value) override
    {
        if constexpr (requires { S::Caption; }) Follow(S::Caption, &TCustomAction::Caption, value);
    }
    void SetChecked(bool value) override
    {
        if constexpr (requires { S::Checked; }) Follow(S::Checked, &TCustomAction::Checked, value);
    }
    void SetEnabled(bool value) override
    {
        if constexpr (requires { S::Enabled; }) Follow(S::Enabled, &TCustomAction::Enabled, value);
    }
    void SetHint(const AnsiString& value) override
    {
        if constexpr (requires { S::Hint; }) Follow(S::Hint, &TCustomAction::Hint, value);
    }
    void SetImageIndex(int value) override
    {
        if constexpr (requires { S::ImageIndex; }) Follow(S::ImageIndex, &TCustomAction::ImageIndex, value);
    }
    void SetShortCut(TShortCut value) override
    {
        if constexpr (requires { S::ShortCut; }) Follow(S::ShortCut, &TCustomAction::ShortCut, value);
    }
    void SetVisible(bool value) override
    {
        if constexpr (requires { S::Visible; }) Follow(S::Visible, &TCustomAction::Visible, value);
    }

private:
    // The action calls the setters before it keeps the new value: the client
    // follows when it still shows the old one.
    template <class Shows, class ActionGet, class T> void Follow(const Shows& shows, ActionGet actionGet, const T& value)
    {
        if (const TCustomAction* a = CustomAction(); a && (FClient.*shows.Read)() == (a->*actionGet)())
            (FClient.*shows.Write)(value);
    }

    ClientType& FClient;
};

// Links client to action through its link, made on first use; none unlinks
// (the client keeps what it shows). True when the client joined another
// action, whose values it then takes (ActionChange).
template <class Client>
bool JoinAction(Client& client, std::unique_ptr<TClientActionLink<Client>>& link, TBasicAction* action)
{
    if (!action) {
        link.reset();
        return false;
    }
    if (!link) link = std::make_unique<TClientActionLink<Client>>(client);
    if (link->Action() == action) return false;
    link->SetAction(action);
    return true;
}

// The client takes what its action shows; with checkDefaults (the client is
// loading), only what it has no value of its own for: what it still holds
// from its construction.
template <class Client> void TakeFromAction(Client& client, const TBasicAction* action, bool checkDefaults)
{
    using S = TActionShows<Client>;
    const auto* a = dynamic_cast<const TCustomAction*>(action);
    if (!a) return;
    const auto take = [&](const auto& shows, const auto& ownDefault, const auto& value) {
        if (!checkDefaults || (client.*shows.Read)() == ownDefault) (client.*shows.Write)(value);
    };
    if constexpr (requires { S::Caption; }) take(S::Caption, AnsiString(), a->Caption());
    if constexpr (requires { S::Checked; }) take(S::Checked, false, a->Checked());
    if constexpr (requires { S::Enabled; }) take(S::Enabled, true, a->Enabled());
    if constexpr (requires { S::Hint; }) take(S::Hint, AnsiString(), a->Hint());
    if constexpr (requires { S::ImageIndex; }) take(S::ImageIndex, -1, a->ImageIndex());
    if constexpr (requires { S::ShortCut; }) take(S::ShortCut, TShortCut(0), a->ShortCut());
    if constexpr (requires { S::Visible; }) take(S::Visible, true, a->Visible());
}
