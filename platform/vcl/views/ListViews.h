// List views in report style: TListView with its columns (TListColumns of
// TListColumn) and rows (TListItems of TListItem).
//
// A row shows its Caption (with its picture from SmallImages) in the first
// column and SubItems[i] in column i + 1; sub-items beyond the columns are
// kept but not shown. The rows live here, in the platform; Qt sees them
// through an item model. Every ViewStyle is drawn as a report.
//
//   TListItems::TUpdate update(*list->Items());      // one repaint for the whole fill
//   TListItem* row = list->Items()->Add();
//   row->SetCaption("Name");
//   row->SubItems()->SetText("value\ntype\nkind\n");  // three sub-items
//
// Rows freed by Delete, Clear or the list view's destruction are dead;
// OnDeletion runs for each just before it goes (not when the list view
// itself is destroyed).
#pragma once

#include "Collection.h"
#include "CustomDraw.h"
#include "ImgList.h"
#include "ItemViews.h"
#include "NotifyEvent.h"
#include "StringList.h"
#include "ViewUpdates.h"

#include <exception>
#include <memory>
#include <vector>

class TListColumns;
class TListItem;
class TListItems;
class TCustomListView;
class TListModel;
class TListWidget;
class TListDelegate;

DECLARE_ENUM(TViewStyle, vsIcon, vsSmallIcon, vsList, vsReport)
DECLARE_ENUM(TItemChange, ctText, ctImage, ctState)

DECLARE_EVENT(TLVChangeEvent, TObject* Sender, TListItem* Item, TItemChange Change)
DECLARE_EVENT(TLVSelectItemEvent, TObject* Sender, TListItem* Item, bool Selected)
DECLARE_EVENT(TLVDeletedEvent, TObject* Sender, TListItem* Item)
DECLARE_EVENT(TLVAdvancedCustomDrawItemEvent, TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
              TCustomDrawStage Stage, bool& DefaultDraw)

// ---------------------------------------------------------------------------
// Columns. A window description lists them as `Columns = <item Caption =
// 'Name' Width = 170 end ...>`.

class TListColumn : public TCollectionItem {
    DECLARE_CLASS(TListColumn, TCollectionItem)
public:
    // Joins collection (when given) as its last column.
    explicit TListColumn(TCollection* collection) : TCollectionItem(collection) {}
    ~TListColumn() override;
    void Assign(const TPersistent* source) override;

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    // In pixels; the user's resizing of the column shows here.
    int Width() const { return FWidth; }
    void SetWidth(int width);
    AnsiString GetDisplayName() const override;

private:
    friend class TCustomListView;
    AnsiString FCaption;
    int FWidth = 50;
};

class TListColumns : public TCollection {
    DECLARE_CLASS(TListColumns, TCollection)
public:
    explicit TListColumns(TCustomListView* owner);
    ~TListColumns() override;

    TCustomListView* Owner() const { return FOwner; }
    TPersistent* GetOwner() const override;
    // Raises EListError when index is out of range.
    TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
    TListColumn* operator[](int index) const { return Items(index); }
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomListView* FOwner;
};

// ---------------------------------------------------------------------------
// Rows

// Only TListItems makes rows.
class TListItemKey {
    friend class TListItems;
    TListItemKey() = default;
};

class TListItem : public TPersistent {
    DECLARE_CLASS(TListItem, TPersistent)
public:
    TListItem(TListItemKey, TListItems* owner);
    ~TListItem() override;
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;

    TListItems* Owner() const { return FOwner; }
    TCustomListView* ListView() const;
    int Index() const { return FIndex; }

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    // A picture of the list's SmallImages; -1 for none.
    int ImageIndex() const { return FImages[0]; }
    void SetImageIndex(int index) { SetImage(0, index); }
    // The pictures by kind: 0 ImageIndex, 1 OverlayIndex, 2 StateIndex; the
    // last two are kept, not drawn.
    int GetImage(int which) const;
    void SetImage(int which, int index);
    // One entry per column after the first (TStrings::SetText: one per line).
    TStrings* SubItems() const { return &FSubItems; }
    void SetSubItems(const TStrings* subItems) { FSubItems.Assign(subItems); }
    // What the row carries; the list never owns or frees it.
    TObject* Data() const { return FData; }
    void SetData(TObject* data) { FData = data; }

    bool Selected() const { return FSelected; }
    void SetSelected(bool selected);
    // The row in the list's client coordinates; empty while the list has no window.
    TRect DisplayRect() const;
    // Deletes the row: this pointer dies.
    void Delete();

private:
    friend class TListItems;
    friend class TCustomListView;
    void SubItemsChanged(TObject* sender);

    TListItems* FOwner;
    int FIndex = 0;
    AnsiString FCaption;
    int FImages[3] = {-1, -1, -1};
    // In the row itself: one allocation a row fewer.
    mutable TStringList FSubItems;
    TObject* FData = nullptr;
    bool FSelected = false;
};

