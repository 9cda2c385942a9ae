// Update handlers run when the application goes idle, for the actions of
// visible forms, and the linked items and buttons follow at once.
#include "CommandTest.h"
#include "Prompts.h"

#include <gtest/gtest.h>

namespace {

// Enables its action exactly while Allowed holds, as the browser's update
// handlers enable Goto Object while a linked row is selected.
struct TGate : TObject {
    bool Allowed = false;
    int Updates = 0;
    void Update(TObject* sender)
    {
        ++Updates;
        static_cast<TCustomAction*>(sender)->SetEnabled(Allowed);
    }
};

TEST(IdleUpdates, AnUpdateHandlerDecidesWhatItemAndButtonShow)
{
    TGate gate;
    TCommandWindow w;
    w.Integers->OnUpdate = MakeClosure<&TGate::Update>(&gate);
    ASSERT_TRUE(ShowActive(*w.Form));
    RunLoop(20);
    ASSERT_GT(gate.Updates, 0) << "the event loop went idle";
    EXPECT_FALSE(w.IntegersItem->Enabled());
    EXPECT_FALSE(w.IntegersButton->Enabled());
    EXPECT_FALSE(w.IntegersButton->Widget()->isEnabled());

    gate.Allowed = true;
    RunLoop(20);
    EXPECT_TRUE(w.IntegersItem->Enabled());
    EXPECT_TRUE(w.IntegersButton->Widget()->isEnabled());
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(QtAction(filter, w.IntegersItem)->isEnabled());
    gate.Allowed = false;
    RunLoop(20);
    EXPECT_FALSE(QtAction(filter, w.IntegersItem)->isEnabled()) << "an open menu follows too";
    CloseMenus();
}

TEST(IdleUpdates, OnlyTheActionsOfVisibleFormsAreUpdated)
{
    TGate gate;
    TCommandWindow w;
    w.Integers->OnUpdate = MakeClosure<&TGate::Update>(&gate);
    RunLoop(20);
    EXPECT_EQ(gate.Updates, 0) << "the form is hidden";
    ASSERT_TRUE(ShowActive(*w.Form));
    RunLoop(20);
    EXPECT_GT(gate.Updates, 0);
    w.Form->Hide();
    const int shown = gate.Updates;
    RunLoop(20);
    EXPECT_EQ(gate.Updates, shown);
}

// Its handler fails on every call.
struct TFailingUpdate : TObject {
    int Updates = 0;
    void Update(TObject*)
    {
        ++Updates;
        throw Exception("The update cannot tell");
    }
};

// Shown once, not once per idle pass; the action stays disabled and the
// actions after it are updated still.
TEST(IdleUpdates, AFailingUpdateHandlerIsShownOnce)
{
    TPromptRecorder prompts;
    TFailingUpdate failing;
    TGate gate;
    gate.Allowed = true;
    TCommandWindow w;
    w.Integers->OnUpdate = MakeClosure<&TFailingUpdate::Update>(&failing);
    w.Objects->OnUpdate = MakeClosure<&TGate::Update>(&gate);
    ASSERT_TRUE(ShowActive(*w.Form));
    for (int i = 0; i < 5; ++i) Application->DoIdle();
    RunLoop(20);
    EXPECT_EQ(failing.Updates, 1);
    ASSERT_EQ(prompts.Requests.size(), 1u);
    EXPECT_EQ(prompts.Requests[0].Text, "The update cannot tell");
    EXPECT_FALSE(w.Integers->Enabled());
    EXPECT_FALSE(w.IntegersItem->Enabled());
    EXPECT_GE(gate.Updates, 5);
}

} // namespace
