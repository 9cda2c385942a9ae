// TCollection and TCollectionItem: a list of items of one class that the
// collection owns, as list-view columns or status-bar panels are.
//
//   class TListColumn : public TCollectionItem { ... };   // TListColumn(TCollection*)
//   TCollection columns(__classid<TListColumn>());
//   auto* c = static_cast<TListColumn*>(columns.Add());
//
// Items are made through their class's virtual constructor, so a collection
// property in a window description (`Columns = <item ... end>`) creates
// items of the right class.
#pragma once

#include "Component.h"

#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
    DECLARE_CLASS(TCollectionItem, TPersistent)
public:
    using TOwnerArg = TCollection;

    // Joins collection (when given) as its last item.
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return FCollection; }
    // Moves to another collection (or to none); the item's new owner frees it.
    void SetCollection(TCollection* collection);
    // The item's position in its collection; -1 in none. Setting it moves the item.
    int Index() const;
    virtual void SetIndex(int index);
    // A number unique within the collection, kept when the item moves.
    int ID() const { return FID; }
    virtual AnsiString GetDisplayName() const;

protected:
    // Tells the collection that this item (or, with allItems, every item) changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

class TCollection : public TPersistent {
    DECLARE_CLASS(TCollection, TPersistent)
public:
    // itemClass must derive from TCollectionItem.
    explicit TCollection(TClass itemClass);
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    TClass ItemClass() const { return FItemClass; }
    int Count() const { return int(FItems.size()); }
    // Raise EListError when index is out of range.
    TCollectionItem* Items(int index) const;
    TCollectionItem* operator[](int index) const { return Items(index); }
    TCollectionItem* FindItemID(int id) const;

    // A new item of the item class, at the end (Add) or at index (Insert).
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // Replaces the items with copies of source's, each through its Assign.
    void Assign(const TPersistent* source) override;

    // What the collection belongs to (a list view for its columns); none by default.
    virtual TPersistent* GetOwner() const { return nullptr; }

protected:
    // A change of item, or of the whole collection when item is none (items
    // added, removed or moved). Not called between BeginUpdate and EndUpdate,
    // and once when the last EndUpdate ends. An item is announced once it is
    // fully built: by Add and Insert, not by its own constructor.
    virtual void Update(TCollectionItem* item);
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);
    void MoveItem(TCollectionItem* item, int index);

    TClass FItemClass;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
    int FUpdateCount = 0;
};

// A collection that belongs to a persistent object.
class TOwnedCollection : public TCollection {
    DECLARE_CLASS(TOwnedCollection, TCollection)
public:
    TOwnedCollection(TPersistent* owner, TClass itemClass) : TCollection(itemClass), FOwner(owner) {}
    TPersistent* GetOwner() const override { return FOwner; }

private:
    TPersistent* FOwner;
};
