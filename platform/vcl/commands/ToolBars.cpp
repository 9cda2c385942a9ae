// TToolBar: lays its buttons out left to right below an etched top edge.
#include "ToolBars.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Guard.h"
#include "ImgList.h"
#include "ObjectLife.h"
#include "QtDeliveries.h"

#include <QMenu>
#include <QToolButton>

// Lays the buttons of a bar out in one row and moves those that do not fit into a popup menu.
// Setters that change sizes end in Realign, while changes of looks just repaint the buttons.
// AlignControls marks which visible buttons overflow, places the others and has PlaceMore show or
// hide the » button. ShowMore later builds its menu from those marks, read through
// OverflowedButtons, so the menu shows the state of the last layout.
IMPLEMENT_CLASS(TToolBar, ComCtrls)
{
    // The defaults repeat what a new bar starts with (alTop from the constructor, 23 x 22 and
    // false from the fields), so a change to one side needs the other changed too.
    p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alTop);
    p.Property("AutoSize", &TToolBar::AutoSize, &TToolBar::SetAutoSize).Default(0);
    p.Property("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight).Default(22);
    p.Property("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth).Default(23);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Property("Flat", &TToolBar::Flat, &TToolBar::SetFlat).Default(0);
    p.Property("Images", &TToolBar::Images, &TToolBar::SetImages);
}

namespace {
[[maybe_unused]] const bool Registered = [] {
    RegisterClasses({__classid<TToolBar>(), __classid<TToolButton>()});
    return true;
}();
} // namespace

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetAlign(alTop);
    SetBounds(0, 0, 150, 29);
}

TToolBar::~TToolBar()
{
    BeginDestroy();
}

void TToolBar::SetButtonWidth(int width)
{
    if (width == FButtonWidth) return;
    FButtonWidth = width;
    Realign();
}

void TToolBar::SetButtonHeight(int height)
{
    if (height == FButtonHeight) return;
    FButtonHeight = height;
    // The height follows first, so that the buttons are laid out in a bar of its final size.
    AdjustHeight();
    Realign();
}

void TToolBar::SetImages(TCustomImageList* images) { FImages.SetImages(images); }

void TToolBar::SetFlat(bool flat)
{
    if (flat == FFlat) return;
    FFlat = flat;
    ButtonsChanged();
}

void TToolBar::SetAutoSize(bool autoSize)
{
    if (autoSize == FAutoSize) return;
    FAutoSize = autoSize;
    AdjustHeight();
}

void TToolBar::AdjustHeight()
{
    // With the default button height of 22 the bar becomes 2 + 22 = 24 high.
    if (FAutoSize) SetHeight(EdgeHeight + FButtonHeight);
}

// Repaints without a new layout, because neither the pictures nor the flat look change a button's
// size. Separators are included: their line depends on Flat.
void TToolBar::ButtonsChanged()
{
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Invalidate();
}

int TToolBar::ButtonCount() const
{
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<const TToolButton*>(Controls(i))) ++count;
    return count;
}

TToolButton* TToolBar::Buttons(int index) const
{
    for (int i = 0, n = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i)); button && n++ == index) return button;
    throw EListError(Format("List index out of bounds (%d)", index));
}

void TToolBar::AdjustClientRect(TRect& rect) const { rect.Top += EdgeHeight; }

void TToolBar::AlignControls(TControl* cause, TRect& rect)
{
    // The base class may change rect, so the row is measured against what it leaves.
    TCustomControl::AlignControls(cause, rect);
    const auto widthOf = [this](const TToolButton* b) { return b->IsSeparator() ? b->FAskedWidth : FButtonWidth; };
    std::vector<TToolButton*> shown;
    int needed = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i)); button && button->Visible()) {
            shown.push_back(button);
            needed += widthOf(button);
        }
    // Ten 23-wide buttons need 230. In a width of 200 the row must end at 200 - 13 = 187, so eight
    // fit (184) and two overflow.
    const bool overflow = needed > rect.Width();
    const int end = overflow ? rect.Right - MoreWidth : rect.Right;
    int x = rect.Left;
    bool full = false;
    for (TToolButton* button : shown) {
        const int width = widthOf(button);
        // Once one button fails to fit, the rest overflow as well, even a narrow separator that
        // would fit; this keeps the menu a continuation of the row.
        full = full || (overflow && x + width > end);
        // Set on buttons that fit too, which brings them back when the bar has grown.
        button->SetOverflowed(full);
        if (full) continue;
        button->Place(x, rect.Top, width, FButtonHeight);
        x += width;
    }
    PlaceMore(overflow, rect);
}

