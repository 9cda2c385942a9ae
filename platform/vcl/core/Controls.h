// Controls: TControl, the windowed TWinControl and the windowless-looking
// TGraphicControl, with the layout of Left/Top/Width/Height, Align and Anchors.
//
// Every control owns one Qt widget and mirrors its own state into it: the
// control is the truth, the widget shows it. The widget is made on first need
// (when the control gets a parent, or is shown) by the virtual CreateWidget, so
// a descendant supplies its own QWidget subclass:
//
//   class TMyView : public TWinControl {
//       DECLARE_CLASS(TMyView, TWinControl)
//   public:
//       using TWinControl::TWinControl;
//   protected:
//       QWidget* CreateWidget(QWidget* parent) override
//       {
//           auto* view = new QTreeView(parent);
//           HookWidgetEvents(view->viewport());   // mouse events of the inner widget
//           return view;
//       }
//       void UpdateWidget() override;              // push the control's state
//   };
//
// Positions are in pixels relative to the parent's client area; the platform
// places every widget itself (no Qt layouts).
#pragma once

#include "Component.h"
#include "Graphics.h"
#include "NotifyEvent.h"
#include "ShortCuts.h"
#include "SysUtils.h"
#include "VclTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class QEvent;
class QWidget;

class TControl;
class TWinControl;
class TCustomForm;
class TPopupMenu;
class TControlEvents;

DECLARE_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
DECLARE_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
DECLARE_SET(TAnchors, TAnchorKind)
DECLARE_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
DECLARE_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)

// What closed a modal window: the button or command that ended it.
DECLARE_INTEGER_TYPE(TModalResult, std::int32_t)
constexpr TModalResult mrNone = TModalResult(0);
constexpr TModalResult mrOk = TModalResult(1);
constexpr TModalResult mrCancel = TModalResult(2);
constexpr TModalResult mrAbort = TModalResult(3);
constexpr TModalResult mrRetry = TModalResult(4);
constexpr TModalResult mrIgnore = TModalResult(5);
constexpr TModalResult mrYes = TModalResult(6);
constexpr TModalResult mrNo = TModalResult(7);
constexpr TModalResult mrAll = TModalResult(8);
constexpr TModalResult mrNoToAll = TModalResult(9);
constexpr TModalResult mrYesToAll = TModalResult(10);

DECLARE_EVENT(TMouseEvent, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
DECLARE_EVENT(TMouseMoveEvent, TObject* Sender, TShiftState Shift, int X, int Y)
DECLARE_EVENT(TKeyEvent, TObject* Sender, std::uint16_t& Key, TShiftState Shift)
DECLARE_EVENT(TKeyPressEvent, TObject* Sender, char& Key)
DECLARE_EVENT(TContextPopupEvent, TObject* Sender, TPoint MousePos, bool& Handled)

// A hint "short|long": the short part is the tooltip, the long part what the
// status bar shows. A hint without a bar is both.
AnsiString GetShortHint(std::string_view hint);
AnsiString GetLongHint(std::string_view hint);

// How a control's PopupMenu is opened (at a point on the screen). The menus
// unit installs it; until then a context-menu request only runs OnContextPopup.
using TPopupMenuOpener = void (*)(TPopupMenu* menu, TControl* control, TPoint screenPos);
void SetPopupMenuOpener(TPopupMenuOpener opener);

// The least and the most a form's outer size may be, in pixels; 0 leaves
// that side free. The window system keeps the window within them.
class TSizeConstraints : public TPersistent {
    DECLARE_CLASS(TSizeConstraints, TPersistent)
public:
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value) { Set(FMinWidth, value); }
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int value) { Set(FMinHeight, value); }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int value) { Set(FMaxWidth, value); }
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int value) { Set(FMaxHeight, value); }
    void Assign(const TPersistent* source) override;

    // The width and the height kept within the constraints.
    int Width(int width) const { return Within(width, FMinWidth, FMaxWidth); }
    int Height(int height) const { return Within(height, FMinHeight, FMaxHeight); }

    TNotifyEvent OnChange;

