// Ownership, names and free notification of components.
#include "Classes.h"
#include "ClassBuilder.h"
#include "ObjectLife.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests build small trees of components and log what happens to them: destructors append a
// label to one list, Notification overrides append a note to another. Whole logs are compared, so
// order and repetition count as much as content. The components hold the logs by reference or
// pointer, so each test declares its logs before the components that write to them. The last tests
// cover a published field that is cleared when its component goes, and a chain of owners too deep
// to free by recursion.
struct TNote {
    std::string Receiver;
    std::string Component;
    TOperation Operation;
    friend bool operator==(const TNote&, const TNote&) = default;
};

// Logs its destruction and every notification it receives.
class TLogged : public TComponent {
public:
    // Without a notes list the component logs only its destruction.
    TLogged(TComponent* owner, std::string name, std::vector<std::string>& freed, std::vector<TNote>* notes = nullptr)
        : TComponent(owner), FLabel(std::move(name)), FFreed(freed), FNotes(notes)
    {
        // Runs after the base constructor has joined the owner, so news of the insertion goes out
        // while the component still has no name.
        SetName(FLabel);
    }
    // This body runs before the base destructor frees the owned components, so an owner's label
    // comes ahead of theirs.
    ~TLogged() override { FFreed.push_back(FLabel); }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // The name is read during the call, so a component being removed must still have its name
        // at that moment.
        if (FNotes) FNotes->push_back({FLabel, component->Name(), operation});
    }

private:
    std::string FLabel;
    std::vector<std::string>& FFreed;
    std::vector<TNote>* FNotes;
};

TEST(Ownership, OwnerFreesItsComponentsLastFirstAndEachFreesItsOwn)
{
    std::vector<std::string> freed;
    auto* owner = new TLogged(nullptr, "Owner", freed);
    auto* a = new TLogged(owner, "A", freed);
    new TLogged(a, "A1", freed);
    new TLogged(owner, "B", freed);
    new TLogged(owner, "C", freed);
    // A1 belongs to A, so the owner counts three and not four.
    ASSERT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(a->ComponentIndex(), 0);
    delete owner;
    // C, B and A go in reverse order of insertion; A1 follows A directly, because A frees it while
    // being freed itself.
    EXPECT_EQ(freed, (std::vector<std::string>{"Owner", "C", "B", "A", "A1"}));
}

TEST(Ownership, AComponentFreedAloneLeavesItsOwner)
{
    std::vector<std::string> freed;
    TComponent owner(nullptr);
    auto* a = new TLogged(&owner, "A", freed);
    auto* b = new TLogged(&owner, "B", freed);
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.GetComponent(0), b);
    // B moved down from index 1 to 0 when A left.
    EXPECT_EQ(b->ComponentIndex(), 0);
    // An index equal to the count is already out of range.
    EXPECT_THROW(owner.GetComponent(1), EListError);
}

TEST(Ownership, NamesAreUniqueAmongAnOwnersComponentsIgnoringCase)
{
    TComponent owner(nullptr);
    TComponent other(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Button1");
    EXPECT_THROW(b->SetName("Button1"), EComponentError);
    EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);
    // A refused name leaves the previous one, here the empty one, in place.
    EXPECT_EQ(b->Name(), "");
    a->SetName("button1");  // its own name in another case
    EXPECT_EQ(a->Name(), "button1");
    // In turn: a leading digit, a space, a hyphen and a letter outside ASCII.
    for (const char* bad : {"1abc", "a b", "a-b", "é"}) EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
    // Empty names may repeat.
    auto* c = new TComponent(&owner);
    EXPECT_EQ(c->Name(), "");
    // Moving a component to an owner that has its name fails and leaves it where it was.
    auto* d = new TComponent(&other);
    d->SetName("Button1");
    EXPECT_THROW(owner.InsertComponent(d), EComponentError);
    EXPECT_EQ(d->Owner(), &other);
    // Names of different owners do not clash.
    b->SetName("Label1");
    auto* e = new TComponent(&other);
    e->SetName("Label1");
    EXPECT_EQ(owner.FindComponent("Label1"), b);
}

