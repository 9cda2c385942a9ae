/*
 * Covers the drawing objects without a form: colours and their names, fonts, a canvas and
 * pictures. Each is compared with what Qt makes of it, as a QColor, a QFont, or pixels read back
 * from an image. The pictures start from one small resource, Block.png, 8 by 6 pixels, which is
 * also saved as an icon to have a second format to load.
 */
#include "Graphics.h"

#include <QColor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Colors, OwnColoursAreBlueGreenRedAndSystemColoursComeFromThePalette)
{
    EXPECT_EQ(ColorToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ColorToQColor(clBlue), QColor(0, 0, 255));
    // Red sits in the lowest byte, so RGB(1, 2, 3) is 0x030201 as a number and still arrives in Qt
    // as red 1, green 2, blue 3.
    EXPECT_EQ(ColorToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(ColorToQColor(clBtnFace), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ColorToQColor(clWindowText), QGuiApplication::palette().color(QPalette::Text));
    // The high bit sets a system colour apart from a mix of blue, green and red; its value is
    // looked up in the palette.
    EXPECT_EQ(std::uint32_t(clBtnFace), 0x8000000Fu);
    // clNone has no counterpart in Qt and turns into an invalid QColor, which callers have to
    // check for.
    EXPECT_FALSE(ColorToQColor(clNone).isValid());
    EXPECT_EQ(QColorToColor(QColor(0, 0, 128)), clNavy);
}

TEST(Colors, NamesRoundTrip)
{
    for (const TColor c : {clNavy, clBtnFace, clWindowText, clWhite, RGB(0x12, 0x34, 0x56)})
        EXPECT_EQ(StringToColor(ColorToString(c)), c) << ColorToString(c);
    EXPECT_EQ(ColorToString(clNavy), "clNavy");
    // A colour without a name is written as eight hexadecimal digits with blue before green before
    // red, so 0x12, 0x34, 0x56 comes out reversed.
    EXPECT_EQ(ColorToString(RGB(0x12, 0x34, 0x56)), "$00563412");
    EXPECT_THROW(StringToColor("clPlaid"), EConvertError);
}

TEST(Fonts, SizeAndHeightAreTwoViewsOfOneValue)
{
    // At 96 dots per inch a height is the size times 96/72, rounded and negative: size 8 gives
    // 10.67, so -11; size 10 gives 13.33, so -13; and -16 gives back size 12.
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    font.SetHeight(-16);
    EXPECT_EQ(font.Size(), 12);
}

TEST(Fonts, ChangesAreAnnouncedOnceAndOnlyWhenReal)
{
    struct TCounter : TObject {
        int Count = 0;
        void Changed(TObject*) { ++Count; }
    } counter;
    TFont font;
    font.OnChange = MakeClosure<&TCounter::Changed>(&counter);
    font.SetColor(clNavy);
    font.SetColor(clNavy);
    font.SetStyle(TFontStyles{fsBold});
    TFont copy;
    copy.Assign(&font);
    font.Assign(&copy);  // equal already
    // The first colour and the style count. Repeating the colour and assigning an equal font must
    // not, or handlers would repaint for nothing.
    EXPECT_EQ(counter.Count, 2);
    EXPECT_EQ(copy.Color(), clNavy);
    EXPECT_TRUE(copy.Style().Contains(fsBold));
}

// The standard faces and the names the system lacks draw in the faces that
// scripts/setup installs, whatever other fonts the machine has.
TEST(Fonts, StandardFacesAndUnknownNamesDrawInTheMetricTwins)
{
    // Drawn is the family that must really be used. The second row shows that case does not
    // matter; the last three show that an unknown face falls back to the sans family, or to the
    // fixed one if its name has "Mono" or "Console" in it.
    const struct {
        const char* Name;
        const char* Drawn;
        bool Fixed;
    } cases[] = {
        {"MS Sans Serif", MetricSansFamily, false},   {"ms sans serif", MetricSansFamily, false},
        {"Arial", MetricSansFamily, false},           {"MS Shell Dlg 2", MetricSansFamily, false},
        {"Courier New", MetricMonoFamily, true},      {"Times New Roman", MetricSerifFamily, false},
        {"No Such Face", MetricSansFamily, false},    {"No Such Mono", MetricMonoFamily, true},
        {"No Such Console", MetricMonoFamily, true},
    };
    for (const auto& c : cases) {
        TFont font;
        font.SetName(c.Name);
        font.SetStyle(TFontStyles{fsBold, fsUnderline});
        const QFont q = font.ToQFont();
        // QFontInfo tells which font the system really picked, where the QFont would only repeat
        // what was asked for.
        const QFontInfo drawn(q);
        EXPECT_EQ(drawn.family().toStdString(), c.Drawn) << c.Name;
        EXPECT_EQ(drawn.fixedPitch(), c.Fixed) << c.Name;
        // The 11 pixels are the default height of -11, which setting a name and a style must leave
        // alone.
        EXPECT_EQ(q.pixelSize(), 11) << c.Name;
        EXPECT_TRUE(q.bold() && q.underline()) << c.Name;
    }
}

TEST(Canvas, KeepsItsFontBetweenPaintsAndDrawsOnlyWhilePainting)
{
    TCanvas canvas;
    canvas.Font()->SetColor(clNavy);
    // Drawing needs a painter and throws without one, while measuring text on the next line works
    // at any time.
    EXPECT_THROW(canvas.TextOut(0, 0, "x"), EInvalidOperation);
    EXPECT_GT(canvas.TextWidth("Wide text"), canvas.TextWidth("x"));

    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Lends the painter to the canvas until the block ends. It is declared after the painter,
        // so it is destroyed first and the canvas lets go before the painter ends.
        TCanvasPaint paint(canvas, painter);
        canvas.Brush()->SetColor(clRed);
        canvas.FillRect(Rect(0, 0, 5, 5));
    }
    EXPECT_FALSE(canvas.Painting());
    EXPECT_EQ(canvas.Font()->Color(), clNavy);
    // The rectangle covers 0 to 4 both ways: (2, 2) lies inside it, (7, 7) keeps the white.
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(7, 7)), QColor(255, 255, 255));
}

