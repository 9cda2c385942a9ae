// The end of objects: weak references and watchers, told once and in time,
// whatever ends during a notice.
#include "ObjectLife.h"
#include "System.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Notes in its destructor that it has been torn down.
class TTracked : public TObject {
public:
    explicit TTracked(bool* destroyed = nullptr) : FDestroyed(destroyed) {}
    ~TTracked() override
    {
        // The flag is set before OnDestroy runs, so a callback that looks at it finds it true
        // already.
        if (FDestroyed) *FDestroyed = true;
        if (OnDestroy) OnDestroy();
    }
    // By then the parts of a derived class are gone, but the TObject part still stands, so the
    // callback can still have the object watched.
    std::function<void()> OnDestroy;  // runs inside the destructor

private:
    bool* FDestroyed;
};

// Object is kept for comparing addresses only, as the object is usually gone when a test looks at
// its notices.
struct TNotice {
    const TObject* Object;
    std::uint64_t Value;
    bool DestroyedYet;
};

// Records each end it is told of; may act inside the notice.
class TRecorder : public TEndWatcher {
public:
    std::vector<TNotice> Notices;
    std::function<void(const TObject*)> OnEnd;
    bool* Destroyed = nullptr;  // read at notice time

protected:
    // Being noexcept, it turns an exception that escapes OnEnd into the end of the program.
    void ObjectEnding(const TObject* object, std::uint64_t value) noexcept override
    {
        // The notice is stored before OnEnd is called, because OnEnd may free this recorder.
        Notices.push_back({object, value, Destroyed && *Destroyed});
        if (OnEnd) OnEnd(object);
    }
};

// Has a virtual table and data of its own, so that as the first base of TSecondBase it moves the
// TObject part away from the start of the object.
struct IExtra {
    virtual ~IExtra() = default;
    virtual int Extra() const { return 7; }
    long Padding[3] = {1, 2, 3};
};

// A class whose TObject part does not start the object.
class TSecondBase : public IExtra, public TTracked {
public:
    using TTracked::TTracked;
};

TEST(WeakRef, IsTheObjectWhileItLivesAndNoneFromItsEnd)
{
    auto* object = new TTracked;
    TWeakRef<TTracked> ref(object);
    const TWeakRef<TTracked> copy = ref;
    TWeakRef<TObject> assigned;
    // Goes through the plain pointer, which converts from TTracked to TObject, so the new
    // reference is of the base type yet must be cleared along with the others.
    assigned = copy.Get();
    EXPECT_EQ(ref.Get(), object);
    EXPECT_EQ(assigned.Get(), object);

    // During its destructors the object has ended already.
    TWeakRef<TTracked> seenInDestructor;
    // Copies the reference from inside the destructor, where it must already give none; references
    // therefore have to be cleared before the destructor body starts.
    object->OnDestroy = [&] { seenInDestructor = ref; };
    delete object;
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(assigned.Get(), nullptr);
    EXPECT_FALSE(seenInDestructor);
}

TEST(WeakRef, ObjectsThatEndWithoutDeleteClearTheirReferences)
{
    TWeakRef<TTracked> toLocal;
    {
        TTracked local;
        toLocal.Reset(&local);
        EXPECT_EQ(toLocal.Get(), &local);
    }
    EXPECT_EQ(toLocal.Get(), nullptr);

    // The holder is no TObject, so its member ends as part of a larger block whose own address was
    // never registered.
    struct THolder {
        TTracked Member;
    };
    auto holder = std::make_unique<THolder>();
    TWeakRef<TTracked> toMember(&holder->Member);
    holder.reset();
    EXPECT_EQ(toMember.Get(), nullptr);
}

TEST(WeakRef, ACopiedObjectIsANewObject)
{
    TTracked original;
    TWeakRef<TTracked> ref(&original);
    {
        // The copy must not take over the original's place in the records: if it did, its end at
        // the close of this block would clear ref while original still lives.
        TTracked copy(original);
        TWeakRef<TTracked> toCopy(&copy);
    }
    EXPECT_EQ(ref.Get(), &original);
}

