// The class library's look as the pixels show it: one face for the windows,
// menus, tooltips and message boxes; checked tool buttons and checked menu
// pictures sunken on a lighter, dotted ground; scroll bars with a raised
// thumb over a lighter trough.
#include "CommandTest.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Both loops include the last row and column, because QRect's bottom() and right() name the last
// pixel inside: a rectangle at top 10 with height 5 covers rows 10 to 14. The match is exact,
// alpha included, so a blended or half-transparent pixel is not counted. The rectangle must lie
// inside the image.
int CountOf(const QImage& image, const QRect& r, const QColor& colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == colour.rgb()) ++n;
    return n;
}

// Going through rgb() leaves an opaque colour in the plain RGB form. QColor's == compares the form
// and alpha as well, so without this step a colour that looks equal could still differ from one
// built from a pixel.
QColor Rgb(TColor c) { return QColor(ColorToQColor(c).rgb()); }

TEST(LibraryLook, MenusTooltipsAndMessageBoxesShareTheWindowsFace)
{
    TCommandWindow w;
    ASSERT_TRUE(ShowActive(*w.Form));
    const QFont windows = w.Form->Font()->ToQFont();
    QMenu* view = OpenBarMenu(w.Menu, w.View);
    ASSERT_NE(view, nullptr);
    QMessageBox box;
    // The fonts are copied by value, so the comparison below can run after the menus are closed.
    // The message box is never shown; its font is all that is needed.
    const struct {
        const char* Name;
        QFont Font;
    } drawn[] = {{"menu", view->font()},
                 {"menu bar", BarOf(w.Menu)->font()},
                 {"tooltip", QToolTip::font()},
                 {"message box", box.font()}};
    CloseMenus();
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.Name);
        // QFontInfo tells which font Qt really picked, so two differently worded requests that end
        // in the same face and size count as equal.
        EXPECT_EQ(QFontInfo(d.Font).family(), QFontInfo(windows).family());
        EXPECT_EQ(QFontInfo(d.Font).pixelSize(), QFontInfo(windows).pixelSize());
    }
}

TEST(LibraryLook, ACheckedToolButtonIsSunkenOnALighterGround)
{
    TCommandWindow w;
    // One button on and one off in the same picture: the second shows that the edges come from the
    // checked state and not from the bar.
    w.Objects->SetChecked(true);
    w.Integers->SetChecked(false);
    ASSERT_TRUE(ShowActive(*w.Form));
    const QImage bar = w.Bar->Widget()->grab().toImage();
    // A button's Left and Top count from the bar's corner, which is also the origin of the grabbed
    // picture, so no mapping is needed.
    const auto rect = [](const TToolButton* b) { return QRect(b->Left(), b->Top(), b->Width(), b->Height()); };
    const QRect on = rect(w.ObjectsButton), off = rect(w.IntegersButton);

    // The edges are read at their middle, away from the corners where two edges meet.
    EXPECT_EQ(QColor(bar.pixel(on.center().x(), on.top())), Rgb(clBtnShadow)) << "a dark top edge";
    EXPECT_EQ(QColor(bar.pixel(on.left(), on.center().y())), Rgb(clBtnShadow)) << "a dark left edge";
    EXPECT_EQ(QColor(bar.pixel(on.center().x(), on.bottom())), Rgb(clBtnHighlight)) << "a lit bottom edge";
    // Taking one pixel off each side keeps the lit bottom edge out of the count. The limit is two
    // full rows: a button 20 wide needs more than 40 lit pixels inside.
    EXPECT_GT(CountOf(bar, on.adjusted(1, 1, -1, -1), Rgb(clBtnHighlight)), on.width() * 2) << "dotted lighter";
    EXPECT_EQ(CountOf(bar, off, Rgb(clBtnShadow)), 0) << "a flat button that is off has no edge";
}

TEST(LibraryLook, ACheckedMenuPictureIsSunkenOnADottedGround)
{
    TCommandWindow w;
    w.Integers->SetChecked(true);
    ASSERT_TRUE(ShowActive(*w.Form));
    QMenu* filter = OpenBarMenu(w.Menu, w.Filter);
    ASSERT_NE(filter, nullptr);
    const QImage menu = filter->grab().toImage();
    // The column of pictures: the entry's left end, up to where its text starts.
    const auto column = [&](const TMenuItem* item) {
        const QRect r = filter->actionGeometry(QtAction(filter, item));
        return QRect(r.left(), r.top(), 28, r.height());
    };
    EXPECT_GT(CountOf(menu, column(w.IntegersItem), Rgb(clBtnShadow)), 15) << "the sunken frame's dark edges";
    EXPECT_GT(CountOf(menu, column(w.IntegersItem), Rgb(clBtnFace)), 4) << "the dotted ground around the picture";
    // Both colours must be missing from the entry that is off, which proves that the counts above
    // come from the mark and not from the menu's own ground.
    EXPECT_EQ(CountOf(menu, column(w.CharactersItem), Rgb(clBtnShadow)), 0) << "an entry that is off";
    EXPECT_EQ(CountOf(menu, column(w.CharactersItem), Rgb(clBtnFace)), 0);
    CloseMenus();
}

TEST(LibraryLook, AScrollBarsThumbIsRaisedOverALighterTrough)
{
    TCommandWindow w;
    // Enough rows to overflow the list; with fewer the scroll bar might stay hidden and there
    // would be no thumb to look at.
    for (int i = 0; i < 60; ++i) w.List->Items()->Add()->SetCaption("row");
    ASSERT_TRUE(ShowActive(*w.Form));
    QScrollBar* bar = ItemView(w.List)->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QImage shot = bar->grab().toImage();
    // The option must repeat the bar's real range, value and page step, since the style works out
    // the thumb's place and length from them. With other values the rectangles would not match the
    // picture.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    ASSERT_TRUE(thumb.isValid());

    EXPECT_EQ(QColor(shot.pixel(thumb.center().x(), thumb.top())), Rgb(clBtnHighlight)) << "lit from the top";
    EXPECT_EQ(QColor(shot.pixel(thumb.center().x(), thumb.bottom())), Rgb(cl3DDkShadow)) << "dark at the bottom";
    EXPECT_EQ(QColor(shot.pixel(thumb.right(), thumb.center().y())), Rgb(cl3DDkShadow)) << "and the right";
    EXPECT_EQ(QColor(shot.pixel(thumb.center())), Rgb(clBtnFace)) << "a button's face";
    // Starts two rows below the thumb's last row and ends one row above the groove's. With the
    // thumb ending at 40 and the groove at 100, the trough covers rows 42 to 99, 58 in all.
    const QRect trough(groove.left(), thumb.bottom() + 2, groove.width(), groove.bottom() - thumb.bottom() - 2);
    ASSERT_GT(trough.height(), 4);
    const int lit = CountOf(shot, trough, Rgb(clBtnHighlight));
    // Each of the two colours must fill over a quarter of the trough. An even dotting gives each
    // about half and passes; a solid ground of either colour fails one of the two counts.
    EXPECT_GT(lit, trough.width() * trough.height() / 4) << "the trough is dotted with the highlight";
    EXPECT_GT(CountOf(shot, trough, Rgb(clBtnFace)), trough.width() * trough.height() / 4);
}

} // namespace