private:
    void Set(int& field, int value);
    static int Within(int value, int least, int most);

    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};

class TControl : public TComponent {
    DECLARE_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // The widget, made on first use.
    QWidget* Widget();
    bool HandleAllocated() const { return FWidget != nullptr; }
    void HandleNeeded() { Widget(); }

    TWinControl* Parent() const { return FParent; }
    // Moves the control into parent's list of controls (none takes it out).
    // Raises EInvalidOperation for a parent that is the control or inside it.
    virtual void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // The client area, at 0,0; for most controls the whole control.
    virtual TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    virtual void SetClientWidth(int value) { SetWidth(value); }
    virtual void SetClientHeight(int value) { SetHeight(value); }
    TPoint ClientToScreen(TPoint p);
    TPoint ScreenToClient(TPoint p);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);

    // Caption and Text are one string, as in the class library.
    const AnsiString& GetText() const { return FText; }
    void SetText(const AnsiString& text);
    const AnsiString& Caption() const { return FText; }
    void SetCaption(const AnsiString& text) { SetText(text); }

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a top-level window visible too.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);

    const AnsiString& Hint() const { return FHint; }
    void SetHint(const AnsiString& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool parent);

    // Setting a font or colour of its own ends taking the parent's.
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parent);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parent);

    // The context menu. TPopupMenu is only declared here: the setter is a
    // template so that the menu converts to its component where the menus
    // unit is known (publish it as &TControl::SetPopupMenu<TPopupMenu>).
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    template <class M> void SetPopupMenu(M* menu) { AssignPopupMenu(menu, menu); }
    void SetPopupMenu(std::nullptr_t) { AssignPopupMenu(nullptr, nullptr); }
    void AssignPopupMenu(TPopupMenu* menu, TComponent* component);

    // Focus. SetFocus raises EInvalidOperation when the control cannot take it.
    virtual bool CanFocus() const;
    virtual bool Focused() const;
    virtual void SetFocus();

    // Repaints the control now (Refresh, Repaint) or at the next chance (Invalidate).
    void Refresh() { Repaint(); }
    virtual void Repaint();
    virtual void Invalidate();
    void BringToFront();

    virtual void Click();
    virtual void DblClick();
    // The control is being freed: no more events reach it.
    bool Destroying() const { return FDestroying; }

    // The control whose widget is widget or holds it; none when widget is no
    // control's.
    static TControl* FromWidget(const QWidget* widget);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TContextPopupEvent OnContextPopup;

