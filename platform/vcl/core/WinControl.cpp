/*
 * Keeps a window control's children, the tab order among those that are windows themselves, and
 * the layout of the client area. InsertControl and RemoveControl change FControls, FTabList and
 * the child's FParent together, then bring layout and tab chain up to date. Layout requests go
 * through RealignFor, which moves anchored children first and then lets AlignControls share out
 * the remaining rectangle. Tab changes end in UpdateTabChain, which climbs to the topmost parent
 * and passes the order to Qt.
 */
#include "Controls.h"

#include "ClassBuilder.h"
#include "FlagScope.h"

#include <QWidget>

#include <algorithm>
#include <array>

IMPLEMENT_CLASS(TWinControl, Controls)
{
    p.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
    p.Property("OnEnter", &TWinControl::OnEnter);
    p.Property("OnExit", &TWinControl::OnExit);
    p.Property("OnKeyDown", &TWinControl::OnKeyDown);
    p.Property("OnKeyPress", &TWinControl::OnKeyPress);
    p.Property("OnKeyUp", &TWinControl::OnKeyUp);
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    BeginDestroy();
    // Each child takes itself out of the list as it goes.
    while (!FControls.empty()) delete FControls.back();
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= int(FControls.size()))
        throw EListError(Format("List index out of bounds (%d)", index));
    return FControls[std::size_t(index)];
}

void TWinControl::InsertControl(TControl* control)
{
    // Inserting a control where it already is does nothing, so it keeps its place in both lists.
    if (!control || control->FParent == this) return;
    // Leaving the old parent first keeps a control from being listed by two parents at once.
    if (control->FParent) control->FParent->RemoveControl(control);
    FControls.push_back(control);
    control->FParent = this;
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(win);
        // A tab order set before there was a parent waited in FWantedTabOrder. SetTabOrder now
        // moves the entry just appended: with A, B and this window in the list, a wanted 0 gives
        // window, A, B.
        if (win->FWantedTabOrder >= 0) {
            const int wanted = win->FWantedTabOrder;
            win->FWantedTabOrder = -1;
            win->SetTabOrder(wanted);
        }
    }
    control->ParentFontChanged();
    control->ParentColorChanged();
    control->ParentShowHintChanged();
    control->RecordAnchorOrigin();
    // Qt hides a widget when its parent changes, so its visibility has to be set again after the
    // move.
    if (control->FWidget) {
        control->FWidget->setParent(ClientWidget());
        control->PlaceWidget();
        control->FWidget->setVisible(control->FVisible);
    } else {
        control->HandleNeeded();
    }
    if (control->FAlign != alNone) RealignFor(control);
    UpdateTabChain();
}

void TWinControl::RemoveControl(TControl* control)
{
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    // A control that is not a child here is left untouched, its FParent included.
    if (it == FControls.end()) return;
    FControls.erase(it);
    // This compares addresses only, so control needs no cast; one that is not a window simply
    // matches nothing.
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), control), FTabList.end());
    control->FParent = nullptr;
    // A QWidget without a parent is a window of its own, so it is hidden before it is detached.
    if (control->FWidget && !control->Destroying()) {
        control->FWidget->hide();
        control->FWidget->setParent(nullptr);
    }
    if (!Destroying()) {
        if (control->FAlign != alNone) Realign();
        UpdateTabChain();
    }
}

