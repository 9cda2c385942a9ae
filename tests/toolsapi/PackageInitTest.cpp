// A module's unit table at load and unload: order, counting, failures.
#include "SysInit.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The table's entries are plain function pointers and can carry no state, so the units report
// here, in the order in which they run. SetUp empties it for each test.
std::vector<std::string> Log;
int FailingUnit = -1;  // the unit whose initialization or finalization raises

// Each N makes a function of its own, whose address can stand in the table while the log still
// tells the units apart.
template <int N> void Init()
{
    // Logged before the throw, so a unit that fails still shows that it was called.
    Log.push_back("init " + std::to_string(N));
    if (FailingUnit == N) throw Exception("init " + std::to_string(N) + " failed");
}
template <int N> void Final()
{
    Log.push_back("final " + std::to_string(N));
    if (FailingUnit == N) throw Exception("final " + std::to_string(N) + " failed");
}

using TLog = std::vector<std::string>;

class PackageInit : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log.clear();
        FailingUnit = -1;
    }
    // Unit 1 has no initialization and unit 2 no finalization, so a null pointer has to be skipped
    // without losing the unit's other half. Units stands before Table because members are built in
    // declaration order and Table is made from it.
    const TUnitInitEntry Units[4] = {{&Init<0>, &Final<0>}, {nullptr, &Final<1>}, {&Init<2>, nullptr}, {&Init<3>, &Final<3>}};
    TPackageInitTable Table{Units};
};

TEST_F(PackageInit, InitializesInOrderAndFinalizesInReverseOnce)
{
    PackageLoad(Table);
    PackageLoad(Table);
    EXPECT_EQ(Log, (TLog{"init 0", "init 2", "init 3"}));
    PackageUnload(Table);
    EXPECT_EQ(Log.size(), 3u);  // one load is still outstanding
    PackageUnload(Table);
    EXPECT_EQ(Log, (TLog{"init 0", "init 2", "init 3", "final 3", "final 1", "final 0"}));
    PackageUnload(Table);  // unmatched: nothing happens
    EXPECT_EQ(Log.size(), 6u);

    Log.clear();
    PackageLoad(Table);  // a table unloaded completely initializes again
    EXPECT_EQ(Log, (TLog{"init 0", "init 2", "init 3"}));
    PackageUnload(Table);
}

TEST_F(PackageInit, AFailedInitializationUndoesTheUnitsBeforeIt)
{
    FailingUnit = 3;
    EXPECT_THROW(PackageLoad(Table), Exception);
    // Unit 3 did not complete, so its own finalization is left out. Unit 1 had nothing to
    // initialize but still counts as passed, hence "final 1".
    EXPECT_EQ(Log, (TLog{"init 0", "init 2", "init 3", "final 1", "final 0"}));
    EXPECT_EQ(Table.LoadCount, 0);

    Log.clear();
    PackageUnload(Table);  // not loaded: nothing to finalize
    EXPECT_TRUE(Log.empty());
    FailingUnit = -1;
    PackageLoad(Table);
    EXPECT_EQ(Log, (TLog{"init 0", "init 2", "init 3"}));
    PackageUnload(Table);
}

TEST_F(PackageInit, EveryFinalizationRunsAndTheFirstFailurePassesOn)
{
    PackageLoad(Table);
    FailingUnit = 3;
    Log.clear();
    try {
        PackageUnload(Table);
        FAIL() << "the failure of unit 3's finalization was lost";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "final 3 failed");
    }
    // Unit 3 is finalized first, so the two entries after it prove that its exception did not stop
    // the rest.
    EXPECT_EQ(Log, (TLog{"final 3", "final 1", "final 0"}));
    EXPECT_EQ(Table.Initialized, 0u);
}

} // namespace
