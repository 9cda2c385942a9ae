// Calls counted into a module while they run: through a bare call scope, an
// event and a listener, nested, and past the module's own end.
#include "Closures.h"
#include "Listeners.h"
#include "ModuleCalls.h"
#include "System.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands for a module: the range of one function, the code under test.
TAddressRange RangeOf(const void* code)
{
    const auto first = reinterpret_cast<std::uintptr_t>(code);
    return {first, first + 1};
}

std::unique_ptr<TModuleCallCount> Module;
int SeenInProgress = -1;

void Observe() { SeenInProgress = Module->InProgress(); }

class THandler : public TObject {
public:
    void Handle(TObject*) { Observe(); }
};

DECLARE_EVENT(TTestEvent, TObject* Sender)

class ModuleCalls : public ::testing::Test {
protected:
    void Enter(const void* code) { Module = std::make_unique<TModuleCallCount>(std::vector{RangeOf(code)}); }
    void TearDown() override { Module.reset(); }
};

TEST_F(ModuleCalls, ACallIsCountedWhileItRunsAndOnlyInItsModule)
{
    Enter(reinterpret_cast<const void*>(&Observe));
    EXPECT_EQ(Module->InProgress(), 0);
    {
        const TModuleCall outer(reinterpret_cast<const void*>(&Observe));
        const TModuleCall inner(reinterpret_cast<const void*>(&Observe));
        const TModuleCall elsewhere(&SeenInProgress);
        const TModuleCall none(nullptr);
        EXPECT_EQ(Module->InProgress(), 2);
    }
    EXPECT_EQ(Module->InProgress(), 0);
}

TEST_F(ModuleCalls, AnEventAndAListenerCountTheirCallsIntoTheModuleOfTheirCode)
{
    THandler handler;
    const TTestEvent event = MakeClosure<&THandler::Handle>(&handler);
    Enter(event.Method().Code);
    SeenInProgress = -1;
    event(nullptr);
    EXPECT_EQ(SeenInProgress, 1);
    EXPECT_EQ(Module->InProgress(), 0);

    Enter(reinterpret_cast<const void*>(&Observe));
    TListeners<> listeners;
    listeners.Add(this, &Observe);
    SeenInProgress = -1;
    listeners.Notify();
    EXPECT_EQ(SeenInProgress, 1);
    EXPECT_EQ(Module->InProgress(), 0);
}

// A module unloaded all the same while a call into it runs (the end of the
// program): the call is counted off without touching what is gone, and a
// new module in its place starts from none.
TEST_F(ModuleCalls, ACallOutlivingItsModuleEndsSafely)
{
    Enter(reinterpret_cast<const void*>(&Observe));
    {
        const TModuleCall call(reinterpret_cast<const void*>(&Observe));
        Enter(reinterpret_cast<const void*>(&Observe));
        EXPECT_EQ(Module->InProgress(), 0);
    }
    EXPECT_EQ(Module->InProgress(), 0);
}

} // namespace