TEST(Pictures, LoadFromResourcesAndFiles)
{
    TPicture picture;
    picture.SetResourceName(":/vcltests/Block.png");
    // The kind of graphic follows from what is loaded: the PNG gives a TBitmap, the icon below a
    // TIcon.
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.Height(), 6);
    EXPECT_EQ(picture.ResourceName(), ":/vcltests/Block.png");

    QTemporaryDir dir;
    const QString ico = dir.filePath("icon.ico");
    // Done while the picture still holds the bitmap. The save fails if Qt has no ICO writer, and
    // the test stops here.
    ASSERT_TRUE(picture.Bitmap()->Pixmap().save(ico, "ICO"));
    picture.LoadFromFile(ico.toStdString());
    EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 8);

    EXPECT_THROW(picture.LoadFromFile(dir.filePath("missing.png").toStdString()), EInvalidGraphic);
    EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr) << "a failed load keeps the picture";
}

TEST(Pictures, TransparentBitmapHidesItsBottomLeftColour)
{
    TBitmap bitmap;
    bitmap.LoadFromFile(":/vcltests/Block.png");
    EXPECT_FALSE(bitmap.ToPixmap().hasAlpha());
    bitmap.SetTransparent(true);
    const QImage image = bitmap.ToPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture is 6 rows high, so (0, 5) is its bottom left pixel, whose colour becomes
    // see-through. The blue at (3, 2) differs from it and stays opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(3, 2)), 255);
    EXPECT_EQ(QColor(image.pixel(3, 2)), QColor(0, 0, 255));
}

TEST(Pictures, AssignCopiesThePictureNotTheObject)
{
    TPicture a, b;
    a.LoadFromFile(":/vcltests/Block.png");
    b.Assign(&a);
    ASSERT_NE(b.Graphic(), nullptr);
    // Each picture has a graphic of its own, so emptying a below leaves b as it was.
    EXPECT_NE(b.Graphic(), a.Graphic());
    EXPECT_EQ(b.Width(), 8);
    a.SetResourceName("");
    EXPECT_TRUE(a.Empty());
    EXPECT_EQ(b.Width(), 8);
}

} // namespace
