/*
 * Keeps a list of strings, a chosen index and a QTabBar in step. The list and FTabIndex hold the
 * state, and the bar is a copy that may not exist yet. Edits to the list flow through TabsChanged
 * into the bar, while a user's click comes back through currentChanged to BarChanged. FPushing
 * marks the first direction, so the program's own updates never run OnChange.
 */
#include "TabControls.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Classes.h"
#include "FlagScope.h"
#include "Guard.h"
#include "QtDeliveries.h"

#include <QTabBar>

#include <algorithm>

IMPLEMENT_CLASS(TTabControl, ComCtrls)
{
    p.Property("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex).Default(-1);
    p.Property("Tabs", &TTabControl::Tabs, &TTabControl::SetTabs);
    p.Property("OnChange", &TTabControl::OnChange);
}

namespace {
[[maybe_unused]] const bool Registered = [] {
    RegisterClasses({__classid<TTabControl>()});
    return true;
}();
} // namespace

TTabControl::TTabControl(TComponent* AOwner) : TWinControl(AOwner), FTabs(std::make_unique<TStringList>())
{
    FTabs->OnChange = MakeClosure<&TTabControl::TabsChanged>(this);
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
}

TTabControl::~TTabControl() { BeginDestroy(); }

TStrings* TTabControl::Tabs() const { return FTabs.get(); }

void TTabControl::SetTabs(TStrings* tabs) { FTabs->Assign(tabs); }

QTabBar* TTabControl::Bar() const { return static_cast<QTabBar*>(ExistingWidget()); }

QWidget* TTabControl::CreateWidget(QWidget* parent)
{
    auto* bar = new QTabBar(parent);
    bar->setDrawBase(true);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    // OnChange may free the control.
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this, bar](int index) {
        const TQtDelivery delivering(bar);
        if (!Destroying() && !FPushing) Guarded([&] { BarChanged(index); }, this);
    });
    return bar;
}

void TTabControl::UpdateWidget()
{
    inherited::UpdateWidget();
    TabsChanged(nullptr);
}

void TTabControl::TabsChanged(TObject*)
{
    // Clamped even without a bar: index 4 with 3 lines left becomes 2, and an empty list gives -1.
    FTabIndex = std::min(FTabIndex, FTabs->Count() - 1);
    if (FTabIndex < 0 && FTabs->Count() > 0) FTabIndex = 0;
    QTabBar* bar = Bar();
    if (!bar) return;
    // Removing, adding and selecting tabs can each emit currentChanged, which would otherwise
    // overwrite FTabIndex halfway through.
    const TFlagScope pushing(FPushing);
    while (bar->count() > FTabs->Count()) bar->removeTab(bar->count() - 1);
    for (int i = 0; i < FTabs->Count(); ++i) {
        const QString text = QString::fromStdString(FTabs->Get(i));
        if (i < bar->count())
            bar->setTabText(i, text);
        else
            bar->addTab(text);
    }
    bar->setCurrentIndex(FTabIndex);
}

void TTabControl::SetTabIndex(int index)
{
    // An index out of range leaves the choice as it was.
    if (index < -1 || index >= FTabs->Count()) index = FTabs->Count() > 0 ? FTabIndex : -1;
    FTabIndex = index;
    if (QTabBar* bar = Bar()) {
        const TFlagScope pushing(FPushing);
        bar->setCurrentIndex(index);
    }
}

void TTabControl::BarChanged(int index)
{
    if (index == FTabIndex) return;
    // Stored first, so that the handler reads the new TabIndex.
    FTabIndex = index;
    OnChange(this);
}

TRect TTabControl::TabRect(int index) const
{
    const QTabBar* bar = Bar();
    if (!bar || index < 0 || index >= bar->count()) return {};
    const QRect r = bar->tabRect(index);
    // QRect's right() is the last pixel inside: left 0 and width 50 give 49, hence Right 50.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}
