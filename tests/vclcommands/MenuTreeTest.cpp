// The item tree of menus: building it, nesting as a description does, the
// order shortcuts are looked up in, and radio groups.
#include "CommandTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tells which components went away.
struct TFreeWatcher : TComponent {
    using TComponent::TComponent;
    // Holds addresses of components that are already being destroyed, so they may be counted or
    // compared but not dereferenced.
    std::vector<TComponent*> Freed;
    // Registers the watcher with c, so that c's destruction reaches Notification below even though
    // the two share no owner.
    void Watch(TComponent* c) { c->FreeNotification(this); }

protected:
    // Runs while the component is being torn down; the base class handles the notice first, then
    // the removal is recorded.
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove) Freed.push_back(component);
    }
};

TEST(MenuTree, ItemsKeepTheirOrderAndParent)
{
    TForm form(nullptr);
    // Declared after the form and so destroyed before it. The form owns the menu and would
    // otherwise try to delete an object on the stack.
    TMainMenu menu(&form);
    TMenuItem* view = NewItem(&form, menu.Items(), "View");
    TMenuItem* close = NewItem(&form, view, "Close");
    auto* objects = new TMenuItem(&form);
    // Inserting at 0 pushes Close from index 0 to 1, which the index checks below rely on.
    view->Insert(0, objects);

    ASSERT_EQ(view->Count(), 2);
    EXPECT_EQ(view->Items(0), objects);
    EXPECT_EQ(view->GetItem(1), close);
    EXPECT_EQ(close->MenuIndex(), 1);
    EXPECT_EQ(close->Parent(), view);
    EXPECT_EQ(close->GetParentMenu(), &menu);
    EXPECT_EQ(view->Parent(), menu.Items());
    // With two items the valid indices are 0 and 1; the first one past the end must throw rather
    // than return null.
    EXPECT_THROW(view->Items(2), EListError);

    view->Delete(0);  // out, not freed
    EXPECT_EQ(view->Count(), 1);
    EXPECT_EQ(objects->Parent(), nullptr);
    EXPECT_EQ(objects->GetParentMenu(), nullptr);
    // An item taken out with Delete has no parent but is still owned by the form, so it can be
    // added again, here under a different item.
    close->Add(objects);
    EXPECT_EQ(objects->Parent(), close);
}

TEST(MenuTree, AnItemGoesIntoOneParentAndNeverIntoItself)
{
    TForm form(nullptr);
    TPopupMenu menu(&form);
    TMenuItem* outer = NewItem(&form, menu.Items(), "Outer");
    TMenuItem* inner = NewItem(&form, outer, "Inner");
    EXPECT_THROW(menu.Items()->Add(inner), EMenuError) << "inner has a parent already";
    EXPECT_THROW(inner->Add(outer), EMenuError) << "outer holds inner";
    EXPECT_THROW(outer->Add(outer), EMenuError);
    EXPECT_THROW(outer->Add(menu.Items()), EMenuError) << "a menu's root item is no one's child";
    // The refused calls must leave the tree as it was: Outer still holds just Inner, and the root
    // just Outer.
    EXPECT_EQ(outer->Count(), 1);
    EXPECT_EQ(menu.Items()->Count(), 1);
}

TEST(MenuTree, FreeingAnItemFreesItsItemsAndLeavesItsParent)
{
    TForm form(nullptr);
    // Has no owner, which keeps it out of the form's component count checked below.
    TFreeWatcher watcher(nullptr);
    TMainMenu menu(&form);
    TMenuItem* filter = NewItem(&form, menu.Items(), "Filter");
    TMenuItem* presets = NewItem(&form, filter, "Presets");
    TMenuItem* simple = NewItem(&form, presets, "Simple");
    TMenuItem* integers = NewItem(&form, filter, "Integers");
    for (TComponent* c : {static_cast<TComponent*>(presets), static_cast<TComponent*>(simple)}) watcher.Watch(c);

    // Simple goes along with Presets, hence two notices from one delete. The form drops from five
    // components (the menu, Filter, Presets, Simple, Integers) to three.
    delete presets;
    EXPECT_EQ(watcher.Freed.size(), 2u);
    ASSERT_EQ(filter->Count(), 1);
    EXPECT_EQ(filter->Items(0), integers);
    EXPECT_EQ(form.ComponentCount(), 3) << "the menu, Filter and Integers";

    // Unlike Delete, which only takes an item out, Clear destroys the items, so integers must not
    // be used after this.
    filter->Clear();
    EXPECT_EQ(filter->Count(), 0);
    EXPECT_EQ(form.ComponentCount(), 2) << "Clear frees the items";
}

