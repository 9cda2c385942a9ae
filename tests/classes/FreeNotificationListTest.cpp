// Free notification between one component and many: who is told when the
// one goes, in which order, after links were made twice, removed, or ended
// by the other side going first; short lists and long ones alike.
#include "Classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes, under its number, every component it hears of going.
class TListener : public TComponent {
public:
    TListener(int number, std::vector<int>& heard) : TComponent(nullptr), FNumber(number), FHeard(heard) {}

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove) FHeard.push_back(FNumber);
    }

private:
    int FNumber;
    std::vector<int>& FHeard;
};

struct TListCase {
    const char* Name;
    int Listeners;
};

class FreeNotificationList : public testing::TestWithParam<TListCase> {};

// Listener i links to the hub (every listener twice, every third from the
// hub's side as well); every fourth removes its link again, every fifth
// goes before the hub. The hub then tells the others, the latest linked
// first, each once.
TEST_P(FreeNotificationList, TheHubTellsEachLinkedListenerOnceLatestFirst)
{
    const int count = GetParam().Listeners;
    std::vector<int> heard;
    auto hub = std::make_unique<TComponent>(nullptr);
    std::vector<std::unique_ptr<TListener>> listeners;
    for (int i = 0; i < count; ++i) {
        listeners.push_back(std::make_unique<TListener>(i, heard));
        listeners.back()->FreeNotification(hub.get());
        listeners.back()->FreeNotification(hub.get());
        if (i % 3 == 0) hub->FreeNotification(listeners.back().get());
    }
    std::vector<int> expected;
    for (int i = count - 1; i >= 0; --i) {
        if (i % 4 == 0) {
            listeners[std::size_t(i)]->RemoveFreeNotification(hub.get());
        } else if (i % 5 == 0) {
            listeners[std::size_t(i)].reset();
        } else {
            expected.push_back(i);
        }
    }
    EXPECT_TRUE(heard.empty()) << "a listener going tells nobody who did not link to it";
    hub.reset();
    EXPECT_EQ(heard, expected);
    heard.clear();
    listeners.clear();
    EXPECT_TRUE(heard.empty()) << "the hub, gone, is not told of the listeners";
}

// The links are taken back in the order they were made, the hub still
// being linked with the rest; a link made again goes to the end.
TEST_P(FreeNotificationList, LinksRemovedAndMadeAgainKeepTheOrderOfTheirLastMaking)
{
    const int count = GetParam().Listeners;
    std::vector<int> heard;
    auto hub = std::make_unique<TComponent>(nullptr);
    std::vector<std::unique_ptr<TListener>> listeners;
    for (int i = 0; i < count; ++i) {
        listeners.push_back(std::make_unique<TListener>(i, heard));
        hub->FreeNotification(listeners.back().get());
    }
    std::vector<int> expected;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) hub->RemoveFreeNotification(listeners[std::size_t(i)].get());
        else expected.insert(expected.begin(), i);
    }
    hub->FreeNotification(listeners.front().get());
    expected.insert(expected.begin(), 0);
    hub.reset();
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FreeNotificationList,
                         testing::Values(TListCase{"Three", 3}, TListCase{"Seventeen", 17}, TListCase{"Forty", 40},
                                         TListCase{"TwoThousand", 2000}),
                         [](const testing::TestParamInfo<TListCase>& info) { return std::string(info.param.Name); });

// A sibling that leaves the owner is news of removal to the others: the
// free-notification link of a listener with it ends on both sides, so the
// listener may go first and the leaver, going later, tells no one.
TEST(FreeNotificationLink, EndsOnBothSidesWhenTheOtherLeavesTheOwnerItShares)
{
    std::vector<int> heard;
    TComponent owner(nullptr);
    auto* listener = new TListener(1, heard);
    owner.InsertComponent(listener);
    auto* leaver = new TComponent(&owner);
    listener->FreeNotification(leaver);
    owner.RemoveComponent(leaver);
    EXPECT_EQ(heard, std::vector<int>{1});
    delete listener;
    heard.clear();
    delete leaver;  // with the link left on its side, it would tell the freed listener
    EXPECT_TRUE(heard.empty());
}

} // namespace
