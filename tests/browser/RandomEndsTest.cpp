// The browser over random graphs of components and the objects they own and
// hold, while random objects end: directly, by their holder's replacing
// them, and from inside property readers during rebuilds and fills, readers
// that may then wait in an event loop while the user clicks, refreshes,
// toggles, jumps and paints, and readers that give a new object each time. After
// every step no node, row, Go back or pane is left to anything that ended,
// and the tree paints; the sanitizer build reports any read of a freed
// object on the way. The seeds are fixed, so a failure names a run that
// fails again.
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "ItemColors.h"
#include "ObjectLife.h"

#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace browser_test;

class TRandomThing : public TPersistent {
    DECLARE_CLASS(TRandomThing, TPersistent)
public:
    TPersistent* Next() const { return FNext.Get(); }
    TComponent* Bag() const { return FBag.Get(); }
    TWeakRef<TPersistent> FNext;
    TWeakRef<TComponent> FBag;
};

IMPLEMENT_CLASS(TRandomThing, RandomEndsTest)
{
    p.Property("Next", &TRandomThing::Next);
    p.Property("Bag", &TRandomThing::Bag);
}

// Owns a Thing; holds a component and any object; its Trap runs the hook
// armed for the next read of any Trap.
class TRandomBag : public TComponent {
    DECLARE_CLASS(TRandomBag, TComponent)
public:
    explicit TRandomBag(TComponent* owner) : TComponent(owner) {}
    ~TRandomBag() override { FThing.reset(); }

    TRandomThing* Thing() const { return FThing.get(); }
    void SetThing(TRandomThing* thing) { FThing.reset(thing); }
    TComponent* Ref() const { return FRef.Get(); }
    TPersistent* Other() const { return FOther.Get(); }
    TObject* Trap() const
    {
        if (Armed) std::exchange(Armed, nullptr)();
        return nullptr;
    }
    // A new thing at each read; the one given before goes.
    TObject* Fresh() const
    {
        FFresh = std::make_unique<TRandomThing>();
        if (Made) Made(FFresh.get());
        return FFresh.get();
    }

    TWeakRef<TComponent> FRef;
    TWeakRef<TPersistent> FOther;
    static inline std::function<void()> Armed;
    static inline std::function<void(TObject*)> Made;

private:
    std::unique_ptr<TRandomThing> FThing = std::make_unique<TRandomThing>();
    mutable std::unique_ptr<TRandomThing> FFresh;
};

IMPLEMENT_CLASS(TRandomBag, RandomEndsTest)
{
    p.Property("Thing", &TRandomBag::Thing, &TRandomBag::SetThing);
    p.Property("Ref", &TRandomBag::Ref);
    p.Property("Other", &TRandomBag::Other);
    p.Property("Trap", &TRandomBag::Trap);
    p.Property("Fresh", &TRandomBag::Fresh);
}

class RandomEnds : public TBrowserTest, public testing::WithParamInterface<int> {
protected:
    std::mt19937 Rng{std::uint32_t(GetParam())};
    TRandomBag* Root = nullptr;
    std::vector<TWeakRef<TRandomBag>> Bags;
    std::vector<TWeakRef<TObject>> Everything;  // bags and their things, as made

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
    template <class T> T* Live(const std::vector<TWeakRef<T>>& from)
    {
        std::vector<T*> live;
        for (const auto& ref : from)
            if (ref) live.push_back(ref.Get());
        return live.empty() ? nullptr : live[std::size_t(Below(int(live.size())))];
    }

    void SetUp() override
    {
        Root = new TRandomBag(nullptr);
        Root->SetName("Root");
        Bags.emplace_back(Root);
        for (int i = 1; i < 40; ++i) {
            auto* bag = new TRandomBag(Live(Bags));
            if (Below(4)) bag->SetName("B" + std::to_string(i));
            Bags.emplace_back(bag);
        }
        for (const auto& ref : Bags) Link(ref.Get());
        View->ViewNonamesAction->SetChecked(Below(2));
        TRandomBag::Made = [this](TObject* made) { Everything.emplace_back(made); };
    }
    void TearDown() override
    {
        TRandomBag::Armed = nullptr;
        TRandomBag::Made = nullptr;
        TBrowserTest::TearDown();
        delete Bags.front().Get();
    }
    void Link(TRandomBag* bag)
    {
        Everything.emplace_back(bag);
        Everything.emplace_back(bag->Thing());
        bag->FRef.Reset(Live(Bags));
        TRandomBag* other = Live(Bags);
        if (Below(2)) bag->FOther.Reset(other->Thing());
        bag->Thing()->FBag.Reset(Live(Bags));
        bag->Thing()->FNext.Reset(Live(Bags)->Thing());
    }

