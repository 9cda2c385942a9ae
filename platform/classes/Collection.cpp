/*
 * Keeps the list of items a collection owns in step with each item's pointer back to it. Joining
 * and leaving pass through InsertItem and RemoveItem, whether an item is built, moved to another
 * collection or freed directly, so list and pointer change together. Changes reach the virtual
 * Update through Changed, which stays silent while the update count is above zero; the outermost
 * EndUpdate then sends one call for the whole batch.
 */
#include "Collection.h"

#include "ClassBuilder.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// TCollectionItem

IMPLEMENT_CLASS(TCollectionItem, Classes) {}

TCollectionItem::TCollectionItem(TCollection* collection)
{
    if (collection) collection->InsertItem(this);
}

TCollectionItem::~TCollectionItem()
{
    if (FCollection) FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* collection)
{
    if (collection == FCollection) return;
    if (FCollection) FCollection->RemoveItem(this);
    if (collection) {
        // InsertItem does not announce by itself, so Changed follows here. The old collection has
        // already announced the loss through RemoveItem. The item gets a new ID from the
        // collection it joins.
        collection->InsertItem(this);
        collection->Changed();
    }
}

int TCollectionItem::Index() const
{
    if (!FCollection) return -1;
    const auto& items = FCollection->FItems;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index)
{
    if (FCollection) FCollection->MoveItem(this, index);
}

AnsiString TCollectionItem::GetDisplayName() const { return ClassName().Str(); }

void TCollectionItem::Changed(bool allItems)
{
    // Checks the count directly because the collection's own Changed can only pass null, and here
    // Update should learn which item changed.
    if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(allItems ? nullptr : this);
}

// ---------------------------------------------------------------------------
// TCollection

IMPLEMENT_CLASS(TCollection, Classes) {}
IMPLEMENT_CLASS(TOwnedCollection, Classes) {}

TCollection::TCollection(TClass itemClass) : FItemClass(itemClass)
{
    if (!itemClass || !itemClass->InheritsFrom(__classid<TCollectionItem>()))
        throw EInvalidOperation("A collection's item class must derive from TCollectionItem");
}

TCollection::~TCollection()
{
    FUpdateCount = 1;  // no updates while dying
    while (!FItems.empty()) delete FItems.back();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[std::size_t(index)];
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (TCollectionItem* item : FItems)
        if (item->FID == id) return item;
    return nullptr;
}

TCollectionItem* TCollection::Add()
{
    // Create runs the item class's constructor, which joins the collection, so the item is already
    // in FItems when it returns.
    TObject* const created = FItemClass->Create(this);
    auto* const item = dynamic_cast<TCollectionItem*>(created);
    if (!item || item->FCollection != this) {
        // A class whose constructor does not join the collection it is given.
        delete created;
        throw EInvalidOperation("Cannot add an item of class " + FItemClass->ClassName() + " to a collection");
    }
    Changed();
    return item;
}

TCollectionItem* TCollection::Insert(int index)
{
    if (index < 0 || index > Count()) throw EListError(Format("List index out of bounds (%d)", index));
    // Folds the changes announced by Add and MoveItem into one Update. With three items, Insert(1)
    // adds at position 3 and then moves the item to 1. The count must come down on failure too, or
    // the collection would stay silent.
    BeginUpdate();
    TCollectionItem* item = nullptr;
    try {
        item = Add();
        MoveItem(item, index);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return item;
}

void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear()
{
    if (FItems.empty()) return;
    BeginUpdate();
    while (!FItems.empty()) delete FItems.back();
    EndUpdate();
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate()
{
    // A surplus EndUpdate is ignored, so the count never drops below zero.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) Changed();
}

void TCollection::Changed()
{
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Clear would free the very items that are to be copied.
    if (other == this) return;
    BeginUpdate();
    try {
        Clear();
        for (TCollectionItem* item : other->FItems) Add()->Assign(item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::InsertItem(TCollectionItem* item)
{
    FItems.push_back(item);
    item->FCollection = this;
    // Numbers are not handed out again: after item 2 is deleted, the next one is 3.
    item->FID = FNextID++;
}

void TCollection::RemoveItem(TCollectionItem* item)
{
    FItems.erase(std::remove(FItems.begin(), FItems.end(), item), FItems.end());
    item->FCollection = nullptr;
    Changed();
}

void TCollection::MoveItem(TCollectionItem* item, int index)
{
    const int from = item->Index();
    if (from < 0) return;
    // The index is the final position, counted after the item is taken out. Moving A to 2 in A B C
    // D leaves B C D, then B C A D.
    index = std::clamp(index, 0, Count() - 1);
    if (index == from) return;
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + index, item);
    Changed();
}