TEST(EndWatcher, IsToldOnceWithItsValueBeforeTheDestructorsRun)
{
    bool destroyed = false;
    auto* object = new TTracked(&destroyed);
    TRecorder watcher;
    watcher.Destroyed = &destroyed;
    // Watch returns the value held before the call, or 0 if the object was not watched: first 0,
    // then 5 when 9 replaces it.
    EXPECT_EQ(watcher.Watch(object, 5), 0u);
    EXPECT_EQ(watcher.Watch(object, 9), 5u);  // watched already: the value changes
    std::uint64_t value = 0;
    EXPECT_TRUE(watcher.Watches(object, &value));
    EXPECT_EQ(value, 9u);
    // The second Watch changed the entry instead of adding one, which is also why a single notice
    // follows.
    EXPECT_EQ(watcher.WatchedCount(), 1u);

    delete object;
    ASSERT_EQ(watcher.Notices.size(), 1u);
    EXPECT_EQ(watcher.Notices[0].Object, object);
    EXPECT_EQ(watcher.Notices[0].Value, 9u);
    EXPECT_FALSE(watcher.Notices[0].DestroyedYet);
    EXPECT_EQ(watcher.WatchedCount(), 0u);
}

TEST(EndWatcher, AnObjectWhoseRootPartIsNotFirstIsFreedWhole)
{
    bool destroyed = false;
    TObject* object = new TSecondBase(&destroyed);
    // dynamic_cast to void* gives the start of the whole object. If both addresses were equal, the
    // test would prove nothing about a TObject part that lies further in.
    ASSERT_NE(static_cast<void*>(object), dynamic_cast<void*>(object));
    TRecorder watcher;
    watcher.Watch(object);
    delete object;  // the sanitizers see a wrong address freed
    EXPECT_TRUE(destroyed);
    ASSERT_EQ(watcher.Notices.size(), 1u);
    EXPECT_EQ(watcher.Notices[0].Object, object);
}

TEST(EndWatcher, ObjectsMadeByAnyFormOfNewAnnounceTheirEnd)
{
    TRecorder watcher;
    auto* plain = new (std::nothrow) TTracked;
    ASSERT_NE(plain, nullptr);
    // A char array has no alignment to suit TTracked by itself, and placement new requires it.
    alignas(TTracked) unsigned char place[sizeof(TTracked)];
    auto* placed = new (place) TTracked;
    watcher.Watch(plain);
    watcher.Watch(placed);
    delete plain;
    // The storage is on the stack, so only the destructor may be run; delete would try to free it.
    placed->~TTracked();
    ASSERT_EQ(watcher.Notices.size(), 2u);
    EXPECT_EQ(watcher.Notices[0].Object, plain);
    EXPECT_EQ(watcher.Notices[1].Object, placed);
}

TEST(EndWatcher, StopsWatchingOneOrAll)
{
    // Declared outside the block so that they outlive the watcher.
    TTracked a, b, c;
    {
        TRecorder watcher;
        watcher.Watch(&a);
        watcher.Watch(&b);
        watcher.Watch(&c);
        watcher.StopWatching(&b);
        EXPECT_FALSE(watcher.Watches(&b));
        EXPECT_TRUE(watcher.Watches(&a));
        EXPECT_TRUE(watcher.Watches(&c));
        watcher.StopWatchingAll();
        EXPECT_FALSE(watcher.Watches(&a));
        // Watched again after StopWatchingAll, so that the watcher's own destructor has an entry
        // left to drop.
        watcher.Watch(&c);
    }  // the watcher goes first: c's end finds nobody
}