protected:
    // Makes the widget, a child of parent (none for a top-level window).
    // The platform then sets its geometry and pushes the state through
    // UpdateWidget; a descendant calls the inherited UpdateWidget first.
    virtual QWidget* CreateWidget(QWidget* parent);
    virtual void UpdateWidget();
    // Events of the widget (and of inner widgets passed to HookWidgetEvents),
    // inside the application's guard. Returns true to swallow the event.
    virtual bool WidgetEvent(QWidget* watched, QEvent* event);
    void HookWidgetEvents(QWidget* inner);
    // Moves the widget to the control's bounds (top-level windows override).
    virtual void PlaceWidget();

    // Reactions to the control's own changes.
    virtual void TextChanged();
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void EnabledChanged();
    virtual void VisibleChanged();
    virtual void ParentChanged() {}
    virtual void Resized();
    // A parent's font, colour or ShowHint changed: take it if asked to.
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    void ParentShowHintChanged();

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyUp(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // Runs OnContextPopup, then opens PopupMenu unless handled.
    virtual void DoContextPopup(TPoint mousePos, bool& handled);

    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

public:
    // A window description nests a control in the windowed control it is
    // written in: that becomes its Parent.
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

protected:
    // Bounds set by the platform's layout, which keep the anchors' reference.
    void SetLayoutBounds(int left, int top, int width, int height);
    QWidget* ExistingWidget() const { return FWidget; }
    // True while UpdateWidget runs for a widget just made.
    bool WidgetUpdating() const { return FUpdatingWidget; }
    // Whether a mouse release over the control is a click (a push button
    // takes its clicks from its widget instead).
    virtual bool ClicksOnRelease() const { return true; }
    // The first step of every destructor of the chain: detaches the events.
    void BeginDestroy();

private:
    friend class TWinControl;
    friend class TControlEvents;
    friend class TCustomForm;

    void ApplyBounds(int left, int top, int width, int height, bool fromLayout);
    void RecordAnchorOrigin();
    void AnchorTo(int parentWidth, int parentHeight);
    void ApplyToolTip();
    void ApplyFocusPolicy();
    AnsiString EffectiveHint() const;
    void FontChangedEvent(TObject* sender);
    bool DispatchWidgetEvent(QWidget* watched, QEvent* event);

    void WidgetDestroyed();

    QWidget* FWidget = nullptr;
    TControlEvents* FEvents = nullptr;
    bool FCreatingWidget = false;
    bool FUpdatingWidget = false;
    bool FDestroying = false;
    int FWidgetFocusPolicy = 0;
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    TRect FAnchorBounds;
    TPoint FAnchorParentSize{-1, -1};
    AnsiString FText;
    bool FVisible = true;
    bool FEnabled = true;
    AnsiString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FSettingParentFont = false;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    TPopupMenu* FPopupMenu = nullptr;
    TComponent* FPopupMenuComponent = nullptr;
    bool FMousePressed = false;
};

class TWinControl : public TControl {
    DECLARE_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    // Frees the child controls first, while the control is still whole.
    ~TWinControl() override;

    int ControlCount() const { return int(FControls.size()); }
    // Raises EListError when index is out of range.
    TControl* Controls(int index) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // control is this control or lies inside it.
    bool ContainsControl(const TControl* control) const;

    // Position among the parent's windowed controls for the Tab key.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool stop);
    // The windowed controls inside this one, in tab order, depth first.
    std::vector<TWinControl*> TabOrderList() const;

    // Lays out the child controls again: anchors, then Align in the order
    // top, bottom, left, right, client. DisableAlign/EnableAlign nest.
    void Realign();
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel > 0; }

    // Where the child controls' widgets live; the widget itself by default.
    virtual QWidget* ClientWidget() { return Widget(); }

    // Whether the control uses key itself (a multi-line memo takes Enter),
    // so that the form does not treat it as a dialog key.
    virtual bool WantsKey(TShortCut key) const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // The area the aligned children share: ClientRect less borders.
    virtual void AdjustClientRect(TRect& rect) const;
    // Places the aligned children in rect; cause is the control whose change
    // asked for it (it goes first among controls at the same position), or none.
    virtual void AlignControls(TControl* cause, TRect& rect);
    void RealignFor(TControl* cause);
    void Resized() override;
    void FontChanged() override;
    void ColorChanged() override;
    void Loaded() override;
    virtual void DoEnter() { OnEnter(this); }
    virtual void DoExit() { OnExit(this); }

private:
    friend class TControl;
    friend class TControlEvents;
    friend class TCustomForm;

    void UpdateTabChain();
    void AppendTabOrder(std::vector<TWinControl*>& list) const;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    int FWantedTabOrder = -1;  // asked for before the control had a parent
    int FAlignLevel = 0;
    bool FAligning = false;
};

// A control that draws itself on its canvas.
class TGraphicControl : public TControl {
    DECLARE_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // Draws the control; the canvas is bound and its font is the control's.
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> FCanvas;
};

// A windowed control that draws itself on its canvas (a panel).
class TCustomControl : public TWinControl {
    DECLARE_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // Draws the control; the canvas is bound and its font is the control's.
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> FCanvas;
};

// The control whose widget is widget or holds it (see TControl::FromWidget).
// Named for the class library's lookup from a window handle.
inline TControl* FindControl(const QWidget* widget) { return TControl::FromWidget(widget); }
