// Tool bars: a row of picture buttons along the top of a form.
//
//   TToolBar* bar = new TToolBar(form);
//   bar->SetParent(form);                  // aligned to the top by default
//   bar->SetImages(images);
//   TToolButton* button = new TToolButton(form);
//   button->SetParent(bar);                // buttons line up in the order they come
//   button->SetAction(integerAction);      // picture, hint, enabled state, pressed look
//
// A bar too narrow for its buttons shows those that fit and, at its right
// end, a button (») whose menu holds the others.
//
// The buttons show pictures only. A button linked to an action takes the
// action's picture, hint (the short part is its tooltip), enabled state and
// check mark (shown pressed), and runs the action when clicked; see
// ActnList.h for how a button follows its action.
#pragma once

#include "ActnList.h"
#include "Controls.h"
#include "ImageListLink.h"
#include "NotifyEvent.h"

#include <QPointer>

#include <memory>
#include <vector>

class QToolButton;
class TCustomImageList;
class TToolBar;

DECLARE_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider)

class TToolButton : public TGraphicControl {
    DECLARE_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* AOwner);
    ~TToolButton() override;

    TBasicAction* Action() const;
    // Links the button to action (none unlinks it; the button keeps what it shows).
    void SetAction(TBasicAction* action);

    // A separator (or divider) is a gap as wide as the Width last asked for
    // (a description gives it before the style); the other styles take the
    // bar's ButtonWidth.
    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle style);
    bool IsSeparator() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
    // Shown pressed in.
    bool Down() const { return FDown; }
    void SetDown(bool down);
    // A picture of the bar's Images; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);

    // The bar the button lies on, or none.
    TToolBar* ToolBar() const;

    void SetBounds(int left, int top, int width, int height) override;
    // Runs OnClick when it is set, and the linked action otherwise; a check
    // button without an action turns its Down state first. Nothing happens
    // while the button is disabled.
    void Click() override;
    // Runs the linked action's OnUpdate.
    void InitiateAction();

protected:
    // Takes over what the action shows; while loading, only what the button
    // has no value of its own for (checkDefaults).
    virtual void ActionChange(TBasicAction* sender, bool checkDefaults);
    void Paint() override;
    bool WidgetEvent(QWidget* watched, QEvent* event) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void ParentChanged() override;
    void VisibleChanged() override;

private:
    friend class TToolBar;
    // Bounds given by the bar's layout.
    void Place(int left, int top, int width, int height) { SetLayoutBounds(left, top, width, height); }
    void BarLayoutChanged();
    void PaintSeparator();
    // The bar has no room for the button: it is not shown there.
    void SetOverflowed(bool overflowed);

    std::unique_ptr<TClientActionLink<TToolButton>> FActionLink;
    TToolButtonStyle FStyle = tbsButton;
    bool FDown = false;
    int FImageIndex = -1;
    int FAskedWidth = 23;
    bool FHot = false;      // the mouse is over the button
    bool FPressed = false;  // the left button went down on it and is held
    bool FOverflowed = false;
    TToolBar* FBar = nullptr;
};

class TToolBar : public TCustomControl {
    DECLARE_CLASS(TToolBar, TCustomControl)
public:
    // A bar along the top, with 23 x 22 buttons.
    explicit TToolBar(TComponent* AOwner);
    ~TToolBar() override;

    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int height);
    TCustomImageList* Images() const { return FImages.Images(); }
    void SetImages(TCustomImageList* images);
    // Flat buttons show their edge only under the mouse or pressed.
    bool Flat() const { return FFlat; }
    void SetFlat(bool flat);
    // AutoSize keeps the bar as high as its buttons and its top edge.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    // The buttons in the order they stand, left to right.
    int ButtonCount() const;
    // Raises EListError when index is out of range.
    TToolButton* Buttons(int index) const;

    // The height of the etched edge along the top, above the buttons.
    static constexpr int EdgeHeight = 2;
    // The width of the button that opens the menu of the buttons without room.
    static constexpr int MoreWidth = 13;

    // The buttons the bar has no room for, in order (none while all fit);
    // ShowMore opens their menu below the » button.
    std::vector<TToolButton*> OverflowedButtons() const;
    QToolButton* MoreButton() const;
    void ShowMore();

protected:
    void AdjustClientRect(TRect& rect) const override;
    void AlignControls(TControl* cause, TRect& rect) override;
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;

    void UpdateWidget() override;

private:
    void AdjustHeight();
    void ButtonsChanged();
    void PlaceMore(bool shown, const TRect& rect);

    int FButtonWidth = 23;
    int FButtonHeight = 22;
    TImageListLink FImages{*this, [this] { ButtonsChanged(); }};
    bool FFlat = false;
    bool FAutoSize = false;
    QPointer<QToolButton> FMore;  // owned by the bar's widget
};
