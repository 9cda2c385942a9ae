// Listener lists told of something while their listeners add, remove and
// notify: the round a change lands in, and nothing called after its removal.
#include "Listeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// What listener B (or A) does the first time it is called.
enum class TAct {
    Nothing,
    ARemovesB,
    BRemovesItself,
    ARemovesAll,
    AAddsD,
    BReaddsA,        // removes A and adds it again, now after C
    BNotifies,       // a notice inside the notice
    BRemovesCAndNotifies,
    BEndsTheList,
    ARemovesBAndThrows,
};

struct TListenerCase {
    const char* Name;
    TAct Act;
    const char* FirstRound;   // the names called, in order, nested notices included
    const char* SecondRound;  // a later notice; none when the list ended
    std::size_t CountAfter;   // listeners left after the first round
};

class ListenerChanges : public testing::TestWithParam<TListenerCase> {
protected:
    std::unique_ptr<TListeners<char>> List = std::make_unique<TListeners<char>>();
    std::string Log;
    bool Acted = false;
    const int A = 0, B = 0, C = 0, D = 0;  // the keys

    void Listen(const int& key, char name)
    {
        List->Add(&key, [this, name](char round) {
            Log += name;
            if (round == '1' && !Acted && (name == 'A' || name == 'B')) Act(name);
        });
    }

    void Act(char name)
    {
        const TAct act = GetParam().Act;
        const bool byA = act == TAct::ARemovesB || act == TAct::ARemovesAll || act == TAct::AAddsD ||
                         act == TAct::ARemovesBAndThrows;
        if ((name == 'A') != byA || act == TAct::Nothing) return;
        Acted = true;
        switch (act) {
        case TAct::Nothing: break;
        case TAct::ARemovesB: List->Remove(&B); break;
        case TAct::BRemovesItself: List->Remove(&B); break;
        case TAct::ARemovesAll: List->RemoveWhere([](const void*, const auto&) { return true; }); break;
        case TAct::AAddsD: Listen(D, 'D'); break;
        case TAct::BReaddsA:
            List->Remove(&A);
            Listen(A, 'A');
            break;
        case TAct::BNotifies: List->Notify('2'); break;
        case TAct::BRemovesCAndNotifies:
            List->Remove(&C);
            List->Notify('2');
            break;
        case TAct::BEndsTheList: List.reset(); break;
        case TAct::ARemovesBAndThrows:
            List->Remove(&B);
            throw std::runtime_error("listener failed");
        }
    }
};

TEST_P(ListenerChanges, TakeEffectFromTheRightRound)
{
    const TListenerCase& c = GetParam();
    Listen(A, 'A');
    Listen(B, 'B');
    Listen(C, 'C');

    if (c.Act == TAct::ARemovesBAndThrows)
        EXPECT_THROW(List->Notify('1'), std::runtime_error);
    else
        List->Notify('1');
    EXPECT_EQ(Log, c.FirstRound);
    if (!List) {
        EXPECT_EQ(c.SecondRound, nullptr) << "the list ended";
        return;
    }
    EXPECT_EQ(List->Count(), c.CountAfter);

    Log.clear();
    List->Notify('3');
    EXPECT_EQ(Log, c.SecondRound);
}

INSTANTIATE_TEST_SUITE_P(
    Listeners, ListenerChanges,
    testing::Values(TListenerCase{"nothing", TAct::Nothing, "ABC", "ABC", 3},
                    TListenerCase{"a_removes_b", TAct::ARemovesB, "AC", "AC", 2},
                    TListenerCase{"b_removes_itself", TAct::BRemovesItself, "ABC", "AC", 2},
                    TListenerCase{"a_removes_all", TAct::ARemovesAll, "A", "", 0},
                    TListenerCase{"a_adds_d", TAct::AAddsD, "ABC", "ABCD", 4},
                    TListenerCase{"b_readds_a", TAct::BReaddsA, "ABC", "BCA", 3},
                    TListenerCase{"b_notifies", TAct::BNotifies, "ABABCC", "ABC", 3},
                    TListenerCase{"b_removes_c_and_notifies", TAct::BRemovesCAndNotifies, "ABAB", "AB", 2},
                    TListenerCase{"b_ends_the_list", TAct::BEndsTheList, "AB", nullptr, 0},
                    TListenerCase{"a_removes_b_and_throws", TAct::ARemovesBAndThrows, "A", "AC", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// A list that ends inside a notice inside a notice stops both.
TEST(Listeners, EndingInANestedNoticeStopsTheOuterOneToo)
{
    auto list = std::make_unique<TListeners<>>();
    std::string log;
    int a = 0, b = 0, c = 0;
    int depth = 0;
    list->Add(&a, [&] {
        log += 'A';
        if (depth++ == 0) list->Notify();
        else list.reset();
    });
    list->Add(&b, [&] { log += 'B'; });
    list->Add(&c, [&] { log += 'C'; });
    list->Notify();
    EXPECT_EQ(log, "AA");
    EXPECT_EQ(list, nullptr);
}

// Each hands the listeners to a caller that may guard them: a failing one
// does not keep the others from their turn.
TEST(Listeners, EachLetsTheCallerGuardEveryListener)
{
    TListeners<> list;
    std::string log;
    int a = 0, b = 0;
    list.Add(&a, [&] {
        log += 'A';
        throw std::runtime_error("A failed");
    });
    list.Add(&b, [&] { log += 'B'; });
    int failures = 0;
    list.Each([&](const auto& listener) {
        try {
            listener();
        } catch (const std::runtime_error&) {
            ++failures;
        }
    });
    EXPECT_EQ(log, "AB");
    EXPECT_EQ(failures, 1);
}

// One key may hold several listeners; removing the key removes them all.
TEST(Listeners, RemovingAKeyRemovesEachOfItsListeners)
{
    TListeners<int> list;
    int sum = 0;
    int a = 0, b = 0;
    list.Add(&a, [&](int v) { sum += v; });
    list.Add(&a, [&](int v) { sum += 10 * v; });
    list.Add(&b, [&](int v) { sum += 100 * v; });
    list.Notify(1);
    EXPECT_EQ(sum, 111);
    list.Remove(&a);
    EXPECT_EQ(list.Count(), 1u);
    sum = 0;
    list.Notify(2);
    EXPECT_EQ(sum, 200);
}

} // namespace
