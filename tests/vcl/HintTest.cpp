/*
 * Checks how a hint text splits into its short and long parts, how the long part reaches OnHint
 * and the hint listeners as the mouse moves, and how the short part becomes a Qt tooltip. The
 * mouse is simulated by sending Qt enter and leave events straight to a control's widget, so no
 * window has to be shown. Application outlives each test, so whatever a test hooks into it must be
 * unhooked before that test ends.
 */
#include "VclTest.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QEnterEvent>

#include <gtest/gtest.h>

namespace {

void Enter(TControl* control)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(control->Widget(), &event);
}

void Leave(TControl* control)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control->Widget(), &event);
}

// The event passes just its sender, so the text is read back from Application, which must already
// hold the new hint when OnHint runs.
struct THintWatcher : TObject {
    std::vector<AnsiString> Seen;
    void Hint(TObject*) { Seen.push_back(Application->Hint()); }
};

TEST(Hints, ShortAndLongParts)
{
    EXPECT_EQ(GetShortHint("Integers|Show/hide integer properties"), "Integers");
    EXPECT_EQ(GetLongHint("Integers|Show/hide integer properties"), "Show/hide integer properties");
    EXPECT_EQ(GetShortHint("View Objects"), "View Objects");
    EXPECT_EQ(GetLongHint("View Objects"), "View Objects");
}

TEST(Hints, TheLongHintOfWhatIsUnderTheMouseReachesOnHintAndListeners)
{
    THintWatcher watcher;
    Application->OnHint = MakeClosure<&THintWatcher::Hint>(&watcher);
    std::vector<AnsiString> heard;
    Application->AddHintListener(&heard, [&](const AnsiString& h) { heard.push_back(h); });

    auto form = MakeForm(200, 100);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 200, 50);
    panel->SetHint("Panel|The panel");
    auto* inner = new TLabel(form.get());
    inner->SetParent(panel);  // no hint of its own: the panel's stands for it
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetTop(60);
    label->SetHint("Label|The label");

    Enter(panel);
    Enter(inner);
    Leave(inner);  // back over the panel
    Leave(panel);  // over the form, which has no hint
    Enter(label);
    Leave(label);

    // Both hooks refer to locals of this test, so they must go before watcher and heard do. The
    // address of heard is the key under which the listener was added.
    Application->OnHint = {};
    Application->RemoveHintListener(&heard);
    // Six moves give four entries: inner borrows the panel's hint, so entering and leaving it
    // changes nothing.
    const std::vector<AnsiString> expected{"The panel", "", "The label", ""};
    EXPECT_EQ(watcher.Seen, expected) << "unchanged hints are not announced again";
    EXPECT_EQ(heard, expected);
}

TEST(Hints, TooltipsShowTheShortHintWhereShowHintHolds)
{
    auto form = MakeForm(200, 100);
    auto* bar = new TPanel(form.get());
    bar->SetParent(form.get());
    auto* button = new TButton(form.get());
    button->SetParent(bar);
    button->SetHint("Integers|Show/hide integer properties");
    EXPECT_EQ(button->Widget()->toolTip(), "") << "ShowHint is off by default";

    bar->SetShowHint(true);  // the button takes its parent's ShowHint
    EXPECT_TRUE(button->ShowHint());
    EXPECT_EQ(button->Widget()->toolTip(), "Integers");

    button->SetShowHint(false);
    EXPECT_FALSE(button->ParentShowHint());
    EXPECT_EQ(button->Widget()->toolTip(), "");
    bar->SetShowHint(false);
    bar->SetShowHint(true);
    EXPECT_FALSE(button->ShowHint()) << "a ShowHint of its own no longer follows the parent";
}

} // namespace
