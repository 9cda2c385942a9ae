// What the tree view and the list view share as controls (internal to the
// item views): a Qt item view over a model of the platform's items, the
// canvas of their custom-draw events, the options both publish, the link to
// the image list of their items' pictures, the view's colour, and what their
// items' update brackets do to the view.
//
// TItemViewControl is an implementation base, not a class of the class
// library: it has no class reference of its own (StaticClass is
// TWinControl's), so TCustomTreeView and TCustomListView keep TWinControl as
// their parent class.
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "ImageListLink.h"
#include "ImgList.h"

#include <memory>
#include <utility>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;

class TItemViewControl : public TWinControl {
public:
    // Without a DECLARE_CLASS of its own the class says itself what it inherits.
    using inherited = TWinControl;

    ~TItemViewControl() override;

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool value);
    // false: the selection stays highlighted when the view loses the focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);

    // The drawing canvas of custom-draw events. Before each item its font is
    // the control's, in the highlight-text colour for a highlighted item;
    // the colour the handler leaves is the colour of the item's text.
    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    // A white, focusable control of the given size.
    TItemViewControl(TComponent* AOwner, int width, int height);

    // The Qt view, once it exists.
    QAbstractItemView* ItemView() const;
    // What every new Qt view gets: the model and the delegate, row
    // selection, smooth horizontal scrolling, no painting while an update
    // bracket is open, and the control's mouse events from its viewport.
    void SetUpView(QAbstractItemView& view, QAbstractItemModel& model, QAbstractItemDelegate* delegate,
                   bool updating);
    // Pushes the options into the view; a control adds its own and calls this.
    virtual void ApplyViewOptions();
    void ColorChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

    // The pictures of the items: the tree's Images, the list's SmallImages.
    TCustomImageList* ItemImages() const { return FImages.Images(); }
    void SetItemImages(TCustomImageList* images);

    // The index under a point of the client area; creates the view.
    QModelIndex IndexAt(int x, int y);
    // Where index is drawn, in client coordinates (wholeRow: from the left
    // edge to the right edge of the viewport); empty while it is not shown.
    TRect ItemRect(const QModelIndex& index, bool wholeRow) const;

    // Marks the control's own pushes into the view, whose echoes it ignores.
    class TPushing {
    public:
        explicit TPushing(TItemViewControl& control) : FControl(control) { ++FControl.FPushing; }
        ~TPushing() { --FControl.FPushing; }
        TPushing(const TPushing&) = delete;
        TPushing& operator=(const TPushing&) = delete;

    private:
        TItemViewControl& FControl;
    };
    bool Pushing() const { return FPushing > 0; }

    // Whether the platform's selection can go to the Qt view now: never
    // without a view; while the items are in an update it goes when the
    // update ends, which takes the mark (TakeSelectionPending).
    bool SelectionPushable(bool itemsUpdating);
    bool TakeSelectionPending() { return std::exchange(FSelectionPending, false); }

    // The items' first update bracket opened: the view stops painting.
    void UpdateBegun();
    // The last one closed and the view is up to date: it paints again, the
    // whole viewport at once when repaint.
    void UpdatesResumed(bool repaint);

private:
    std::unique_ptr<TCanvas> FCanvas;
    TImageListLink FImages{*this, [this] { ApplyViewOptions(); }};
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FHideSelection = true;
    int FPushing = 0;
    bool FSelectionPending = false;
};
