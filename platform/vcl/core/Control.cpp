#include "Controls.h"

#include "ClassBuilder.h"
#include "ControlEvents.h"
#include "FlagScope.h"
#include "Forms.h"
#include "Guard.h"
#include "Menus.h"
#include "QtDeliveries.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

IMPLEMENT_CLASS(TControl, Controls)
{
    p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    p.Property("Anchors", &TControl::Anchors, &TControl::SetAnchors);
    p.Property("Color", &TControl::Color, &TControl::SetColor);
    p.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(1);
    p.Property("Font", &TControl::Font, &TControl::SetFont);
    p.Property("Height", &TControl::Height, &TControl::SetHeight);
    p.Property("Hint", &TControl::Hint, &TControl::SetHint);
    p.Property("Left", &TControl::Left, &TControl::SetLeft);
    p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(1);
    p.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(1);
    p.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(1);
    p.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    p.Property("Top", &TControl::Top, &TControl::SetTop);
    p.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(1);
    p.Property("Width", &TControl::Width, &TControl::SetWidth);
    p.Property("OnClick", &TControl::OnClick);
    p.Property("OnDblClick", &TControl::OnDblClick);
    p.Property("OnMouseDown", &TControl::OnMouseDown);
    p.Property("OnMouseMove", &TControl::OnMouseMove);
    p.Property("OnMouseUp", &TControl::OnMouseUp);
    p.Property("OnResize", &TControl::OnResize);
    p.Property("OnContextPopup", &TControl::OnContextPopup);
    p.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu<TPopupMenu>);
}

namespace {

constexpr const char* ControlProperty = "vclControl";
TPopupMenuOpener PopupMenuOpener = nullptr;

TMouseButton MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

} // namespace

AnsiString GetShortHint(std::string_view hint)
{
    const auto bar = hint.find('|');
    return AnsiString(bar == std::string_view::npos ? hint : hint.substr(0, bar));
}

AnsiString GetLongHint(std::string_view hint)
{
    const auto bar = hint.find('|');
    return AnsiString(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

void SetPopupMenuOpener(TPopupMenuOpener opener) { PopupMenuOpener = opener; }

// ---------------------------------------------------------------------------
// The Qt side

TControlEvents::TControlEvents(TControl* control, QWidget* widget) : QObject(widget), Control(control) {}

bool TControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (!Control || !watched->isWidgetType()) return false;
    bool swallow = false;
    TControl* control = Control;
    // Qt walks on through the widget's filters and delivers the event to it
    // once this returns, also when the control's handler freed the control.
    const TQtDelivery delivering(watched);
    Guarded([&] { swallow = control->DispatchWidgetEvent(static_cast<QWidget*>(watched), event); }, control);
    return swallow;
}

void TPlainWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TPlainWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TPlainWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void TPlainWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

TPaintWidget::TPaintWidget(QWidget* parent, std::function<void(QPainter&)> paint)
    : TPlainWidget(parent), FPaint(std::move(paint))
{
}

void TPaintWidget::paintEvent(QPaintEvent*)
{
    const TQtDelivery delivering(this);
    QPainter painter(this);
    Guarded([&] { FPaint(painter); });
}

// ---------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = MakeClosure<&TControl::FontChangedEvent>(this);
}

TControl::~TControl()
{
    BeginDestroy();
    if (TCustomForm* form = GetParentForm(this)) form->ControlGone(this);
    if (FParent) FParent->RemoveControl(this);
    // Once Qt is done with it, when the control is freed by a handler run
    // from the widget (or from one inside it).
    DisposeQtObject(std::exchange(FWidget, nullptr));
}

void TControl::BeginDestroy()
{
    if (FDestroying) return;
    FDestroying = true;
    if (FEvents) FEvents->Control = nullptr;
    if (FWidget) FWidget->setProperty(ControlProperty, QVariant());
}

QWidget* TControl::Widget()
{
    if (FWidget) return FWidget;
    if (FCreatingWidget) throw EInvalidOperation("Control '" + Name() + "' asked for its widget while making it");
    if (FDestroying) throw EInvalidOperation("Control '" + Name() + "' is being freed");
    Application->Initialize();
    QWidget* parentWidget = FParent ? FParent->ClientWidget() : nullptr;
    QWidget* widget = nullptr;
    // The filter exists before the widget, so that CreateWidget can hook the
    // inner widgets it makes (an item view's viewport) with HookWidgetEvents.
    FEvents = new TControlEvents(this, nullptr);
    try {
        const TFlagScope creating(FCreatingWidget);
        widget = CreateWidget(parentWidget);
    } catch (...) {
        delete std::exchange(FEvents, nullptr);
        throw;
    }
    FWidget = widget;
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    FEvents->setParent(widget);
    widget->installEventFilter(FEvents);
    QObject::connect(widget, &QObject::destroyed, FEvents, [events = FEvents] {
        if (events->Control) events->Control->WidgetDestroyed();
    });
    FWidgetFocusPolicy = int(widget->focusPolicy());
    PlaceWidget();
    const TFlagScope busy(FUpdatingWidget);
    UpdateWidget();
    if (FParent) widget->setVisible(FVisible);
    return widget;
}

