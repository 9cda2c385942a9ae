#include "ObjectLife.h"

#include "System.h"

#include <memory>
#include <utility>

namespace ObjectLife {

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
    for (TWatch& w : Watches)
        if (w.Watcher == watcher) return &w;
    return nullptr;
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
    while (!record->Watches.empty()) {
        const TWatch watch = record->Watches.back();
        record->Watches.pop_back();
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
    record->ObjectGone = true;
    if (record->WeakRefs == 0) delete record;
}

} // namespace ObjectLife

using ObjectLife::TRecord;
using ObjectLife::TWatch;

TEndWatcher::~TEndWatcher() { StopWatchingAll(); }

std::uint64_t TEndWatcher::Watch(const TObject* object, std::uint64_t value)
{
    TRecord& record = TRecord::Of(*object);
    if (TWatch* watch = record.WatchOf(this)) return std::exchange(watch->Value, value);
    record.Watches.push_back({this, value, std::uint32_t(FWatched.size())});
    FWatched.push_back({object, &record});
    return 0;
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
    const std::uint32_t position = watch->Position;
    *watch = record->Watches.back();
    record->Watches.pop_back();
    Forget(position);
}

void TEndWatcher::StopWatchingAll()
{
    for (const TWatched& watched : FWatched) {
        auto& watches = watched.Record->Watches;
        TWatch* const watch = watched.Record->WatchOf(this);
        *watch = watches.back();
        watches.pop_back();
    }
    FWatched.clear();
}

void TEndWatcher::Forget(std::uint32_t position)
{
    const TWatched moved = FWatched.back();
    FWatched.pop_back();
    if (position == FWatched.size()) return;
    FWatched[position] = moved;
    moved.Record->WatchOf(this)->Position = position;
}