void TToolBar::UpdateWidget()
{
    TCustomControl::UpdateWidget();
    // A layout done before the widget existed could not create the » button, so it is repeated
    // here.
    Realign();
}

std::vector<TToolButton*> TToolBar::OverflowedButtons() const
{
    std::vector<TToolButton*> buttons;
    for (int i = 0; i < ButtonCount(); ++i)
        if (TToolButton* b = Buttons(i); b->FOverflowed && b->Visible() && !b->IsSeparator()) buttons.push_back(b);
    return buttons;
}

void TToolBar::Paint()
{
    TCanvas* canvas = Canvas();
    // Shadow at y 0 and highlight at y 1 fill the EdgeHeight of 2 that AdjustClientRect keeps
    // free.
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->MoveTo(0, 0);
    canvas->LineTo(Width(), 0);
    canvas->Pen()->SetColor(clBtnHighlight);
    canvas->MoveTo(0, 1);
    canvas->LineTo(Width(), 1);
}

void TToolBar::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    FImages.Notification(component, operation);
}

QToolButton* TToolBar::MoreButton() const { return FMore; }

void TToolBar::PlaceMore(bool shown, const TRect& rect)
{
    QWidget* widget = ExistingWidget();
    if (!widget) return;
    // Made at the first overflow and then kept, merely hidden while the buttons fit. When the
    // bar's widget goes, the QPointer turns null and a later overflow makes a new one.
    if (!FMore && shown) {
        FMore = new QToolButton(widget);
        FMore->setAutoRaise(true);
        FMore->setText(QString::fromUtf8("\u00bb"));
        FMore->setToolTip(QStringLiteral("More"));
        FMore->setFocusPolicy(Qt::NoFocus);
        QObject::connect(FMore, &QToolButton::clicked, FMore, [this, alive = TWeakRef<TToolBar>(this)] {
            if (alive) Guarded([this] { ShowMore(); }, this);
        });
    }
    if (!FMore) return;
    FMore->setGeometry(rect.Right - MoreWidth, rect.Top, MoreWidth, FButtonHeight);
    FMore->setVisible(shown);
}

// The menu lists each button without room by its caption (the action's),
// with its picture, enabled state and check mark; choosing an entry clicks
// the button, which may free the bar.
void TToolBar::ShowMore()
{
    if (!FMore) return;
    auto* menu = new QMenu(FMore);
    // popup returns at once, so the menu outlives this method and has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const TCustomImageList* images = Images();
    for (TToolButton* button : OverflowedButtons()) {
        const AnsiString caption = button->Caption().empty() ? GetShortHint(button->Hint()) : button->Caption();
        QAction* entry = menu->addAction(QString::fromStdString(caption));
        if (images) entry->setIcon(images->Icon(button->ImageIndex()));
        entry->setEnabled(button->Enabled());
        // Checkable comes first because Qt ignores setChecked on an action that is not checkable.
        entry->setCheckable(button->Down());
        entry->setChecked(button->Down());
        // The button may be freed while the menu is open; the weak reference then makes the entry
        // do nothing.
        QObject::connect(entry, &QAction::triggered, menu, [menu, alive = TWeakRef<TToolButton>(button)] {
            const TQtDelivery delivering(menu);
            if (TToolButton* b = alive.Get()) Guarded([b] { b->Click(); }, b);
        });
    }
    menu->popup(FMore->mapToGlobal(QPoint(0, FMore->height())));
}