class TListItems : public TPersistent {
    DECLARE_CLASS(TListItems, TPersistent)
public:
    explicit TListItems(TCustomListView* owner) : FOwner(owner) {}
    ~TListItems() override;
    TListItems(const TListItems&) = delete;
    TListItems& operator=(const TListItems&) = delete;

    TCustomListView* Owner() const { return FOwner; }
    int Count() const { return int(FItems.size()); }
    int GetCount() const { return Count(); }
    // Raises EListError when index is out of range.
    TListItem* Item(int index) const;
    TListItem* operator[](int index) const { return Item(index); }
    // An empty row at the end.
    TListItem* Add();
    void Delete(int index);
    void Clear();

    // Between the first BeginUpdate and the last EndUpdate the list does not
    // repaint and its item model tells Qt nothing; the last EndUpdate brings
    // the view up to date at once. EndUpdate without BeginUpdate does nothing.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdates.Updating(); }

    // A scoped update: BeginUpdate now, EndUpdate however the scope is left.
    using TUpdate = TScopedUpdate<TListItems>;

private:
    friend class TListItem;
    friend class TCustomListView;
    friend class TListModel;
    // A row's texts or pictures changed.
    void RowChanged(const TListItem* item);
    void Renumber(int from);
    void AnnounceDeletion(TListItem* item, std::exception_ptr& failure);

    TCustomListView* FOwner;
    std::vector<std::unique_ptr<TListItem>> FItems;
    TViewUpdates FUpdates;
};

// ---------------------------------------------------------------------------
// The control

class TCustomListView : public TItemViewControl {
    DECLARE_CLASS(TCustomListView, TItemViewControl)
public:
    explicit TCustomListView(TComponent* AOwner);
    ~TCustomListView() override;

    TListColumns* Columns() const { return FColumns.get(); }
    void SetColumns(TListColumns* columns) { FColumns->Assign(columns); }
    TListItems* Items() const { return FItems.get(); }

    // The first selected row, or none.
    TListItem* Selected() const;
    TListItem* GetSelection() const { return Selected(); }
    // Selects item alone (none: no row selected).
    void SetSelected(TListItem* item);
    int SelCount() const { return FSelCount; }
    int GetSelCount() const { return FSelCount; }

    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool value);
    // RowSelect (false: a selected row is highlighted in its first column
    // only), ReadOnly, HideSelection and Canvas (the font colour a custom-draw
    // handler leaves is the colour of the row's texts): see TItemViewControl.

    // false: one row selected at most.
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    // Kept; the scroll bars look as usual.
    bool FlatScrollBars() const { return FFlatScrollBars; }
    void SetFlatScrollBars(bool value) { FFlatScrollBars = value; }
    TCustomImageList* SmallImages() const { return ItemImages(); }
    void SetSmallImages(TCustomImageList* images) { SetItemImages(images); }
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle style) { FViewStyle = style; }

    // The row at a point of the client area, or none.
    TListItem* GetItemAt(int x, int y);

    // A row's caption or picture changed (not reported inside an update), or
    // its selection (ctState, always).
    TLVChangeEvent OnChange;
    // A row was selected or deselected, however that was done.
    TLVSelectItemEvent OnSelectItem;
    // Just before a row is freed by Delete or Clear; the handler must not
    // change the rows.
    TLVDeletedEvent OnDeletion;
    // Once for each row drawn, before its cells are drawn.
    TLVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void FontChanged() override;
    void ApplyViewOptions() override;
    virtual void Change(TListItem* item, TItemChange change) { OnChange(this, item, change); }
    virtual void SelectItem(TListItem* item, bool selected) { OnSelectItem(this, item, selected); }
    virtual void Deleting(TListItem* item) { OnDeletion(this, item); }

private:
    friend class TListColumns;
    friend class TListItem;
    friend class TListItems;
    friend class TListWidget;
    friend class TListDelegate;

    TListWidget* View() const;
    void ApplyColumns();
    void ColumnsChanged(const TListColumn* column);
    void SetItemSelected(TListItem* item, bool selected);
    void PushItemSelection(const TListItem* item);
    void PushSelection();
    // From TListItems (and UpdateBegun).
    void UpdateEnded(bool reset, bool repaint);
    void ItemRemoved(const TListItem* item);
    // From the view.
    void ViewSelectionChanged();
    void ViewColumnResized(int column, int width);
    bool Syncing() const;

    std::unique_ptr<TListModel> FModel;
    std::unique_ptr<TListColumns> FColumns;
    std::unique_ptr<TListItems> FItems;
    int FSelCount = 0;
    bool FGridLines = false;
    bool FMultiSelect = false;
    bool FFlatScrollBars = false;
    TViewStyle FViewStyle = vsIcon;
};

class TListView : public TCustomListView {
    DECLARE_CLASS(TListView, TCustomListView)
public:
    explicit TListView(TComponent* AOwner) : TCustomListView(AOwner) {}
};
