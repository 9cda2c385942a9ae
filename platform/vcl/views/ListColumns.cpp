// The columns of a list view.
#include "ListViews.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TListColumn, ComCtrls)
{
    p.Property("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
    p.Property("Width", &TListColumn::Width, &TListColumn::SetWidth).Default(50);
}

IMPLEMENT_CLASS(TListColumns, ComCtrls) {}

TListColumn::~TListColumn() = default;

void TListColumn::Assign(const TPersistent* source)
{
    // The fields are copied directly, so the collection hears of one change instead of one from
    // each setter. Any other source is left to the base class.
    if (const auto* c = dynamic_cast<const TListColumn*>(source)) {
        FCaption = c->FCaption;
        FWidth = c->FWidth;
        Changed(false);
        return;
    }
    inherited::Assign(source);
}

void TListColumn::SetCaption(const AnsiString& caption)
{
    if (caption == FCaption) return;
    FCaption = caption;
    Changed(false);
}

void TListColumn::SetWidth(int width)
{
    // Clamped before the comparison: -5 on a column already 0 wide changes nothing and announces
    // nothing.
    if (width < 0) width = 0;
    if (width == FWidth) return;
    FWidth = width;
    Changed(false);
}

AnsiString TListColumn::GetDisplayName() const { return FCaption.empty() ? inherited::GetDisplayName() : FCaption; }

TListColumns::TListColumns(TCustomListView* owner) : TCollection(__classid<TListColumn>()), FOwner(owner) {}

TListColumns::~TListColumns() = default;

TPersistent* TListColumns::GetOwner() const { return FOwner; }

// The cast holds because the constructor names TListColumn as the item class; a null item stays
// null through it.
void TListColumns::Update(TCollectionItem* item) { FOwner->ColumnsChanged(static_cast<TListColumn*>(item)); }
