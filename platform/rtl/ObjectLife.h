// The end of every object, announced to whoever holds it without owning it.
//
// Two ways to hold an object that may end at any moment:
//
//   TWeakRef<T>   a guarded pointer: Get() is the object while it lives, none
//                 from the moment its end is announced.
//   TEndWatcher   a watcher told of the end of each object it watches (many
//                 objects, one callback), with a value of its own kept per
//                 object.
//
// An object freed with delete announces its end before any of its
// destructors runs; one that ends otherwise (a member, a local) announces it
// from TObject's destructor. Either way a watcher is told once, and must not
// read the object: what it holds may already be half torn down (a
// component's owned objects go during its destructor).
//
// Nobody pays for what nobody watches: an object holds one pointer, empty
// until someone first watches it or takes a weak reference to it.
//
// Watchers and objects may end in any order, also during a notice: a
// watcher may watch, stop watching, free objects and free other watchers,
// itself included, while it is being told. One thread: the GUI's.
#pragma once

#include "ChunkedVector.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class TObject;
class TEndWatcher;

namespace ObjectLife {

// What an object's end is told to: one entry per watcher.
struct TWatch {
    TEndWatcher* Watcher;
    std::uint64_t Value;       // the watcher's own, kept for it
    std::uint32_t Position;    // of this object in the watcher's list
};

// The record of one watched object. The object holds it while it lives,
// each weak reference while it lasts.
struct TRecord {
    std::uint32_t WeakRefs = 0;
    bool Ended = false;        // the end is announced: weak references are none
    bool ObjectGone = false;   // TObject's destructor has run

    // The record of object, made when it has none.
    static TRecord& Of(const TObject& object);
    // The record of object, or none.
    static TRecord* Find(const TObject& object);
    // The object no longer holds its record.
    static void Detach(const TObject& object);
    TRecord() = default;
    TRecord(const TRecord&) = delete;
    // Records come from a pool of their own (SlotPool.h): made as objects
    // are first watched, among the allocations of whatever watches them,
    // they would stay scattered in the heap as long as their objects live.
    static void* operator new(std::size_t size);
    static void operator delete(void* record);
    TRecord& operator=(const TRecord&) = delete;

    TWatch* WatchOf(const TEndWatcher* watcher);
    bool Watched() const { return FCount > 0; }
    void Add(const TWatch& watch);
    // Takes watch, one of this record's, out; the others stay where they are
    // but the last, which takes its place.
    void Remove(TWatch* watch);
    TWatch TakeLast();
    void ReleaseWeak();

private:
    TWatch& At(std::uint32_t i) { return i == 0 ? FFirst : FMore[i - 1]; }

    // Most objects have one watcher at most: its watch stands in the record,
    // which stays at 48 bytes: one for each object shown in a tree.
    std::uint32_t FCount = 0;
    std::uint32_t FMoreCapacity = 0;
    TWatch FFirst{};
    std::unique_ptr<TWatch[]> FMore;  // the watches after the first
};

// Announces object's end (again, when someone started watching since).
void AnnounceEnd(const TObject& object) noexcept;
// TObject's destructor: the last announcement; the record goes with the
// last weak reference.
void ObjectDestroyed(const TObject& object) noexcept;

} // namespace ObjectLife

class TEndWatcher {
public:
    TEndWatcher() = default;
    // Stops watching every object.
    virtual ~TEndWatcher();
    TEndWatcher(const TEndWatcher&) = delete;
    TEndWatcher& operator=(const TEndWatcher&) = delete;

    // Watches object, which must be alive, and keeps value for it; returns
    // the value kept before: 0 when watching starts now. Constant time (in
    // the number of watchers of that one object).
    std::uint64_t Watch(const TObject* object, std::uint64_t value = 0);
    // Watches object, which must be alive, and gives the place of the value
    // kept for it, 0 there when watching starts now: a value read and
    // written back in one look-up. The place lasts until the next watch of
    // that object or end of a watch of it, by any watcher. Raises
    // std::bad_alloc, the object not watched then.
    std::uint64_t& WatchValue(const TObject* object);
    // Sets the value kept for each watched object to value.
    void SetEveryValue(std::uint64_t value);
    // Whether object is watched, and the value kept for it; object must be
    // alive or watched.
    bool Watches(const TObject* object, std::uint64_t* value = nullptr) const;
    // object must be alive or watched.
    void StopWatching(const TObject* object);
    void StopWatchingAll();
    std::size_t WatchedCount() const { return FWatched.size(); }

protected:
    // object's end is announced: it is no longer watched. value is what
    // Watch kept for it. Must not throw, and must not read object.
    virtual void ObjectEnding(const TObject* object, std::uint64_t value) noexcept = 0;

private:
    friend void ObjectLife::AnnounceEnd(const TObject& object) noexcept;
    // Takes the object at position out of the list, keeping the positions
    // of the others right.
    void Forget(std::uint32_t position);

    // The records of the watched objects: all a watcher reaches them by.
    // Small chunks: most watchers watch a few objects, some (a tree's) many.
    TChunkedVector<ObjectLife::TRecord*, 8> FWatched;
};

template <class T> class TWeakRef {
public:
    TWeakRef() = default;
    TWeakRef(T* object) { Reset(object); }
    TWeakRef(const TWeakRef& other) { Take(other.FObject, other.FRecord); }
    TWeakRef& operator=(const TWeakRef& other)
    {
        if (this != &other) {
            Release();
            Take(other.FObject, other.FRecord);
        }
        return *this;
    }
    ~TWeakRef() { Release(); }

    // The object while it lives, or none.
    T* Get() const { return FRecord && !FRecord->Ended ? FObject : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

    void Reset(T* object = nullptr)
    {
        Release();
        if (object) Take(object, &ObjectLife::TRecord::Of(*object));
    }

private:
    void Take(T* object, ObjectLife::TRecord* record)
    {
        FObject = object;
        FRecord = record;
        if (FRecord) ++FRecord->WeakRefs;
    }
    void Release()
    {
        if (FRecord) FRecord->ReleaseWeak();
        FRecord = nullptr;
        FObject = nullptr;
    }

    T* FObject = nullptr;
    ObjectLife::TRecord* FRecord = nullptr;
};
