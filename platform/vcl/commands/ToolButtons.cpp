// TToolButton: one picture button of a tool bar, drawn with the style's tool
// button look, and its tie to an action.
#include "ToolBars.h"

#include "ActionClient.h"
#include "ClassBuilder.h"
#include "ImgList.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>

// Draws a tool button through the Qt style and links it to an action and to the bar it lies on.
// FBar remembers that bar: changes of parent, bounds, style or visibility ask it to realign, and
// its layout answers through Place and SetOverflowed. Values from the action arrive through the
// setters listed in TActionShows, the same ones other callers use. Mouse events just set FHot and
// FPressed and ask for a repaint; Paint turns these and the properties into style flags.
IMPLEMENT_CLASS(TToolButton, ComCtrls)
{
    p.Property("Action", &TToolButton::Action, &TToolButton::SetAction);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Property("Down", &TToolButton::Down, &TToolButton::SetDown).Default(0);
    p.Property("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex).Default(-1);
    p.Property("Style", &TToolButton::Style, &TToolButton::SetStyle).Default(tbsButton);
}

// A button follows each property of its action while it still shows the
// action's value of it; the action's check mark is the button's Down.
template <> struct TActionShows<TToolButton> {
    static constexpr TShows Caption{&TControl::Caption, &TControl::SetCaption};
    static constexpr TShows Checked{&TToolButton::Down, &TToolButton::SetDown};
    static constexpr TShows Enabled{&TControl::Enabled, &TControl::SetEnabled};
    static constexpr TShows Hint{&TControl::Hint, &TControl::SetHint};
    static constexpr TShows ImageIndex{&TToolButton::ImageIndex, &TToolButton::SetImageIndex};
    static constexpr TShows Visible{&TControl::Visible, &TControl::SetVisible};
};

// FBar is still null here, so SetBounds records the asked width of 23 without realigning a bar.
TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 23, 22); }

TToolButton::~TToolButton()
{
    // Kept in a local because leaving the parent can reset FBar through ParentChanged.
    TToolBar* bar = FBar;
    BeginDestroy();
    FActionLink.reset();
    // The buttons after this one close the gap.
    if (TWinControl* parent = Parent()) parent->RemoveControl(this);
    // Done after the removal, so that the layout no longer finds this button. A bar that is itself
    // being destroyed is left alone.
    if (bar && !bar->Destroying()) bar->Realign();
}

// Looks at the present parent and gives null when that is no tool bar; FBar holds the result as of
// the last BarLayoutChanged.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

// ---------------------------------------------------------------------------
// Properties

void TToolButton::SetStyle(TToolButtonStyle style)
{
    if (style == FStyle) return;
    FStyle = style;
    // The style decides which width counts: a separator asked to be 8 wide takes 23 on a default
    // bar once it becomes a button.
    if (FBar) FBar->Realign();
    Invalidate();
}

void TToolButton::SetDown(bool down)
{
    if (down == FDown) return;
    FDown = down;
    Invalidate();
}

void TToolButton::SetImageIndex(int index)
{
    if (index == FImageIndex) return;
    FImageIndex = index;
    Invalidate();
}

void TToolButton::SetBounds(int left, int top, int width, int height)
{
    // The layout sets bounds through Place, so the asked width survives it. A description may thus
    // give Width 8 first and the separator style later, and the gap is still 8 wide.
    FAskedWidth = width;
    TGraphicControl::SetBounds(left, top, width, height);
    // The bar keeps its own order: a separator's new width moves the buttons after it.
    if (FBar) FBar->Realign();
}

void TToolButton::ParentChanged()
{
    TGraphicControl::ParentChanged();
    BarLayoutChanged();
}

void TToolButton::VisibleChanged()
{
    TGraphicControl::VisibleChanged();
    // The layout skips hidden buttons, so the ones after this close up or make room.
    if (FBar) FBar->Realign();
}

void TToolButton::SetOverflowed(bool overflowed)
{
    FOverflowed = overflowed;
    // Just the widget is hidden. Visible keeps its value, which is how OverflowedButtons tells a
    // button without room from one hidden on purpose.
    if (QWidget* widget = ExistingWidget()) widget->setVisible(Visible() && !overflowed);
}

