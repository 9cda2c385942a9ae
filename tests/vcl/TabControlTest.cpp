// A tab control's tabs: drawn as Qt's tab bar from Tabs, chosen by a click
// (OnChange) or by the program (no OnChange).
#include "VclTest.h"

#include "StringList.h"
#include "TabControls.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace {

struct TChanges : TObject {
    std::vector<int> Seen;
    TTabControl* Tabs = nullptr;
    // Notes the index as it is when OnChange fires, so the new tab must already be chosen by then.
    // Tabs has to be set before the first event.
    void Change(TObject*) { Seen.push_back(Tabs->TabIndex()); }
};

TEST(TabControls, AClickChoosesATabAndTheProgramChoosesQuietly)
{
    auto form = MakeForm(400, 100);
    auto* tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    tabs->SetBounds(0, 0, 400, 22);
    TChanges changes;
    changes.Tabs = tabs;
    // Connected before the tabs are added, so an OnChange for the first tab becoming current would
    // show up in Seen as an extra 0.
    tabs->OnChange = MakeClosure<&TChanges::Change>(&changes);
    for (const char* caption : {"Standard", "Additional", "Win32"}) tabs->Tabs()->Add(caption);
    EXPECT_EQ(tabs->TabIndex(), 0) << "the first tab, once there are tabs";
    ASSERT_TRUE(ShowActive(*form));

    auto* bar = qobject_cast<QTabBar*>(tabs->Widget());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(1), "Additional");
    const TRect r = tabs->TabRect(2);
    ASSERT_GT(r.Width(), 0);
    EXPECT_LT(tabs->TabRect(1).Right, r.Right) << "side by side";

    // Clicks the middle of the third tab, using the rectangle that TabRect gives in the bar's own
    // coordinates.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(changes.Seen, std::vector<int>{2});

    tabs->SetTabIndex(1);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(changes.Seen, std::vector<int>{2}) << "no OnChange for the program's choice";

    // Tab 2 lies behind the chosen tab 1, so deleting it and renaming tab 0 must leave the choice
    // alone.
    tabs->Tabs()->Delete(2);
    tabs->Tabs()->Put(0, "Samples");
    EXPECT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(0), "Samples");
    EXPECT_EQ(tabs->TabIndex(), 1);
}

} // namespace