    // Frees a random object: a bag (not the root) or a bag's thing.
    void EndSomething()
    {
        TRandomBag* bag = Live(Bags);
        if (!bag) return;
        if (Below(2)) {
            auto* thing = new TRandomThing;
            bag->SetThing(thing);
            Everything.emplace_back(thing);
            thing->FNext.Reset(Live(Bags)->Thing());
        } else if (bag != Root) {
            delete bag;
        }
    }

    // What a reader does when armed: ends something, and half the time then
    // waits in an event loop while the user acts.
    void InReader()
    {
        EndSomething();
        if (Below(2)) return;
        QCoreApplication::processEvents();
        Input(Below(6));
        QCoreApplication::processEvents();
    }

    // The user's input, also while a reader waits.
    void Input(int what)
    {
        switch (what) {
        case 0: View->TreeView1->SetFocus(); View->RefreshAction->Execute(); break;
        case 1:
            if (Nodes().Count() > 0) Nodes().GetNodeFromIndex(Below(Nodes().Count()))->SetSelected(true);
            break;
        case 2: {
            TAction* toggles[] = {View->ViewClassesAction, View->ViewComponentsAction, View->ViewControlsAction,
                                  View->ViewNonamesAction, View->ClassAction};
            toggles[Below(5)]->Execute();
            break;
        }
        case 3:
            if (View->ListView1->Items()->Count() > 0) {
                View->ListView1->Items()->Item(Below(View->ListView1->Items()->Count()))->SetSelected(true);
                Idle();
                View->GotoSourceAction->Execute();
            }
            break;
        case 4: Idle(); View->GoBackAction->Execute(); break;
        default:
            for (int i = 0; i < Nodes().Count(); ++i) (void)ItemTextColor(*View->TreeView1, Nodes()[i]);
            View->TreeView1->Widget()->grab();
            View->ListView1->Widget()->grab();
            break;
        }
    }

    void Step()
    {
        switch (Below(9)) {
        case 0:
        case 1: EndSomething(); break;
        case 2:
            TRandomBag::Armed = [this] { InReader(); };
            Input(0);
            break;
        case 3:
        case 4:
            TRandomBag::Armed = Below(2) ? std::function<void()>([this] { InReader(); }) : nullptr;
            Input(1);
            break;
        case 5: Input(3); break;
        case 6: Input(4); break;
        case 7: Input(2); break;
        default: Input(5); break;
        }
        TRandomBag::Armed = nullptr;
    }

    // Nothing the browser holds is an object that ended.
    void ExpectNothingEndedHeld(int step)
    {
        std::unordered_set<const TObject*> live;
        for (const auto& ref : Everything)
            if (ref) live.insert(ref.Get());
        std::unordered_set<const TTreeNode*> nodes;
        for (int i = 0; i < Nodes().Count(); ++i) {
            const TTreeNode* node = Nodes().GetNodeFromIndex(i);
            nodes.insert(node);
            if (node->Data()) {
                ASSERT_TRUE(live.contains(node->Data())) << "step " << step << ": " << node->Text();
            }
        }
        for (int i = 0; i < View->ListView1->Items()->Count(); ++i) {
            const auto* linked = static_cast<const TTreeNode*>(View->ListView1->Items()->Item(i)->Data());
            if (linked) {
                ASSERT_TRUE(nodes.contains(linked)) << "step " << step;
            }
        }
        EXPECT_TRUE(!View->BackNode || nodes.contains(View->BackNode)) << "step " << step;
        EXPECT_TRUE(!View->PropList->Instance || live.contains(View->PropList->Instance)) << "step " << step;
        EXPECT_TRUE(!View->RootComponent || live.contains(View->RootComponent)) << "step " << step;
    }
};

TEST_P(RandomEnds, LeaveTheBrowserHoldingNothingThatEnded)
{
    Open(Root);
    for (int step = 0; step < 60; ++step) {
        Step();
        ExpectNothingEndedHeld(step);
        if (HasFatalFailure()) return;
    }
    View->TreeView1->Widget()->grab();
    View->ListView1->Widget()->grab();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEnds, testing::Range(1, 41),
                         [](const testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

} // namespace
