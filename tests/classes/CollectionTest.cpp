// TCollection and TCollectionItem: items of the item class, their order,
// ownership and the collection's change notifications.
#include "Classes.h"
#include "ClassBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two small subclasses drive a collection here: items that hold a caption and count their living
// instances, and a collection that records what each Update was given. An item's edit passes
// through Changed to the collection's Update, so the record shows whether a change was reported
// for one item or, as null, for the whole collection. The instance count is static and shared by
// the tests, so they compare it with a value taken at their start and not with zero.
class TTestItem : public TCollectionItem {
    DECLARE_CLASS(TTestItem, TCollectionItem)
public:
    explicit TTestItem(TCollection* collection) : TCollectionItem(collection) { ++Live; }
    ~TTestItem() override { --Live; }
    static inline int Live = 0;

    AnsiString Caption;
    void SetCaption(const AnsiString& caption)
    {
        Caption = caption;
        // False reports a change of this item alone, so Update receives the item and not null.
        Changed(false);
    }
    // The collection's Assign copies its items through this. Caption is written directly, so the
    // copy sends no Changed of its own; a source that is no TTestItem is left to the base class.
    void Assign(const TPersistent* source) override
    {
        if (const auto* item = dynamic_cast<const TTestItem*>(source)) {
            Caption = item->Caption;
            return;
        }
        TCollectionItem::Assign(source);
    }
};

IMPLEMENT_CLASS(TTestItem, CollectionTest) {}

// Records every Update: the item, or none for the whole collection.
class TTestItems : public TCollection {
    DECLARE_CLASS(TTestItems, TCollection)
public:
    TTestItems() : TCollection(__classid<TTestItem>()) {}
    // The unchecked cast holds because the constructor fixes the item class to TTestItem.
    TTestItem* Item(int i) const { return static_cast<TTestItem*>(Items(i)); }
    TTestItem* AddItem(const char* caption)
    {
        auto* item = static_cast<TTestItem*>(Add());
        // Written past SetCaption, so one AddItem leaves one entry in Updates, the null that Add
        // causes.
        item->Caption = caption;
        return item;
    }
    // The tests only compare these pointers; an entry may outlive the item it points to.
    std::vector<const TCollectionItem*> Updates;

protected:
    void Update(TCollectionItem* item) override { Updates.push_back(item); }
};

IMPLEMENT_CLASS(TTestItems, CollectionTest) {}

std::vector<AnsiString> Captions(const TTestItems& c)
{
    std::vector<AnsiString> out;
    for (int i = 0; i < c.Count(); ++i) out.push_back(c.Item(i)->Caption);
    return out;
}

TEST(Collection, AddMakesItemsOfTheItemClassInOrder)
{
    TTestItems items;
    TCollectionItem* a = items.Add();
    EXPECT_EQ(a->ClassType(), __classid<TTestItem>());
    EXPECT_EQ(a->Collection(), &items);
    items.AddItem("b");
    items.AddItem("c");
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Items(0), a);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items.Items(i)->Index(), i);
    EXPECT_THROW(items.Items(3), EListError);
    EXPECT_THROW(items.Items(-1), EListError);
    EXPECT_NE(items.Items(0)->ID(), items.Items(1)->ID());
    EXPECT_EQ(items.FindItemID(items.Items(2)->ID()), items.Items(2));
}

TEST(Collection, ItemsMoveDeleteAndOwnTheirPlace)
{
    const int liveBefore = TTestItem::Live;
    {
        TTestItems items;
        for (const char* c : {"a", "b", "c", "d"}) items.AddItem(c);
        // The index is the place where the item ends up: a is taken out, leaving b c d, and put
        // back at 2, which gives b c a d.
        items.Item(0)->SetIndex(2);
        EXPECT_EQ(Captions(items), (std::vector<AnsiString>{"b", "c", "a", "d"}));
        items.Delete(1);
        EXPECT_EQ(Captions(items), (std::vector<AnsiString>{"b", "a", "d"}));
        delete items.Item(0);  // an item freed alone leaves its collection
        EXPECT_EQ(Captions(items), (std::vector<AnsiString>{"a", "d"}));
        EXPECT_EQ(items.Item(1)->Index(), 1);
        static_cast<TTestItem*>(items.Insert(1))->Caption = "mid";
        EXPECT_EQ(Captions(items), (std::vector<AnsiString>{"a", "mid", "d"}));

        TTestItems other;
        TTestItem* moved = items.Item(0);
        moved->SetCollection(&other);
        EXPECT_EQ(Captions(items), (std::vector<AnsiString>{"mid", "d"}));
        EXPECT_EQ(moved->Collection(), &other);
        EXPECT_EQ(moved->Index(), 0);
        // Four items were made, c and b were freed and mid was added: 4 - 2 + 1 = 3. Moving a to
        // the other collection neither makes nor frees an item.
        EXPECT_EQ(TTestItem::Live, liveBefore + 3);
        items.Clear();
        EXPECT_EQ(items.Count(), 0);
        // Clear frees mid and d only; a now belongs to the other collection and lives on.
        EXPECT_EQ(TTestItem::Live, liveBefore + 1);
    }
    EXPECT_EQ(TTestItem::Live, liveBefore);  // the collection freed the rest
}

TEST(Collection, UpdatesComeOncePerChangeOrOncePerBatch)
{
    TTestItems items;
    items.AddItem("a");
    TTestItem* b = items.AddItem("b");
    EXPECT_EQ(items.Updates, (std::vector<const TCollectionItem*>{nullptr, nullptr}));
    items.Updates.clear();
    b->SetCaption("B");
    EXPECT_EQ(items.Updates, (std::vector<const TCollectionItem*>{b}));
    items.Updates.clear();
    items.BeginUpdate();
    items.AddItem("c");
    // Removes a, so b is still valid for the SetCaption that follows.
    items.Delete(0);
    b->SetCaption("BB");
    EXPECT_TRUE(items.Updates.empty());
    items.EndUpdate();
    // Three changes within the batch become one update. It is null although the last change
    // concerned b alone, since items were also added and deleted.
    EXPECT_EQ(items.Updates, (std::vector<const TCollectionItem*>{nullptr}));
}

TEST(Collection, AssignCopiesItemsThroughTheirAssign)
{
    TTestItems source, target;
    source.AddItem("x");
    source.AddItem("y");
    target.AddItem("old");
    // The target's contents are replaced, not extended: "old" is gone afterwards, and the copies
    // are new items of the target's own.
    target.Assign(&source);
    EXPECT_EQ(Captions(target), (std::vector<AnsiString>{"x", "y"}));
    EXPECT_NE(target.Items(0), source.Items(0));
    TStringList notACollection;
    EXPECT_THROW(target.Assign(&notACollection), EConvertError);
}

TEST(Collection, ItemClassMustBeACollectionItem)
{
    // The class is checked on construction, before an item is ever asked for, and null is refused
    // with the same exception.
    EXPECT_THROW(TCollection(__classid<TStringList>()), EInvalidOperation);
    EXPECT_THROW(TCollection(nullptr), EInvalidOperation);
}

} // namespace
