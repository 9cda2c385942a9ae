// A memo as text laid out in it reads: tab stops at the scale of its font,
// and a sign when lines are hidden below.
#include "VclTest.h"

#include "StdCtrls.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

QPlainTextEdit* Editor(TMemo* memo) { return static_cast<QPlainTextEdit*>(memo->Widget()); }

// Every eight average characters of the font, as the system's edit controls
// set them; the stops follow a change of font.
TEST(Memo, TabStopsFollowTheFont)
{
    const struct {
        const char* Face;
        int Height;
    } fonts[] = {{"MS Sans Serif", -11}, {"Courier New", -16}, {"Times New Roman", -20}};
    const auto form = MakeForm(300, 200);
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    ASSERT_TRUE(ShowActive(*form));
    for (const auto& f : fonts) {
        memo->Font()->SetName(f.Face);
        memo->Font()->SetHeight(f.Height);
        const qreal expected = 8 * QFontMetricsF(memo->Font()->ToQFont()).averageCharWidth();
        EXPECT_DOUBLE_EQ(Editor(memo)->tabStopDistance(), expected) << f.Face;
        EXPECT_LT(expected, 8 * -f.Height) << f.Face << ": narrower than Qt's fixed default would be";
    }
}

// Without scroll bars of its own, a memo shows a vertical one exactly while
// some of its lines do not fit; long lines wrap rather than scroll sideways.
TEST(Memo, WithoutScrollBarsItShowsOneOnlyWhileLinesAreHidden)
{
    const auto form = MakeForm(300, 200);
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(0, 0, 200, 60);
    ASSERT_EQ(memo->ScrollBars(), ssNone);
    ASSERT_TRUE(ShowActive(*form));
    const struct {
        const char* Text;
        bool Hidden;
    } cases[] = {{"one line", false}, {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10", true}, {"two\nlines", false}};
    for (const auto& c : cases) {
        memo->Lines()->SetText(c.Text);
        // Laid out as shown, which a loaded machine may take a while to get to.
        static_cast<void>(
            QTest::qWaitFor([&] { return Editor(memo)->verticalScrollBar()->isVisible() == c.Hidden; }, 2000));
        RunLoop(20);
        EXPECT_EQ(Editor(memo)->verticalScrollBar()->isVisible(), c.Hidden) << c.Text;
        EXPECT_FALSE(Editor(memo)->horizontalScrollBar()->isVisible()) << c.Text;
    }
}

} // namespace