TEST(MenuTree, DescriptionNestingPutsItemsInTheirMenuOrItem)
{
    TForm form(nullptr);
    TMainMenu menu(&form);
    auto* view = new TMenuItem(&form);
    // Naming the menu as parent puts the item under the menu's root item. GetParentComponent maps
    // back the other way and gives the menu, while Parent would give the root.
    view->SetParentComponent(&menu);
    auto* close = new TMenuItem(&form);
    close->SetParentComponent(view);

    EXPECT_EQ(menu.Items()->Items(0), view);
    EXPECT_EQ(view->Items(0), close);
    EXPECT_EQ(view->GetParentComponent(), &menu) << "a top item is written inside the menu";
    EXPECT_EQ(close->GetParentComponent(), view);
}

// The lookup walks the menu in order and depth first: an item before the
// items inside it, and all of them before the item's next sibling.
TEST(MenuTree, ShortCutsAreFoundInMenuOrderDepthFirst)
{
    TForm form(nullptr);
    TMainMenu menu(&form);
    TMenuItem* view = NewItem(&form, menu.Items(), "View");
    TMenuItem* filter = NewItem(&form, menu.Items(), "Filter");
    TMenuItem* presets = NewItem(&form, filter, "Presets");
    TMenuItem* simple = NewItem(&form, presets, "Simple");
    TMenuItem* advanced = NewItem(&form, presets, "Advanced");
    TMenuItem* integers = NewItem(&form, filter, "Integers");
    TMenuItem* interfaces = NewItem(&form, filter, "Interfaces");
    // Created last but placed under View, so a lookup by creation order would find Integers before
    // it for Ctrl+I.
    TMenuItem* close = NewItem(&form, view, "Close");

    // Each shortcut is given to two items, so every lookup has a rival to pass over. The walk
    // visits View, Close, Filter, Presets, Simple, Advanced, Integers, Interfaces.
    const struct {
        TMenuItem* Item;
        TShortCut Key;
    } keys[] = {{close, Ctrl('I')}, {presets, Ctrl('P')}, {simple, Ctrl('K')},
                {advanced, Ctrl('P')}, {integers, Ctrl('I')}, {interfaces, Ctrl('K')}};
    for (const auto& k : keys) k.Item->SetShortCut(k.Key);

    // Interfaces lies one level higher than Simple, so a search level by level would return it
    // instead.
    EXPECT_EQ(menu.FindShortCut(Ctrl('K')), simple) << "inside Presets, which comes before Interfaces";
    EXPECT_EQ(menu.FindShortCut(Ctrl('I')), close) << "View comes before Filter";
    EXPECT_EQ(menu.FindShortCut(Ctrl('P')), presets) << "an item before its own items";
    EXPECT_EQ(menu.FindShortCut(Ctrl('Z')), nullptr);
    // View and Filter were given no shortcut; a plain comparison of values would match one of them
    // here.
    EXPECT_EQ(menu.FindShortCut(TShortCut(0)), nullptr) << "no shortcut is no key";
}

// Radio items: one mark per parent and group index.
struct TRadioCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    // The order matters, since a later check can take the mark from an earlier one.
    std::vector<int> Checks;   // indices of items checked in turn
    std::string Expected;      // the marks afterwards, one letter per item ('x' marked)
};

class RadioGroups : public testing::TestWithParam<TRadioCase> {};