void TControl::WidgetDestroyed()
{
    FWidget = nullptr;
    FEvents = nullptr;
}

QWidget* TControl::CreateWidget(QWidget* parent) { return new TPlainWidget(parent); }

void TControl::UpdateWidget()
{
    EnabledChanged();
    FontChanged();
    ColorChanged();
    TextChanged();
    ApplyToolTip();
    ApplyFocusPolicy();
}

void TControl::HookWidgetEvents(QWidget* inner)
{
    if (FEvents && inner) inner->installEventFilter(FEvents);
}

TControl* TControl::FromWidget(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant v = widget->property(ControlProperty);
        if (v.isValid()) return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent) return;
    if (parent) {
        const auto* self = dynamic_cast<const TWinControl*>(this);
        if (static_cast<TControl*>(parent) == this || (self && self->ContainsControl(parent)))
            throw EInvalidOperation("Control '" + Name() + "' cannot have itself or a control inside it as its parent");
    }
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
    ParentChanged();
}

// ---------------------------------------------------------------------------
// Bounds and anchors

void TControl::SetBounds(int left, int top, int width, int height) { ApplyBounds(left, top, width, height, false); }

void TControl::SetLayoutBounds(int left, int top, int width, int height)
{
    ApplyBounds(left, top, width, height, true);
}

void TControl::ApplyBounds(int left, int top, int width, int height, bool fromLayout)
{
    width = std::max(0, width);
    height = std::max(0, height);
    const bool resized = width != FWidth || height != FHeight;
    const bool moved = left != FLeft || top != FTop;
    if (!resized && !moved) {
        if (!fromLayout) RecordAnchorOrigin();
        return;
    }
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (!fromLayout) RecordAnchorOrigin();
    if (FWidget) PlaceWidget();
    if (resized) Resized();
    if (FParent && !FParent->FAligning && FAlign != alNone) FParent->RealignFor(this);
}

void TControl::PlaceWidget()
{
    if (FWidget) FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::Resized() { OnResize(this); }

void TControl::RecordAnchorOrigin()
{
    FAnchorBounds = BoundsRect();
    if (FParent)
        FAnchorParentSize = {FParent->ClientWidth(), FParent->ClientHeight()};
    else
        FAnchorParentSize = {-1, -1};
}

void TControl::AnchorTo(int parentWidth, int parentHeight)
{
    if (FAnchorParentSize.X < 0) {
        RecordAnchorOrigin();
        return;
    }
    const TRect& o = FAnchorBounds;
    auto place = [](bool near, bool far, int start, int size, int delta, int& outStart, int& outSize) {
        outStart = start;
        outSize = size;
        if (near && far)
            outSize = size + delta;
        else if (far)
            outStart = start + delta;
        else if (!near)
            outStart = start + delta / 2;
    };
    int left, width, top, height;
    place(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), o.Left, o.Width(), parentWidth - FAnchorParentSize.X,
          left, width);
    place(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), o.Top, o.Height(),
          parentHeight - FAnchorParentSize.Y, top, height);
    SetLayoutBounds(left, top, width, height);
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign) return;
    const TAlign old = FAlign;
    FAlign = align;
    // An aligned control keeps the edges it is aligned to.
    switch (align) {
    case alTop: FAnchors = TAnchors{akLeft, akTop, akRight}; break;
    case alBottom: FAnchors = TAnchors{akLeft, akRight, akBottom}; break;
    case alLeft: FAnchors = TAnchors{akLeft, akTop, akBottom}; break;
    case alRight: FAnchors = TAnchors{akTop, akRight, akBottom}; break;
    case alClient: FAnchors = TAnchors{akLeft, akTop, akRight, akBottom}; break;
    case alNone:
        if (old != alNone) FAnchors = TAnchors{akLeft, akTop};
        break;
    }
    if (FParent) FParent->RealignFor(this);
}

void TControl::SetAnchors(TAnchors anchors)
{
    if (anchors == FAnchors) return;
    FAnchors = anchors;
    RecordAnchorOrigin();
}

