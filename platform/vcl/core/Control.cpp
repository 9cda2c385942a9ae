// TControl: the class, its widget and the life of both, its parent, text,
// visibility, enabled state, hint and popup menu, and repainting. Its layout,
// the looks it takes from its parent, its focus and its input live in
// ControlBounds.cpp, ControlLooks.cpp, ControlFocus.cpp and ControlInput.cpp.
#include "Controls.h"

#include "ClassBuilder.h"
#include "ControlEvents.h"
#include "FlagScope.h"
#include "Forms.h"
#include "Menus.h"
#include "QtDeliveries.h"

#include <QAbstractScrollArea>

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
// Painting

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