TEST(EndWatcher, ManyObjectsEndingInAnyOrderAreEachToldOnce)
{
    constexpr int n = 2000;
    std::vector<std::unique_ptr<TTracked>> objects;
    // Declared after the objects and so destroyed before them: those it stopped watching end when
    // it is gone.
    TRecorder watcher;
    for (int i = 0; i < n; ++i) {
        objects.push_back(std::make_unique<TTracked>());
        // Values start at 1, as 0 is what Watch returns for an object that was not watched.
        watcher.Watch(objects.back().get(), std::uint64_t(i) + 1);
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The fixed seed gives the same order on each run with the same library, so a failure can be
    // repeated.
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    for (int k = 0; k < n; ++k) {
        const int i = order[std::size_t(k)];
        if (k % 3 == 0) {
            watcher.StopWatching(objects[std::size_t(i)].get());
        } else {
            // Taken before the reset and used afterwards only to compare addresses, never to reach
            // the object.
            const TObject* gone = objects[std::size_t(i)].get();
            objects[std::size_t(i)].reset();
            ASSERT_FALSE(watcher.Notices.empty());
            EXPECT_EQ(watcher.Notices.back().Object, gone);
            EXPECT_EQ(watcher.Notices.back().Value, std::uint64_t(i) + 1);
        }
    }
    // k % 3 == 0 holds for (2000 + 2) / 3 = 667 values of k, from 0 to 1998; those objects are no
    // longer watched, which leaves 1333 notices.
    EXPECT_EQ(watcher.Notices.size(), std::size_t(n - (n + 2) / 3));
    EXPECT_EQ(watcher.WatchedCount(), 0u);
}

// What a watcher does inside a notice, with two watchers of one object.
struct TInsideNotice {
    const char* Name;
    // first is told first; returns whether second is still to be told.
    std::function<bool(std::unique_ptr<TRecorder>& first, std::unique_ptr<TRecorder>& second, TObject* other)> Act;
};

class InsideANotice : public testing::TestWithParam<TInsideNotice> {};

TEST_P(InsideANotice, EveryWatcherLeftIsToldAndNothingFreedIsRead)
{
    // Both are held by unique_ptr so that a case can free either one in the middle of the notice.
    auto second = std::make_unique<TRecorder>();
    auto first = std::make_unique<TRecorder>();
    auto* object = new TTracked;
    auto* other = new TTracked;
    // The last watcher added is told first.
    second->Watch(object);
    // Must come after second's Watch of the same object, or second would be told first and the
    // cases would act too late to affect it.
    first->Watch(object);
    second->Watch(other);
    bool secondStillTold = true;
    first->OnEnd = [&](const TObject* ended) {
        // In WatchesMore, first is told of other's end as well; the comparison keeps the case from
        // acting a second time.
        if (ended == object) secondStillTold = GetParam().Act(first, second, other);
    };
    // Tells afterwards whether the case has already freed other. If it has, Get gives null and the
    // delete at the end does nothing; if not, that delete frees it.
    const TWeakRef<TTracked> otherRef(other);
    delete object;
    if (secondStillTold) {
        ASSERT_TRUE(second);
        // Looks for the object among all notices, because second may also have been told of other.
        EXPECT_TRUE(std::any_of(second->Notices.begin(), second->Notices.end(),
                                [&](const TNotice& n) { return n.Object == object; }));
    }
    delete otherRef.Get();
}

INSTANTIATE_TEST_SUITE_P(
    ObjectLife, InsideANotice,
    testing::Values(
        TInsideNotice{"FreesTheOtherWatcher",
                      [](auto&, auto& second, TObject*) {
                          second.reset();
                          return false;
                      }},
        TInsideNotice{"FreesItself",
                      [](auto& first, auto&, TObject*) {
                          first.reset();
                          return true;
                      }},
        TInsideNotice{"StopsTheOtherWatcherWatching",
                      [](auto&, auto& second, TObject*) {
                          second->StopWatchingAll();
                          return false;
                      }},
        TInsideNotice{"FreesAnotherWatchedObject",
                      [](auto&, auto& second, TObject* other) {
                          delete other;
                          // The one notice is other's: the nested end is told completely before
                          // second gets its turn for the outer object.
                          EXPECT_EQ(second->Notices.size(), 1u);  // other's end, told at once
                          return true;
                      }},
        TInsideNotice{"WatchesMore",
                      [](auto& first, auto&, TObject* other) {
                          // Adds an entry while the notice for another object is still under way;
                          // second must be told all the same.
                          first->Watch(other, 3);
                          EXPECT_TRUE(first->Watches(other));
                          return true;
                      }}),
    [](const testing::TestParamInfo<TInsideNotice>& info) { return std::string(info.param.Name); });

TEST(EndWatcher, AnObjectWatchedAgainDuringItsDestructorsIsToldOfAgainAtTheEnd)
{
    auto* object = new TTracked;
    TRecorder watcher;
    watcher.Watch(object, 1);
    // Runs after the first notice has used up the entry with value 1, so this makes a new entry,
    // which needs a notice of its own before the object is gone.
    object->OnDestroy = [&] { watcher.Watch(object, 2); };
    delete object;
    ASSERT_EQ(watcher.Notices.size(), 2u);
    EXPECT_EQ(watcher.Notices[0].Value, 1u);
    EXPECT_EQ(watcher.Notices[1].Value, 2u);
    EXPECT_EQ(watcher.WatchedCount(), 0u);
}

} // namespace