// Climbs the parent chain from control. A control counts as containing itself, and null gives
// false.
bool TWinControl::ContainsControl(const TControl* control) const
{
    for (; control; control = control->FParent)
        if (control == this) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Tab order

int TWinControl::TabOrder() const
{
    if (!Parent()) return FWantedTabOrder;
    const auto& list = Parent()->FTabList;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

// The control leaves the list before the position is clamped, so the limit is the count of its
// siblings. With A, B, C, setting A to 5 leaves B, C, clamps to 2 and gives B, C, A.
void TWinControl::SetTabOrder(int order)
{
    TWinControl* parent = Parent();
    if (!parent) {
        FWantedTabOrder = order;
        return;
    }
    auto& list = parent->FTabList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
    UpdateTabChain();
}

void TWinControl::SetTabStop(bool stop)
{
    if (stop == FTabStop) return;
    FTabStop = stop;
    ApplyFocusPolicy();
    UpdateTabChain();
}

// Depth first, each window ahead of its own children: A holding A1, followed by B, gives A, A1, B.
void TWinControl::AppendTabOrder(std::vector<TWinControl*>& list) const
{
    for (TWinControl* w : FTabList) {
        list.push_back(w);
        w->AppendTabOrder(list);
    }
}

std::vector<TWinControl*> TWinControl::TabOrderList() const
{
    std::vector<TWinControl*> list;
    AppendTabOrder(list);
    return list;
}

// Hands Qt the window's Tab chain: the tab stops in tab order.
void TWinControl::UpdateTabChain()
{
    // Qt's focus chain spans the whole top-level window, so it is relinked from the root however
    // deep the change was.
    TWinControl* root = this;
    while (root->Parent()) root = root->Parent();
    if (!root->HandleAllocated() || root->Destroying()) return;
    QWidget* previous = nullptr;
    for (TWinControl* w : root->TabOrderList()) {
        // A skipped window does not become previous, so its neighbours are linked directly: A, B
        // without a tab stop, and C make the single pair A, C.
        if (!w->FTabStop || !w->FWidget || w->Destroying()) continue;
        if (previous) QWidget::setTabOrder(previous, w->FWidget);
        previous = w->FWidget;
    }
}

bool TWinControl::WantsKey(TShortCut) const { return false; }

// ---------------------------------------------------------------------------
// Layout

void TWinControl::EnableAlign()
{
    // Disabling nests; only the call that brings the level back to 0 lays out, and a surplus call
    // does nothing.
    if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::Realign() { RealignFor(nullptr); }

void TWinControl::RealignFor(TControl* cause)
{
    // A window description sets sizes before alignments; Loaded aligns once at the end.
    if (FAlignLevel > 0 || FAligning || Destroying() || ComponentState().Contains(csLoading)) return;
    // While children are being moved, further requests to lay out this same control return at the
    // check above instead of recursing.
    const TFlagScope busy(FAligning);
    const int width = ClientWidth(), height = ClientHeight();
    // Controls held by left and top alone stay where they are when the parent changes size, so
    // they are passed over.
    for (TControl* c : FControls)
        if (c->FAlign == alNone && !(c->FAnchors == TAnchors{akLeft, akTop})) c->AnchorTo(width, height);
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    AlignControls(cause, rect);
}

void TWinControl::AdjustClientRect(TRect&) const {}

// Each control takes its strip off rect, and the next gets what is left. In a 200 by 100 area, a
// top control 20 high leaves 200 by 80 from y 20; a left one 50 wide then gets 50 by 80, and a
// client control 150 by 80 at (50, 20).
void TWinControl::AlignControls(TControl* cause, TRect& rect)
{
    // Top and bottom come first and so span the full width; left and right share the height
    // between them, and client controls take the rest.
    static constexpr std::array Order{alTop, alBottom, alLeft, alRight, alClient};
    for (const TAlign align : Order) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->FAlign == align && c->FVisible) list.push_back(c);
        // Controls of one side keep the order their positions give them; the
        // control whose change brought the new layout wins a tie.
        auto key = [align](const TControl* c) {
            // Bottom and right use the negated far edge, so the outermost control sorts first: a
            // bottom edge at 100 gives -100, ahead of -80 for one at 80.
            switch (align) {
            case alTop: return c->FTop;
            case alBottom: return -(c->FTop + c->FHeight);
            case alLeft: return c->FLeft;
            case alRight: return -(c->FLeft + c->FWidth);
            default: return 0;
            }
        };
        // Other ties keep their order in FControls, hence the stable sort. Testing b against cause
        // keeps the ordering strict when cause is compared with itself.
        std::stable_sort(list.begin(), list.end(), [&](const TControl* a, const TControl* b) {
            const int ka = key(a), kb = key(b);
            return ka < kb || (ka == kb && a == cause && b != cause);
        });
        for (TControl* c : list) {
            // Once the strips exceed the space, rect turns negative; the controls still to come
            // then get size 0.
            const int w = std::max(0, rect.Width()), h = std::max(0, rect.Height());
            switch (align) {
            case alTop:
                c->SetLayoutBounds(rect.Left, rect.Top, w, c->FHeight);
                rect.Top += c->FHeight;
                break;
            case alBottom:
                c->SetLayoutBounds(rect.Left, rect.Bottom - c->FHeight, w, c->FHeight);
                rect.Bottom -= c->FHeight;
                break;
            case alLeft:
                c->SetLayoutBounds(rect.Left, rect.Top, c->FWidth, h);
                rect.Left += c->FWidth;
                break;
            case alRight:
                c->SetLayoutBounds(rect.Right - c->FWidth, rect.Top, c->FWidth, h);
                rect.Right -= c->FWidth;
                break;
            // rect is not reduced here, so several client controls all get the same area.
            default: c->SetLayoutBounds(rect.Left, rect.Top, w, h); break;
            }
        }
    }
}

void TWinControl::Resized()
{
    Realign();
    inherited::Resized();
}

void TWinControl::FontChanged()
{
    inherited::FontChanged();
    for (TControl* c : FControls) c->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    inherited::ColorChanged();
    if (QWidget* w = ExistingWidget()) {
        QPalette pal = w->palette();
        const QColor color = ColorToQColor(Color());
        // clNone and clDefault convert to an invalid colour, which leaves the widget's palette as
        // it was.
        if (color.isValid()) {
            pal.setColor(QPalette::Window, color);
            w->setPalette(pal);
        }
    }
    for (TControl* c : FControls) c->ParentColorChanged();
}

void TWinControl::Loaded()
{
    inherited::Loaded();
    Realign();
}
