// The columns of a list view.
#include "ListViews.h"

#include "ClassBuilder.h"

#include <algorithm>

IMPLEMENT_CLASS(TListColumn, ComCtrls)
{
    p.Property("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
    p.Property("Width", &TListColumn::Width, &TListColumn::SetWidth).Default(50);
}

IMPLEMENT_CLASS(TListColumns, ComCtrls) {}

TListColumn::TListColumn(TListColumns* columns) : FColumns(columns) {}

TListColumn::~TListColumn() = default;

void TListColumn::Assign(const TPersistent* source)
{
    if (const auto* c = dynamic_cast<const TListColumn*>(source)) {
        // Both fields are written directly so that the owner hears of one change, not of one for
        // each setter.
        FCaption = c->FCaption;
        FWidth = c->FWidth;
        if (FColumns) FColumns->Changed(this);
        return;
    }
    inherited::Assign(source);
}

int TListColumn::Index() const
{
    if (!FColumns) return -1;
    const auto& items = FColumns->FItems;
    // The column is looked up by address, so its index follows insertions and deletions without
    // being stored.
    const auto at = std::find_if(items.begin(), items.end(), [this](const auto& c) { return c.get() == this; });
    return int(at - items.begin());
}

void TListColumn::SetCaption(const AnsiString& caption)
{
    if (caption == FCaption) return;
    FCaption = caption;
    if (FColumns) FColumns->Changed(this);
}

void TListColumn::SetWidth(int width)
{
    // Clamped before the comparison: -5 on a column of width 0 is no change and notifies nobody.
    if (width < 0) width = 0;
    if (width == FWidth) return;
    FWidth = width;
    if (FColumns) FColumns->Changed(this);
}

TListColumns::TListColumns(TCustomListView* owner) : FOwner(owner) {}

TListColumns::~TListColumns() = default;

void TListColumns::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TListColumns*>(source);
    if (!other) {
        inherited::Assign(source);
        return;
    }
    // Assigning to itself would clear the very columns it is about to copy.
    if (other == this) return;
    BeginUpdate();
    FItems.clear();
    for (const auto& c : other->FItems) Add()->Assign(c.get());
    // Set by hand so that copying an empty source, where no Add runs, still reports the cleared
    // columns. Copying three columns calls Changed six times, yet the owner hears once, from
    // EndUpdate.
    FChangedInUpdate = true;
    EndUpdate();
}

TListColumn* TListColumns::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[std::size_t(index)].get();
}

TListColumn* TListColumns::Add()
{
    // The vector holds pointers, so a TListColumn* handed out earlier survives its growth.
    FItems.push_back(std::make_unique<TListColumn>(this));
    Changed(nullptr);
    return FItems.back().get();
}

void TListColumns::Delete(int index)
{
    Items(index);  // checks the index
    FItems.erase(FItems.begin() + index);
    Changed(nullptr);
}

void TListColumns::Clear()
{
    if (FItems.empty()) return;
    FItems.clear();
    Changed(nullptr);
}

void TListColumns::EndUpdate()
{
    // An unmatched call is ignored. Nested updates report at the outermost end: from 2 the count
    // drops to 1 and nothing is sent yet.
    if (FUpdateCount == 0 || --FUpdateCount > 0) return;
    if (std::exchange(FChangedInUpdate, false)) Changed(nullptr);
}

void TListColumns::Changed(const TListColumn* column)
{
    if (FUpdateCount > 0) {
        // Which column changed is forgotten here; EndUpdate sends null, which the list view
        // answers with a full model reset.
        FChangedInUpdate = true;
        return;
    }
    if (FOwner) FOwner->ColumnsChanged(column);
}