TEST_P(RadioGroups, KeepAtMostOneMarkPerGroup)
{
    // Items 0..2 are radio items of group 1, 3 a radio item of group 2,
    // 4 a plain item of group 1; 5 is a radio item of group 1 under another parent.
    TForm form(nullptr);
    TPopupMenu menu(&form);
    TMenuItem* presets = NewItem(&form, menu.Items(), "Presets");
    TMenuItem* other = NewItem(&form, menu.Items(), "Other");
    std::vector<TMenuItem*> items;
    for (int i = 0; i < 6; ++i) {
        TMenuItem* item = NewItem(&form, i == 5 ? other : presets, "item");
        item->SetRadioItem(i != 4);
        // Set before anything is checked, so no mark moves during the setup.
        item->SetGroupIndex(i == 3 ? 2 : 1);
        items.push_back(item);
    }
    // For {3, 0, 2}: item 3 marks group 2, item 0 marks group 1, then item 2 takes the mark from
    // item 0, leaving "..xx..".
    for (int i : GetParam().Checks) items[std::size_t(i)]->SetChecked(true);
    std::string marks;
    for (const TMenuItem* item : items) marks += item->Checked() ? 'x' : '.';
    EXPECT_EQ(marks, GetParam().Expected);
}

// In plain_items_stay_out, item 4 shares the group index but is no radio item: it keeps its mark
// while 0 and then 1 are checked, giving ".x..x.".
INSTANTIATE_TEST_SUITE_P(Menus, RadioGroups,
                         testing::Values(TRadioCase{"one", {0}, "x....."},
                                         TRadioCase{"the_next_takes_the_mark", {0, 1}, ".x...."},
                                         TRadioCase{"other_groups_keep_theirs", {3, 0, 2}, "..xx.."},
                                         TRadioCase{"plain_items_stay_out", {4, 0, 1}, ".x..x."},
                                         TRadioCase{"other_parents_stay_out", {5, 0}, "x....x"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MenuTree, ARadioItemMarkedOnArrivalTakesTheMark)
{
    TForm form(nullptr);
    TPopupMenu menu(&form);
    TMenuItem* first = NewItem(&form, menu.Items(), "First");
    first->SetRadioItem(true);
    first->SetChecked(true);
    auto* second = new TMenuItem(&form);
    second->SetRadioItem(true);
    second->SetChecked(true);
    // Second was checked while it had no parent, so there was no group to settle then. Adding it
    // brings two marks into one group, and the newcomer wins.
    menu.Items()->Add(second);
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());

    // Becoming a radio item of the same group counts as well.
    first->SetGroupIndex(3);
    // In group 3 this leaves second's mark alone; the clash comes only when first moves back to
    // group 0 with its mark set.
    first->SetChecked(true);
    first->SetGroupIndex(0);
    EXPECT_FALSE(second->Checked());
}

// Linked radio items take their marks from the actions, and the mark moving
// on leaves the other actions' flags alone.
TEST(MenuTree, RadioMarksOfLinkedItemsLeaveTheActionsAlone)
{
    TForm form(nullptr);
    TActionList list(&form);
    TAction* common = NewAction(&form, &list, "Common Properties", "Common  properies|  Properties by seleced filter");
    TAction* simple = NewAction(&form, &list, "Simple properties", "Simple properties| Integers, strings, chars, floats...");
    TMainMenu menu(&form);
    TMenuItem* presets = NewItem(&form, menu.Items(), "Preset Filters...");
    TMenuItem* commonItem = NewItem(&form, presets, common);
    TMenuItem* simpleItem = NewItem(&form, presets, simple);
    // The items form the radio group; the two actions know nothing of each other.
    for (TMenuItem* item : {commonItem, simpleItem}) {
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
    }

    common->SetChecked(true);
    EXPECT_TRUE(commonItem->Checked());
    // The action passes its check to simpleItem, whose mark then clears commonItem's. That
    // clearing stops at the item, so common stays checked while its item is not.
    simple->SetChecked(true);
    EXPECT_TRUE(simpleItem->Checked());
    EXPECT_FALSE(commonItem->Checked()) << "one mark in the group";
    EXPECT_TRUE(common->Checked()) << "the action's flag is not the item's mark";

    // The item can take the mark back itself.
    commonItem->SetChecked(true);
    EXPECT_FALSE(simpleItem->Checked());
}

} // namespace
