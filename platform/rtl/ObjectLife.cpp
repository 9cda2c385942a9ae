/*
 * Ties watched objects to their watchers from both sides: an object's TRecord keeps a TWatch per
 * watcher, and the watcher's FWatched lists the records, with TWatch::Position giving the record's
 * index there. A change on one side must be matched on the other, which is why StopWatching and
 * AnnounceEnd follow the removal of a watch with Forget. When an object ends, AnnounceEnd empties
 * its record watch by watch; ObjectDestroyed then frees the record, or leaves that to the last
 * weak reference.
 */
#include "ObjectLife.h"

#include "SlotPool.h"
#include "System.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ObjectLife {

namespace {

// Lives as long as the process: records of objects that outlive every
// static (or are never freed) may be let go of at any time before the end.
TSlotPool& Records()
{
    static TSlotPool& pool = *std::make_unique<TSlotPool>(sizeof(TRecord)).release();
    return pool;
}

} // namespace

void* TRecord::operator new(std::size_t) { return Records().Allocate(); }

void TRecord::operator delete(void* record) { Records().Release(record); }

TRecord& TRecord::Of(const TObject& object)
{
    // Owned by the object and its weak references together: freed by
    // whichever of them lets go last.
    if (!object.FLife) object.FLife = std::make_unique<TRecord>().release();
    return *object.FLife;
}

TRecord* TRecord::Find(const TObject& object) { return object.FLife; }

void TRecord::Detach(const TObject& object) { object.FLife = nullptr; }

TWatch* TRecord::WatchOf(const TEndWatcher* watcher)
{
    // TakeLast only lowers the count, so FFirst still names the last watcher taken off; without
    // this test it would be found again.
    if (FCount == 0) return nullptr;
    if (FFirst.Watcher == watcher) return &FFirst;
    for (std::uint32_t i = 0; i + 1 < FCount; ++i)
        if (FMore[i].Watcher == watcher) return &FMore[i];
    return nullptr;
}

void TRecord::Add(const TWatch& watch)
{
    if (FCount == 0) {
        FFirst = watch;
    } else {
        // FMoreCapacity leaves FFirst out: the second watch makes room for 2, the fourth for 4.
        // The new array is made before any member changes, so a failed allocation leaves the
        // record as it was.
        if (FCount - 1 == FMoreCapacity) {
            const std::uint32_t capacity = FMoreCapacity == 0 ? 2 : 2 * FMoreCapacity;
            auto more = std::make_unique_for_overwrite<TWatch[]>(capacity);
            std::copy(FMore.get(), FMore.get() + FMoreCapacity, more.get());
            FMore = std::move(more);
            FMoreCapacity = capacity;
        }
        FMore[FCount - 1] = watch;
    }
    ++FCount;
}

void TRecord::Remove(TWatch* watch)
{
    *watch = At(FCount - 1);
    TakeLast();
}

TWatch TRecord::TakeLast()
{
    return At(--FCount);
}

void TRecord::ReleaseWeak()
{
    if (--WeakRefs == 0 && ObjectGone) delete this;
}

void AnnounceEnd(const TObject& object) noexcept
{
    TRecord* const record = TRecord::Find(object);
    if (!record) return;
    record->Ended = true;
    // Each watcher is taken off before it is told: whatever it does then,
    // the next one is read afresh.
    while (record->Watched()) {
        const TWatch watch = record->TakeLast();
        // Forget comes first because ObjectEnding may free the watcher.
        watch.Watcher->Forget(watch.Position);
        watch.Watcher->ObjectEnding(&object, watch.Value);
    }
}

void ObjectDestroyed(const TObject& object) noexcept
{
    TRecord* const record = TRecord::Find(object);
    if (!record) return;
    AnnounceEnd(object);
    TRecord::Detach(object);
    // Set only after the notices: a weak reference dropped during them must not free the record
    // that AnnounceEnd is still reading.
    record->ObjectGone = true;
    if (record->WeakRefs == 0) delete record;
}

} // namespace ObjectLife

using ObjectLife::TRecord;
using ObjectLife::TWatch;

TEndWatcher::~TEndWatcher() { StopWatchingAll(); }

std::uint64_t TEndWatcher::Watch(const TObject* object, std::uint64_t value)
{
    return std::exchange(WatchValue(object), value);
}

std::uint64_t& TEndWatcher::WatchValue(const TObject* object)
{
    TRecord& record = TRecord::Of(*object);
    if (TWatch* watch = record.WatchOf(this)) return watch->Value;
    // Listed first: a record that cannot take the watch leaves no watch behind.
    FWatched.push_back(&record);
    try {
        record.Add({this, 0, std::uint32_t(FWatched.size() - 1)});
    } catch (...) {
        FWatched.pop_back();
        throw;
    }
    return record.WatchOf(this)->Value;
}

void TEndWatcher::SetEveryValue(std::uint64_t value)
{
    for (std::size_t i = 0; i < FWatched.size(); ++i) FWatched[i]->WatchOf(this)->Value = value;
}

bool TEndWatcher::Watches(const TObject* object, std::uint64_t* value) const
{
    TRecord* const record = TRecord::Find(*object);
    const TWatch* const watch = record ? record->WatchOf(this) : nullptr;
    if (watch && value) *value = watch->Value;
    return watch != nullptr;
}

void TEndWatcher::StopWatching(const TObject* object)
{
    TRecord* const record = TRecord::Find(*object);
    TWatch* const watch = record ? record->WatchOf(this) : nullptr;
    if (!watch) return;
    // Read before Remove, which puts the record's last watch, with its own watcher's position, in
    // this place.
    const std::uint32_t position = watch->Position;
    record->Remove(watch);
    Forget(position);
}

void TEndWatcher::StopWatchingAll()
{
    for (std::size_t i = 0; i < FWatched.size(); ++i) FWatched[i]->Remove(FWatched[i]->WatchOf(this));
    FWatched.clear();
}

void TEndWatcher::Forget(std::uint32_t position)
{
    TRecord* const moved = FWatched.back();
    FWatched.pop_back();
    // When the record forgotten is itself the last, its watch is already gone and WatchOf would
    // give none. Otherwise the last record fills the gap: of A, B, C, forgetting 0 leaves C, B,
    // and C's watch gets position 0.
    if (position == FWatched.size()) return;
    FWatched[position] = moved;
    moved->WatchOf(this)->Position = position;
}
