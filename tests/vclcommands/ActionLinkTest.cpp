// How menu items, tool buttons and buttons follow their actions, and what
// choosing a linked client runs.
#include "CommandTest.h"

#include <gtest/gtest.h>

namespace {

// An action with one menu item and one tool button linked to it. Members are built in the order
// they are declared, so each initializer may use those above it. Calls comes first and is
// therefore destroyed last, after the form and the action whose handler points to it.
struct TLinked {
    TCalls Calls;
    TForm Form{nullptr};
    TActionList* List = new TActionList(&Form);
    // The hint has two parts divided by a bar; a tool tip shows the part before it.
    TAction* Action = NewAction(&Form, List, "Controls", "View Controls|View Controls", Ctrl('L'), 19);
    TPopupMenu* Menu = new TPopupMenu(&Form);
    TMenuItem* Item = NewItem(&Form, Menu->Items(), Action);
    TToolBar* Bar = new TToolBar(&Form);
    TToolButton* Button = NewButton(&Form, Bar, Action);

    TLinked()
    {
        Bar->SetParent(&Form);
        Action->OnExecute = MakeClosure<&TCalls::Execute>(&Calls);
    }
};

TEST(ActionLinks, ClientsShowTheActionAndFollowEveryChange)
{
    TLinked t;
    EXPECT_EQ(t.Item->Caption(), "Controls");
    EXPECT_EQ(t.Item->Hint(), "View Controls|View Controls");
    EXPECT_EQ(t.Item->ShortCut(), Ctrl('L'));
    EXPECT_EQ(t.Item->ImageIndex(), 19);
    EXPECT_EQ(t.Button->Hint(), "View Controls|View Controls");
    EXPECT_EQ(t.Button->ImageIndex(), 19);

    // Each new value differs from the one the action was made with, so a client that missed a
    // change fails here.
    t.Action->SetCaption("Objects");
    t.Action->SetHint("View Objects|View Objects");
    t.Action->SetShortCut(Ctrl('O'));
    t.Action->SetImageIndex(18);
    t.Action->SetChecked(true);
    t.Action->SetEnabled(false);
    EXPECT_EQ(t.Item->Caption(), "Objects");
    EXPECT_EQ(t.Item->Hint(), "View Objects|View Objects");
    EXPECT_EQ(t.Item->ShortCut(), Ctrl('O'));
    EXPECT_EQ(t.Item->ImageIndex(), 18);
    EXPECT_TRUE(t.Item->Checked());
    EXPECT_FALSE(t.Item->Enabled());
    EXPECT_EQ(t.Button->Hint(), "View Objects|View Objects");
    EXPECT_EQ(t.Button->ImageIndex(), 18);
    EXPECT_TRUE(t.Button->Down()) << "a checked action shows its buttons pressed";
    EXPECT_FALSE(t.Button->Enabled());

    t.Action->SetVisible(false);
    EXPECT_FALSE(t.Item->Visible());
    EXPECT_FALSE(t.Button->Visible());
}

TEST(ActionLinks, AClientsOwnValueStaysUntilItAgreesAgain)
{
    TLinked t;
    // The item's hint now differs from the action's, which makes it the item's own: later hint
    // changes pass it by.
    t.Item->SetHint("Controls");  // the browser's "Controls" item does this
    t.Action->SetHint("View Controls|Show the controls");
    EXPECT_EQ(t.Item->Hint(), "Controls");
    EXPECT_EQ(t.Button->Hint(), "View Controls|Show the controls") << "the button still follows";
    t.Action->SetCaption("Visual controls");
    EXPECT_EQ(t.Item->Caption(), "Visual controls") << "only the hint is the item's own";

    // The button is down while the action is unchecked, so the two disagree. Checking the action
    // makes both true, which restores the link, and the next change to false then reaches the
    // button.
    t.Button->SetDown(true);
    t.Action->SetChecked(true);  // agrees with the button again
    t.Action->SetChecked(false);
    EXPECT_FALSE(t.Button->Down());
}

// A description sets an item's properties before it resolves the item's
// Action: what the item was given stays, the rest comes from the action.
TEST(ActionLinks, WhileLoadingAClientKeepsWhatItWasGiven)
{
    TLinked t;
    auto* item = new TMenuItem(&t.Form);
    item->SetLoading(true);
    item->SetHint("Controls");
    // The hint was given before the action, so it is kept; caption and shortcut still had their
    // defaults and are filled in.
    item->SetAction(t.Action);
    item->SetLoading(false);
    EXPECT_EQ(item->Hint(), "Controls");
    EXPECT_EQ(item->Caption(), "Controls");
    EXPECT_EQ(item->ShortCut(), Ctrl('L'));

    auto* other = new TMenuItem(&t.Form);
    other->SetHint("Controls");
    // The same steps without the loading state: linking replaces the hint that was set before.
    other->SetAction(t.Action);  // not loading: the action's values win
    EXPECT_EQ(other->Hint(), "View Controls|View Controls");
}

// The properties every kind of client takes from its action, read and set
// through the client's own accessors.
struct TClientKind {
    const char* Name;
    TComponent* (*Make)(TLinked&);
    AnsiString (*Caption)(TComponent*);
    AnsiString (*Hint)(TComponent*);
    void (*SetHint)(TComponent*, const AnsiString&);
    bool (*Enabled)(TComponent*);
    bool (*Visible)(TComponent*);
    void (*SetAction)(TComponent*, TBasicAction*);
};

// The cast is unchecked, so the class given to Kind must be the one its make function creates.
template <class C> C* As(TComponent* c) { return static_cast<C*>(c); }

// Builds the table row for C. The lambdas capture nothing, so they convert to function pointers,
// and their order must match the fields of TClientKind.
template <class C> constexpr TClientKind Kind(const char* name, TComponent* (*make)(TLinked&))
{
    return {name,
            make,
            [](TComponent* c) -> AnsiString { return As<C>(c)->Caption(); },
            [](TComponent* c) -> AnsiString { return As<C>(c)->Hint(); },
            [](TComponent* c, const AnsiString& h) { As<C>(c)->SetHint(h); },
            [](TComponent* c) { return As<C>(c)->Enabled(); },
            [](TComponent* c) { return As<C>(c)->Visible(); },
            [](TComponent* c, TBasicAction* a) { As<C>(c)->SetAction(a); }};
}

class EveryClient : public testing::TestWithParam<TClientKind> {};

TEST_P(EveryClient, FollowsItsActionKeepsItsOwnValuesAndWhatALoadGaveIt)
{
    const TClientKind& k = GetParam();
    TLinked t;
    TComponent* client = k.Make(t);
    // The client is made without an action, so what it shows afterwards came through this link.
    k.SetAction(client, t.Action);
    EXPECT_EQ(k.Caption(client), "Controls");
    EXPECT_EQ(k.Hint(client), "View Controls|View Controls");

    t.Action->SetCaption("Visual controls");
    t.Action->SetEnabled(false);
    t.Action->SetVisible(false);
    EXPECT_EQ(k.Caption(client), "Visual controls");
    EXPECT_FALSE(k.Enabled(client));
    EXPECT_FALSE(k.Visible(client));

    // "Own" differs from the action's hint at this moment, so the change to "Changed" does not
    // reach the client.
    k.SetHint(client, "Own");
    t.Action->SetHint("Changed");
    EXPECT_EQ(k.Hint(client), "Own") << "an own value stays";

    // By now the action is captioned "Visual controls", disabled, hidden and hinted "Changed". The
    // second client is linked to that state, not to the one the action started with.
    TComponent* loaded = k.Make(t);
    loaded->SetLoading(true);
    k.SetHint(loaded, "Given");
    k.SetAction(loaded, t.Action);
    loaded->SetLoading(false);
    EXPECT_EQ(k.Hint(loaded), "Given");
    EXPECT_EQ(k.Caption(loaded), "Visual controls") << "what the load did not give comes from the action";
    EXPECT_FALSE(k.Enabled(loaded)) << "the client was enabled as it is made: no value of its own";

    // Unlinking resets nothing: the client keeps the last caption it took and no longer hears of
    // changes.
    k.SetAction(client, nullptr);
    t.Action->SetCaption("Unlinked");
    EXPECT_EQ(k.Caption(client), "Visual controls") << "an unlinked client keeps what it shows";
}

INSTANTIATE_TEST_SUITE_P(ActionLinks, EveryClient,
                         testing::Values(Kind<TMenuItem>("menu_item",
                                                         [](TLinked& t) -> TComponent* {
                                                             // The empty caption leaves the item nothing of its
                                                             // own, so the action's caption shows.
                                                             return NewItem(&t.Form, t.Menu->Items(), "");
                                                         }),
                                         Kind<TToolButton>("tool_button",
                                                           [](TLinked& t) -> TComponent* {
                                                               return NewButton(&t.Form, t.Bar, nullptr);
                                                           }),
                                         Kind<TButton>("button",
                                                       [](TLinked& t) -> TComponent* {
                                                           auto* button = new TButton(&t.Form);
                                                           button->SetParent(&t.Form);
                                                           return button;
                                                       })),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ActionLinks, ChoosingALinkedClientRunsTheActionWithItselfAsSender)
{
    TLinked t;
    // The handler's sender is the action for both clients, so ActionComponent is the only way to
    // tell who asked. It has to be noted during the call, because it is null again once the action
    // has run.
    t.Item->Click();
    t.Button->Click();
    ASSERT_EQ(t.Calls.Senders.size(), 2u);
    EXPECT_EQ(t.Calls.Senders[0], t.Action);
    EXPECT_EQ(t.Calls.Senders[1], t.Action);
    EXPECT_EQ(t.Calls.ActionComponents[0], t.Item) << "the action knows which client asked";
    EXPECT_EQ(t.Calls.ActionComponents[1], t.Button);
    EXPECT_EQ(t.Action->ActionComponent(), nullptr) << "only while it runs";
}

TEST(ActionLinks, NothingRunsForADisabledActionOrClient)
{
    TLinked t;
    t.Action->SetEnabled(false);
    // Both ways in are tried: through the clients, which were disabled along with the action, and
    // by calling Execute directly, which reports false.
    t.Item->Click();
    t.Button->Click();
    EXPECT_FALSE(t.Action->Execute());
    EXPECT_TRUE(t.Calls.Senders.empty());

    // An update handler runs before the action decides.
    struct TEnabler : TObject {
        // The sender of an update is the action itself, so the handler can enable it.
        void Update(TObject* sender) { static_cast<TCustomAction*>(sender)->SetEnabled(true); }
    } enabler;
    t.Action->OnUpdate = MakeClosure<&TEnabler::Update>(&enabler);
    // The action starts out disabled. Execute runs the update handler first, finds the action
    // enabled and then calls OnExecute once.
    EXPECT_TRUE(t.Action->Execute());
    EXPECT_EQ(t.Calls.Senders.size(), 1u);
}

TEST(ActionLinks, AnItemsOwnClickHandlerTakesThePlaceOfTheAction)
{
    TLinked t;
    TCalls own;
    // With a handler of its own the item passes itself as sender, and the action's OnExecute is
    // not called at all.
    t.Item->OnClick = MakeClosure<&TCalls::Execute>(&own);
    t.Item->Click();
    EXPECT_EQ(own.Senders, std::vector<TObject*>{t.Item});
    EXPECT_TRUE(t.Calls.Senders.empty());
}

TEST(ActionLinks, AFreedActionLeavesItsClientsAsTheyWere)
{
    TLinked t;
    t.Action->SetChecked(true);
    // Deleting the action takes it out of its list and clears the Action pointer of each client,
    // so none is left dangling. The values they took from it stay, such as the caption and the
    // pressed state.
    delete t.Action;
    EXPECT_EQ(t.Item->Action(), nullptr);
    EXPECT_EQ(t.Button->Action(), nullptr);
    EXPECT_EQ(t.Item->Caption(), "Controls");
    EXPECT_TRUE(t.Button->Down());
    t.Item->Click();  // nothing left to run
    t.Button->Click();
    EXPECT_TRUE(t.Calls.Senders.empty());
    EXPECT_EQ(t.List->ActionCount(), 0);
}

TEST(ActionLists, ActionsNestInTheirListInOrder)
{
    TForm form(nullptr);
    // The list is a local owned by the form. Declared after the form, it is destroyed first.
    TActionList list(&form);
    auto* first = new TAction(&form);
    // The form owns the action, while this call puts it into the list; the order of these calls
    // gives the index.
    first->SetParentComponent(&list);
    auto* second = new TAction(&form);
    second->SetParentComponent(&list);
    first->SetCategory("Properties");
    ASSERT_EQ(list.ActionCount(), 2);
    EXPECT_EQ(list.Actions(0), first);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(first->GetParentComponent(), &list);
    EXPECT_EQ(first->Category(), "Properties");
    // Two actions make 0 and 1 the valid indexes, so 2 is the first one out of range.
    EXPECT_THROW(list.Actions(2), EListError);
    // Freeing the first action closes the gap: the second moves from index 1 to 0.
    delete first;
    EXPECT_EQ(list.Actions(0), second);
}

} // namespace
