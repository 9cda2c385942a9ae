// The rows of a list view and their sub-items.
#include "ListViews.h"

#include "ClassBuilder.h"
#include "ListModel.h"

// Keeps a list view's rows in a vector that owns them and passes their changes on to the Qt model.
// Outside an update bracket the model hears of a change at once; inside one only a needed reset or
// repaint is noted, and the last EndUpdate hands that to the list view. Each row stores its own
// index, which must match its place in the vector.
IMPLEMENT_CLASS(TListItem, ComCtrls) {}
IMPLEMENT_CLASS(TListItems, ComCtrls) {}

namespace {

[[noreturn]] void IndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

} // namespace

// ---------------------------------------------------------------------------
// TListItem

TListItem::TListItem(TListItemKey, TListItems* owner)
    : FOwner(owner)
{
    FSubItems.OnChange = MakeClosure<&TListItem::SubItemsChanged>(this);
}

TListItem::~TListItem() = default;

TCustomListView* TListItem::ListView() const { return FOwner->Owner(); }

void TListItem::SetCaption(const AnsiString& caption)
{
    if (caption == FCaption) return;
    FCaption = caption;
    FOwner->RowChanged(this);
    if (!FOwner->Updating()) ListView()->Change(this, ctText);
}

int TListItem::GetImage(int which) const
{
    if (which < 0 || which > 2) IndexError(which);
    return FImages[which];
}

void TListItem::SetImage(int which, int index)
{
    // GetImage also checks the range, so a bad which raises before anything is written.
    if (GetImage(which) == index) return;
    FImages[which] = index;
    // SetImage(2, 5) stores the 5 but neither repaints the row nor reports a change.
    if (which != 0) return;
    FOwner->RowChanged(this);
    if (!FOwner->Updating()) ListView()->Change(this, ctImage);
}

// Unlike a new caption, changed sub-items repaint the row without a call to Change.
void TListItem::SubItemsChanged(TObject*) { FOwner->RowChanged(this); }

void TListItem::SetSelected(bool selected) { ListView()->SetItemSelected(this, selected); }

void TListItem::Delete() { FOwner->Delete(FIndex); }

// ---------------------------------------------------------------------------
// TListItems

TListItems::~TListItems() = default;

TListItem* TListItems::Item(int index) const
{
    if (index < 0 || index >= Count()) IndexError(index);
    return FItems[std::size_t(index)].get();
}

TListItem* TListItems::Add()
{
    auto item = std::make_unique<TListItem>(TListItemKey(), this);
    item->FIndex = Count();
    TListModel& model = *FOwner->FModel;
    if (Updating()) {
        FItems.push_back(std::move(item));
        FUpdates.ResetNeeded();
    } else {
        model.BeginInsert(Count());
        FItems.push_back(std::move(item));
        model.EndInsert();
    }
    return FItems.back().get();
}

// Deleting row 2 of 5 calls this with 2: the former rows 3 and 4 become 2 and 3.
void TListItems::Renumber(int from)
{
    for (std::size_t i = std::size_t(from); i < FItems.size(); ++i) FItems[i]->FIndex = int(i);
}

// Holds back the first exception a handler throws, so that the removal completes; the callers
// rethrow it at the end.
void TListItems::AnnounceDeletion(TListItem* item, std::exception_ptr& failure)
{
    try {
        FOwner->Deleting(item);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

void TListItems::Delete(int index)
{
    TListItem* item = Item(index);
    std::exception_ptr failure;
    AnnounceDeletion(item, failure);
    TListModel& model = *FOwner->FModel;
    if (Updating()) {
        FUpdates.ResetNeeded();
    } else {
        model.BeginRemove(index);
    }
    // The row outlives its slot, because ItemRemoved still receives it after the model has
    // finished the removal.
    std::unique_ptr<TListItem> gone = std::move(FItems[std::size_t(index)]);
    FItems.erase(FItems.begin() + index);
    Renumber(index);
    if (!Updating()) model.EndRemove();
    FOwner->ItemRemoved(gone.get());
    gone.reset();
    if (failure) std::rethrow_exception(failure);
}

void TListItems::Clear()
{
    if (FItems.empty()) return;
    std::exception_ptr failure;
    if (FOwner->OnDeletion)
        for (const auto& item : FItems) AnnounceDeletion(item.get(), failure);
    TListModel& model = *FOwner->FModel;
    if (Updating())
        FUpdates.ResetNeeded();
    else
        model.BeginReset();
    std::vector<std::unique_ptr<TListItem>> gone = std::move(FItems);
    FItems.clear();
    // Clear makes no ItemRemoved calls, so the count is zeroed here, before the model's reset
    // ends.
    FOwner->FSelCount = 0;
    if (!Updating()) model.EndReset();
    gone.clear();
    if (failure) std::rethrow_exception(failure);
}

void TListItems::RowChanged(const TListItem* item)
{
    if (Updating())
        FUpdates.RepaintNeeded();
    else
        FOwner->FModel->RowChanged(item->FIndex);
}

void TListItems::BeginUpdate()
{
    if (FUpdates.Open()) FOwner->UpdateBegun();
}

void TListItems::EndUpdate()
{
    // Closing an inner bracket stops here and leaves the pending work to the outermost one.
    if (!FUpdates.Close()) return;
    const TViewUpdates::TPending pending = FUpdates.TakePending();
    FOwner->UpdateEnded(pending.Reset, pending.Repaint);
}
