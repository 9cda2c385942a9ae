// Image lists: a strip cut into same-sized pictures, pictures by index, and
// the failure of a strip that cannot be read.
#include "ViewsTest.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A strip of width / 16 blocks of 16 x 16, block i in the grey i * 10.
QPixmap Strip(int width, int height = 16)
{
    QPixmap strip(width, height);
    QPainter p(&strip);
    for (int x = 0; x < width; x += 16) p.fillRect(x, 0, 16, height, QColor(x / 16 * 10, x / 16 * 10, x / 16 * 10));
    return strip;
}

QColor Centre(const QPixmap& p) { return QColor(p.toImage().pixel(p.width() / 2, p.height() / 2)); }

TEST(ImageList, AStripIsCutIntoPicturesOfTheListsSize)
{
    TImageList images(nullptr);
    images.AddStrip(Strip(24 * 16 + 5));  // a last, narrower piece is no picture
    ASSERT_EQ(images.Count(), 24);
    for (int i : {0, 7, 23}) {
        const QPixmap p = images.Pixmap(i);
        EXPECT_EQ(p.size(), QSize(16, 16));
        EXPECT_EQ(Centre(p), QColor(i * 10, i * 10, i * 10)) << "picture " << i;
        EXPECT_EQ(QColor(p.toImage().pixel(0, 0)), QColor(i * 10, i * 10, i * 10)) << "cut on its own edge";
    }
    EXPECT_FALSE(images.Icon(7).isNull());
}

TEST(ImageList, AnIndexOutsideTheListGivesANullPicture)
{
    TImageList images(nullptr);
    images.AddStrip(Strip(32));
    for (int i : {-1, 2, 100}) {
        EXPECT_TRUE(images.Pixmap(i).isNull()) << i;
        EXPECT_TRUE(images.Icon(i).isNull()) << i;
    }
}

TEST(ImageList, AStripLoadsFromAFileAndAnUnreadableOneRaisesEInvalidGraphic)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("strip.png"), bad = dir.filePath("bad.png");
    ASSERT_TRUE(Strip(48).save(good));
    QFile garbage(bad);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();

    TImageList images(nullptr);
    images.SetResourceName(good.toStdString());
    EXPECT_EQ(images.Count(), 3);
    EXPECT_EQ(Centre(images.Pixmap(2)), QColor(20, 20, 20));

    for (const QString& name : {bad, dir.filePath("missing.png"), QString(":/no/such/resource.png")})
        EXPECT_THROW(images.SetResourceName(name.toStdString()), EInvalidGraphic) << name.toStdString();
    EXPECT_EQ(images.Count(), 3) << "a failed load keeps the pictures";
    EXPECT_EQ(images.ResourceName(), good.toStdString());
}

} // namespace