TPoint TControl::ClientToScreen(TPoint p)
{
    const QPoint g = Widget()->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p)
{
    const QPoint l = Widget()->mapFromGlobal(QPoint(p.X, p.Y));
    return {l.x(), l.y()};
}

// ---------------------------------------------------------------------------
// Text, visibility, hints, fonts, colours

void TControl::SetText(const AnsiString& text)
{
    if (text == FText) return;
    FText = text;
    TextChanged();
}

void TControl::TextChanged() {}

void TControl::SetVisible(bool visible)
{
    if (visible == FVisible) return;
    FVisible = visible;
    VisibleChanged();
}

void TControl::VisibleChanged()
{
    if (FWidget && FParent) FWidget->setVisible(FVisible);
    if (FParent && FAlign != alNone) FParent->RealignFor(this);
}

bool TControl::Showing() const
{
    if (!FVisible) return false;
    return FParent ? FParent->Showing() : true;
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    EnabledChanged();
}

void TControl::EnabledChanged()
{
    if (FWidget) FWidget->setEnabled(FEnabled);
}

void TControl::SetHint(const AnsiString& hint)
{
    if (hint == FHint) return;
    FHint = hint;
    ApplyToolTip();
}

void TControl::SetShowHint(bool show)
{
    FParentShowHint = false;
    if (show == FShowHint) return;
    FShowHint = show;
    ApplyToolTip();
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (TControl* c : self->FControls) c->ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool parent)
{
    if (parent == FParentShowHint) return;
    FParentShowHint = parent;
    if (parent) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (!FParentShowHint || !FParent) return;
    const bool parentShow = FParent->FShowHint;
    if (parentShow != FShowHint) {
        FShowHint = parentShow;
        ApplyToolTip();
        if (auto* self = dynamic_cast<TWinControl*>(this))
            for (TControl* c : self->FControls) c->ParentShowHintChanged();
    }
}

void TControl::ApplyToolTip()
{
    if (!FWidget) return;
    FWidget->setToolTip(FShowHint && !FHint.empty() ? QString::fromStdString(GetShortHint(FHint)) : QString());
}

// The hint that stands for the control: its own, or its nearest parent's.
AnsiString TControl::EffectiveHint() const
{
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FHint.empty()) return c->FHint;
    return {};
}

void TControl::FontChangedEvent(TObject*)
{
    if (!FSettingParentFont) FParentFont = false;
    FontChanged();
}

void TControl::FontChanged()
{
    if (!FWidget) return;
    FWidget->setFont(FFont->ToQFont());
    QPalette pal = FWidget->palette();
    const QColor text = ColorToQColor(FFont->Color());
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::ButtonText, text);
        FWidget->setPalette(pal);
    }
}

void TControl::SetParentFont(bool parent)
{
    if (parent == FParentFont) return;
    FParentFont = parent;
    if (parent) ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent) return;
    const TFlagScope setting(FSettingParentFont);
    FFont->Assign(FParent->Font());
}

void TControl::SetColor(TColor color)
{
    FParentColor = false;
    if (color == FColor) return;
    FColor = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parent)
{
    if (parent == FParentColor) return;
    FParentColor = parent;
    if (parent) ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!FParentColor || !FParent || FParent->Color() == FColor) return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::ColorChanged() {}

void TControl::AssignPopupMenu(TPopupMenu* menu, TComponent* component)
{
    if (component == FPopupMenuComponent) return;
    // Ties to menus stay once made: a free notification runs both ways, and
    // the menu keeps its own tie to the control it was opened for.
    FPopupMenu = menu;
    FPopupMenuComponent = component;
    if (component) component->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == opRemove && component && component == FPopupMenuComponent) {
        FPopupMenu = nullptr;
        FPopupMenuComponent = nullptr;
    }
}