TEST(Ownership, FindComponentLooksAmongTheOwnersOwnComponentsOnly)
{
    TComponent owner(nullptr);
    auto* panel = new TComponent(&owner);
    panel->SetName("Panel1");
    (new TComponent(panel))->SetName("Inner1");
    EXPECT_EQ(owner.FindComponent("PANEL1"), panel);
    // Inner1 belongs to the panel, and the search does not go down into it.
    EXPECT_EQ(owner.FindComponent("Inner1"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    EXPECT_NE(panel->FindComponent("inner1"), nullptr);
}

TEST(FreeNotification, AnOutsideSubscriberHearsOfAComponentItsOwnerFrees)
{
    std::vector<std::string> freed;
    std::vector<TNote> notes;
    // The watcher has no owner in common with the watched component, so the link is its only
    // source of news.
    TLogged watcher(nullptr, "Watcher", freed, &notes);
    auto* owner = new TComponent(nullptr);
    auto* watched = new TLogged(owner, "Watched", freed);
    watcher.FreeNotification(watched);
    delete owner;
    EXPECT_EQ(notes, (std::vector<TNote>{{"Watcher", "Watched", opRemove}}));
}

TEST(FreeNotification, NoticeGoesBothWaysAndStopsWhenRemoved)
{
    std::vector<std::string> freed;
    std::vector<TNote> notes;
    auto* first = new TLogged(nullptr, "First", freed, &notes);
    auto* second = new TLogged(nullptr, "Second", freed, &notes);
    auto* third = new TLogged(nullptr, "Third", freed, &notes);
    first->FreeNotification(second);
    first->FreeNotification(third);
    // Taken back by the side that made it, the link ends for both.
    first->RemoveFreeNotification(third);
    delete third;  // nobody asked any more
    EXPECT_TRUE(notes.empty());
    delete first;  // the link is mutual: second hears of first
    EXPECT_EQ(notes, (std::vector<TNote>{{"Second", "First", opRemove}}));
    notes.clear();
    delete second;  // and first, gone, is not told of second
    EXPECT_TRUE(notes.empty());
}

TEST(FreeNotification, OwnerAndSiblingsHearOfInsertAndRemove)
{
    std::vector<std::string> freed;
    std::vector<TNote> notes;
    TLogged owner(nullptr, "Owner", freed, &notes);
    auto* sibling = new TLogged(&owner, "Sibling", freed, &notes);
    auto* moved = new TComponent(nullptr);
    moved->SetName("Moved");
    // Drops any notes from building the tree, so the log starts with the insertion.
    notes.clear();
    owner.InsertComponent(moved);
    owner.RemoveComponent(moved);
    // For each event the owner hears first, then the sibling; the plain component that moves logs
    // nothing.
    EXPECT_EQ(notes, (std::vector<TNote>{{"Owner", "Moved", opInsert},
                                        {"Sibling", "Moved", opInsert},
                                        {"Owner", "Moved", opRemove},
                                        {"Sibling", "Moved", opRemove}}));
    EXPECT_EQ(moved->Owner(), nullptr);
    EXPECT_EQ(sibling->Owner(), &owner);
    // Once removed it has no owner to free it.
    delete moved;
}

// Frees the victim when it hears that the trigger was inserted.
class TFreeing : public TComponent {
public:
    using TComponent::TComponent;
    TComponent* Trigger = nullptr;
    TComponent* Victim = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // Victim is set to null before the delete, because the removal sends news round through
        // this same method while the insertion is still being told. A later insertion of the
        // trigger would then delete nothing.
        if (operation == opInsert && component == Trigger) delete std::exchange(Victim, nullptr);
    }
};

TEST(FreeNotification, ASiblingFreedWhileTheNewsGoesRoundHearsNoMore)
{
    std::vector<std::string> freed;
    std::vector<TNote> notes;
    TLogged owner(nullptr, "Owner", freed, &notes);
    // Created first, so that it hears of X before A, B and C do.
    auto* freeing = new TFreeing(&owner);
    new TLogged(&owner, "A", freed, &notes);
    freeing->Victim = new TLogged(&owner, "B", freed, &notes);
    new TLogged(&owner, "C", freed, &notes);
    auto* inserted = new TComponent(nullptr);
    inserted->SetName("X");
    // Set only after the tree is built, so that none of the earlier insertions frees the victim.
    freeing->Trigger = inserted;
    notes.clear();
    owner.InsertComponent(inserted);
    EXPECT_EQ(freed, std::vector<std::string>{"B"});
    // The owner hears of X, then the freeing component deletes B. B's removal goes to the owner, A
    // and C inside that call; the outer round then resumes with A and C and skips B.
    EXPECT_EQ(notes, (std::vector<TNote>{{"Owner", "X", opInsert},
                                        {"Owner", "B", opRemove},
                                        {"A", "B", opRemove},
                                        {"C", "B", opRemove},
                                        {"A", "X", opInsert},
                                        {"C", "X", opInsert}}));
    // The freeing component, A, C and X remain.
    EXPECT_EQ(owner.ComponentCount(), 4);
}

class TFieldOwner : public TComponent {
    DECLARE_CLASS(TFieldOwner, TComponent)
public:
    using TComponent::TComponent;
    TComponent* Part1 = nullptr;
};

// The field is published under the name the component gets in the test.
IMPLEMENT_CLASS(TFieldOwner, ComponentTest) { p.Field("Part1", &TFieldOwner::Part1); }

TEST(Ownership, APublishedFieldNamingAComponentThatGoesIsCleared)
{
    TFieldOwner owner(nullptr);
    auto* part = new TComponent(&owner);
    part->SetName("Part1");
    // Assigned by hand, so the field surely points at the part before the delete.
    owner.Part1 = part;
    delete part;
    EXPECT_EQ(owner.Part1, nullptr);
}

// Counts the living components of its kind; each owns the next one down.
class TLink : public TComponent {
public:
    explicit TLink(TComponent* owner, int& alive) : TComponent(owner), FAlive(alive) { ++FAlive; }
    ~TLink() override
    {
        // Torn down from the top, each still finds its owner gone or whole.
        if (Owner()) {
            // If the owner is still there, it must still list this link, the only component it
            // owns.
            EXPECT_EQ(Owner()->GetComponentCount(), 1);
        }
        --FAlive;
    }

private:
    int& FAlive;
};

TEST(Ownership, AChainAMillionDeepIsFreedFromItsTopWithoutExhaustingTheStack)
{
    int alive = 0;
    auto* top = new TLink(nullptr, alive);
    TComponent* bottom = top;
    // Starts at 1 because the top already counts as the first link.
    for (int i = 1; i < 1'000'000; ++i) bottom = new TLink(bottom, alive);
    ASSERT_EQ(alive, 1'000'000);
    // The plain pointer dangles after the delete; the weak reference can still be asked whether
    // the deepest link is gone.
    TWeakRef<TComponent> last(bottom);
    // One nested destructor call per level would need a million sets of stack frames, so the owned
    // components must be freed without such recursion.
    delete top;
    // Everything it owned is gone once delete returns.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(last.Get(), nullptr);
}

} // namespace