void TToolButton::BarLayoutChanged()
{
    TToolBar* old = FBar;
    // FBar is updated before either bar realigns. On a move between bars the old one closes the
    // gap and the new one makes room; if the bar is unchanged, it realigns once.
    FBar = ToolBar();
    if (old && old != FBar && !old->Destroying()) old->Realign();
    if (FBar) FBar->Realign();
}

// ---------------------------------------------------------------------------
// The action

TBasicAction* TToolButton::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TToolButton::SetAction(TBasicAction* action)
{
    // During loading checkDefaults is true, so values already read for the button are not
    // overwritten by the action's.
    if (JoinAction(*this, FActionLink, action)) ActionChange(action, ComponentState().Contains(csLoading));
}

void TToolButton::ActionChange(TBasicAction* sender, bool checkDefaults)
{
    TakeFromAction(*this, sender, checkDefaults);
}

void TToolButton::Click()
{
    if (!Enabled() || IsSeparator()) return;
    // Turned before OnClick, so the handler sees the new state. With an action, Down follows the
    // action's check mark instead.
    if (FStyle == tbsCheck && !Action()) SetDown(!FDown);
    // Nothing of the button is used after the handler or the action returns, since either may free
    // it.
    if (OnClick)
        OnClick(this);
    else if (FActionLink)
        FActionLink->Execute();
}

void TToolButton::InitiateAction()
{
    if (FActionLink) FActionLink->Update();
}

// ---------------------------------------------------------------------------
// Looks

bool TToolButton::WidgetEvent(QWidget* watched, QEvent* event)
{
    if (watched == ExistingWidget()) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            FHot = event->type() == QEvent::Enter;
            Invalidate();
        }
    }
    return TGraphicControl::WidgetEvent(watched, event);
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && Enabled()) {
        FPressed = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TToolButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Enabled is not asked here: a button disabled while held down must still lose its pressed
    // look.
    if (button == mbLeft && FPressed) {
        FPressed = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TToolButton::Paint()
{
    QPainter* painter = Canvas()->Painter();
    QWidget* widget = ExistingWidget();
    if (!painter || !widget) return;
    if (IsSeparator()) {
        PaintSeparator();
        return;
    }
    const TToolBar* bar = ToolBar();
    const bool flat = bar && bar->Flat();
    // A disabled button is not drawn hot, and so not pressed by the mouse either, as that look
    // needs hot below.
    const bool hot = FHot && Enabled();

    QStyleOptionToolButton option;
    option.initFrom(widget);
    option.rect = QRect(0, 0, Width(), Height());
    // initFrom fills the state from the widget; these flags are cleared so that the button's own
    // fields decide them.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On | QStyle::State_Raised |
                      QStyle::State_HasFocus | QStyle::State_Enabled);
    if (Enabled()) option.state |= QStyle::State_Enabled;
    if (flat) option.state |= QStyle::State_AutoRaise;
    if (hot) option.state |= QStyle::State_MouseOver;
    // On a flat bar the raised edge appears just under the mouse; elsewhere it is constant.
    if (!flat || hot) option.state |= QStyle::State_Raised;
    if (FDown) option.state |= QStyle::State_On | QStyle::State_Sunken;
    option.subControls = QStyle::SC_ToolButton;
    if (FPressed && hot) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ToolButton;
    }
    option.features = QStyleOptionToolButton::None;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    // Without a bar or an image list the icon stays empty and the frame alone is drawn.
    if (const TCustomImageList* images = bar ? bar->Images() : nullptr) {
        option.icon = images->Icon(FImageIndex);
        option.iconSize = QSize(images->Width(), images->Height());
    }
    widget->style()->drawComplexControl(QStyle::CC_ToolButton, &option, painter, widget);
}

// A flat bar divides its groups with an etched line; other bars leave a gap.
void TToolButton::PaintSeparator()
{
    const TToolBar* bar = ToolBar();
    if (!bar || !bar->Flat()) return;
    TCanvas* canvas = Canvas();
    // The line is two pixels wide around the middle: a width of 8 puts the shadow at x 3 and the
    // highlight at x 4.
    const int x = Width() / 2 - 1;
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->MoveTo(x, 0);
    canvas->LineTo(x, Height());
    canvas->Pen()->SetColor(clBtnHighlight);
    canvas->MoveTo(x + 1, 0);
    canvas->LineTo(x + 1, Height());
}