void TControl::SetParentComponent(TComponent* parent)
{
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::Loaded()
{
    inherited::Loaded();
    RecordAnchorOrigin();
}

// ---------------------------------------------------------------------------
// Focus and painting

void TControl::ApplyFocusPolicy()
{
    if (!FWidget) return;
    const auto natural = Qt::FocusPolicy(FWidgetFocusPolicy);
    if (natural == Qt::NoFocus) return;
    const auto* win = dynamic_cast<const TWinControl*>(this);
    FWidget->setFocusPolicy(win && win->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TControl::CanFocus() const
{
    if (!FWidget || Qt::FocusPolicy(FWidgetFocusPolicy) == Qt::NoFocus) return false;
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible || !c->FEnabled) return false;
    return true;
}

bool TControl::Focused() const
{
    return FWidget && FromWidget(QApplication::focusWidget()) == this;
}

void TControl::SetFocus()
{
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (TCustomForm* form = GetParentForm(this))
        if (auto* win = dynamic_cast<TWinControl*>(this)) form->FocusMoved(win);
    FWidget->setFocus(Qt::OtherFocusReason);
}

// Where the widget draws its contents as well as itself: an item view or a
// text editor draws them in its viewport, which repainting the frame around
// it leaves as it was.
namespace {
QWidget* ContentsWidget(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area ? area->viewport() : nullptr;
}
} // namespace

void TControl::Repaint()
{
    if (!FWidget) return;
    FWidget->repaint();
    if (QWidget* contents = ContentsWidget(FWidget)) contents->repaint();
}

void TControl::Invalidate()
{
    if (!FWidget) return;
    FWidget->update();
    if (QWidget* contents = ContentsWidget(FWidget)) contents->update();
}

void TControl::BringToFront()
{
    if (FWidget) FWidget->raise();
}

// ---------------------------------------------------------------------------
// Input

void TControl::Click() { OnClick(this); }

void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::KeyDown(std::uint16_t& key, TShiftState shift) { OnKeyDown(this, key, shift); }

void TControl::KeyUp(std::uint16_t& key, TShiftState shift) { OnKeyUp(this, key, shift); }

void TControl::KeyPress(char& key) { OnKeyPress(this, key); }

void TControl::DoContextPopup(TPoint mousePos, bool& handled)
{
    const TWeakRef<TControl> self(this);
    OnContextPopup(this, mousePos, handled);
    if (!self || handled || !FPopupMenu || !PopupMenuOpener) return;
    handled = true;
    PopupMenuOpener(FPopupMenu, this, ClientToScreen(mousePos));
}

bool TControl::DispatchWidgetEvent(QWidget* watched, QEvent* event)
{
    if (FDestroying) return false;
    return WidgetEvent(watched, event);
}

bool TControl::WidgetEvent(QWidget* watched, QEvent* event)
{
    // Each handler may free the control: what follows it asks first.
    const TWeakRef<TControl> self(this);
    // Positions are in the control's client coordinates.
    QWidget* origin = FWidget;
    if (auto* win = dynamic_cast<TWinControl*>(this)) origin = win->ClientWidget();
    auto local = [&](const QPointF& p) {
        return watched == origin ? p.toPoint() : origin->mapFromGlobal(watched->mapToGlobal(p.toPoint()));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = local(e->position());
        TShiftState shift = ShiftStateFromQt(unsigned(e->modifiers().toInt()), unsigned(e->buttons().toInt()));
        if (event->type() == QEvent::MouseButtonDblClick) {
            shift << ssDouble;
            if (e->button() == Qt::LeftButton) DblClick();
            if (!self) return false;
        } else if (e->button() == Qt::LeftButton) {
            FMousePressed = true;
        }
        MouseDown(MouseButtonOf(e->button()), shift, p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = local(e->position());
        const bool click = e->button() == Qt::LeftButton && FMousePressed && p.x() >= 0 && p.y() >= 0 &&
                           p.x() < FWidth && p.y() < FHeight;
        if (e->button() == Qt::LeftButton) FMousePressed = false;
        MouseUp(MouseButtonOf(e->button()), ShiftStateFromQt(unsigned(e->modifiers().toInt()), unsigned(e->buttons().toInt())),
                p.x(), p.y());
        if (self && click && ClicksOnRelease()) Click();
        return false;
    }
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = local(e->position());
        MouseMove(ShiftStateFromQt(unsigned(e->modifiers().toInt()), unsigned(e->buttons().toInt())), p.x(), p.y());
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        std::uint16_t key = VirtualKeyFromQt(e->key());
        if (!key) return false;
        const TShiftState shift = ShiftStateFromQt(unsigned(e->modifiers().toInt()));
        if (event->type() == QEvent::KeyRelease) {
            KeyUp(key, shift);
            return key == 0;
        }
        KeyDown(key, shift);
        if (key == 0) return true;
        if (!self) return false;
        const QString text = e->text();
        if (text.size() == 1 && text[0].unicode() < 0x80 && text[0].unicode() >= 0x20) {
            char c = char(text[0].unicode());
            KeyPress(c);
            if (c == 0) return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        const auto* e = static_cast<QContextMenuEvent*>(event);
        bool handled = false;
        const QPoint p = local(QPointF(e->pos()));
        DoContextPopup({p.x(), p.y()}, handled);
        return handled;
    }
    case QEvent::Enter:
        if (watched == FWidget) Application->SetHint(GetLongHint(EffectiveHint()));
        return false;
    case QEvent::Leave:
        if (watched == FWidget) Application->SetHint(FParent ? GetLongHint(FParent->EffectiveHint()) : AnsiString());
        return false;
    default: return false;
    }
}
