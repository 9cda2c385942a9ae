// Draws the image strips of ide5's windows (see README.md).
//
// usage: make_ide_pictures <repository root>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Width and height of one picture in pixels. WriteStrip starts picture i at x = Size * i, so
// picture 3 begins at 48.
constexpr int Size = 16;
using Picture = std::function<void(QPainter&)>;

const QColor Outline(0x30, 0x30, 0x38);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Folder(0xf0, 0xc8, 0x40);
const QColor Disk(0x30, 0x50, 0xb0);
const QColor Green(0x20, 0xa0, 0x30);
const QColor Red(0xd0, 0x30, 0x30);
const QColor Blue(0x30, 0x70, 0xe0);
const QColor Grey(0xa0, 0xa0, 0xa8);
const QColor Face(0xe0, 0xe0, 0xe4);
const QColor Yellow(0xff, 0xe0, 0x40);

// Coordinates ending in .5 put the one-pixel pen on whole pixels: an edge at 3.5 covers 3 to 4.
// Pen and brush stay set afterwards, so a caller that draws on must choose its own.
void Box(QPainter& p, QRectF r, const QColor& fill)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(fill);
    p.drawRect(r);
}

// A sheet 9 wide and 12 high whose upper right corner is cut off, from (x + 6, y) to (x + 9, y +
// 3).
void Page(QPainter& p, qreal x, qreal y)
{
    QPainterPath page;
    page.moveTo(x, y);
    page.lineTo(x + 6, y);
    page.lineTo(x + 9, y + 3);
    page.lineTo(x + 9, y + 12);
    page.lineTo(x, y + 12);
    // The fill would close by itself, but the left edge is stroked only because the path is
    // closed.
    page.closeSubpath();
    p.setPen(QPen(Outline, 1));
    p.setBrush(Paper);
    p.drawPath(page);
}

// Rows lie two pixels apart, leaving a gap between them: y = 6 and count = 3 give rows at 6, 8 and
// 10. Only the pen is changed.
void Lines(QPainter& p, qreal x, qreal y, int count, qreal width)
{
    p.setPen(QPen(Grey, 1));
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(x, y + 2 * i), QPointF(x + width, y + 2 * i));
}

// The order matters: the two smaller boxes are painted over the body.
void Floppy(QPainter& p, qreal x, qreal y)
{
    Box(p, QRectF(x, y, 10, 10), Disk);
    Box(p, QRectF(x + 2, y, 6, 4), Paper);
    Box(p, QRectF(x + 2, y + 6, 6, 4), Face);
}

// Always at the same place, since it takes no position; the run and action list pictures share it.
void Triangle(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(12.5, 8), QPointF(4.5, 13.5)}));
}

// The head is two short strokes at fixed offsets from the end point: for the arrow from (3, 13) to
// (13, 13) they end at (10, 11) and (10, 15).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(QPen(color, 2));
    p.drawLine(from, to);
    p.drawLine(to, to + QPointF(-3, -2));
    p.drawLine(to, to + QPointF(-3, 2));
}

// The order here is the order in the strip, so a picture inserted in the middle moves all later
// ones by 16 pixels. The list is built on the first call and lives until the program ends, which
// is why a reference can be returned.
const std::vector<Picture>& ToolPictures()
{
    static const std::vector<Picture> pictures{
        [](QPainter& p) { Page(p, 3.5, 1.5); Lines(p, 5, 6, 3, 5); },                             // new
        [](QPainter& p) { Box(p, QRectF(1.5, 5.5, 13, 8), Folder); Box(p, QRectF(1.5, 3.5, 5, 2), Folder); },  // open
        [](QPainter& p) { Floppy(p, 2.5, 2.5); },                                                  // save
        [](QPainter& p) { Floppy(p, 1.5, 1.5); Floppy(p, 4.5, 4.5); },                            // save all
        [](QPainter& p) {                                                                          // cut
            // The blades cross at (8, 6.8), three fifths of the way down each line.
            p.setPen(QPen(Outline, 1));
            p.drawLine(QPointF(5, 2), QPointF(10, 10));
            p.drawLine(QPointF(11, 2), QPointF(6, 10));
            // Without a fill the finger rings stay transparent inside.
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2.5, 10.5, 4, 4));
            p.drawEllipse(QRectF(9.5, 10.5, 4, 4));
        },
        [](QPainter& p) { Page(p, 1.5, 1.5); Page(p, 5.5, 3.5); },                                 // copy
        [](QPainter& p) { Box(p, QRectF(2.5, 3.5, 9, 11), Folder); Page(p, 6.5, 5.5); },          // paste
        [](QPainter& p) {                                                                          // undo
            p.setPen(QPen(Blue, 2));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, from three o'clock, with negative
            // spans running clockwise. This arc starts at the top (90 degrees) and runs 240
            // degrees over the right side and the bottom to the lower left.
            p.drawArc(QRectF(4, 4, 9, 8), 90 * 16, -240 * 16);
            p.drawLine(QPointF(4, 4), QPointF(8, 4));
            p.drawLine(QPointF(4, 4), QPointF(4, 8));
        },
        [](QPainter& p) {                                                                          // find
            p.setPen(QPen(Outline, 1));
            p.setBrush(QColor(0xc0, 0xe0, 0xff));
            p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
            p.setPen(QPen(Outline, 2));
            // The handle starts just outside the rim: the lens has its centre at (6.5, 6.5) and
            // radius 4, so its rim passes near (9.3, 9.3) on the diagonal.
            p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        },
        [](QPainter& p) { Triangle(p, Green); },                                                  // run
        [](QPainter& p) { Box(p, QRectF(3.5, 2.5, 3, 11), Blue); Box(p, QRectF(9.5, 2.5, 3, 11), Blue); },  // pause
        [](QPainter& p) { Lines(p, 2, 3, 5, 7); Arrow(p, QPointF(9, 4), QPointF(9, 13), Blue); },   // trace into
        [](QPainter& p) { Lines(p, 2, 3, 5, 7); Arrow(p, QPointF(3, 13), QPointF(13, 13), Blue); }, // step over
        [](QPainter& p) { Page(p, 3.5, 1.5); Lines(p, 5, 5, 4, 5); },                             // view unit
        [](QPainter& p) { Box(p, QRectF(1.5, 2.5, 13, 11), Face); Box(p, QRectF(1.5, 2.5, 13, 2), Blue); },  // view form
        [](QPainter& p) {                                                                          // toggle form/unit
            Box(p, QRectF(1.5, 1.5, 9, 8), Face);
            Box(p, QRectF(1.5, 1.5, 9, 2), Blue);
            // Drawn last to lie over the form. Its lower edge at 4.5 + 12 = 16.5 falls outside the
            // picture and is clipped.
            Page(p, 6.5, 4.5);
        },
        [](QPainter& p) { Box(p, QRectF(1.5, 5.5, 13, 8), Folder); Arrow(p, QPointF(8, 1), QPointF(8, 9), Green); },  // add
        [](QPainter& p) { Box(p, QRectF(1.5, 5.5, 13, 8), Folder); Arrow(p, QPointF(4, 3), QPointF(12, 3), Red); },   // remove
        [](QPainter& p) {                                                                          // help
            p.setPen(QPen(Outline, 1));
            p.setBrush(Yellow);
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setPen(QPen(Outline, 2));
            p.setBrush(Qt::NoBrush);
            // The hook of the question mark starts left at 160 degrees and turns 250 degrees
            // clockwise to the bottom of its rectangle, (8, 8.5), where the stem below begins.
            p.drawArc(QRectF(5.5, 4, 5, 4.5), 160 * 16, -250 * 16);
            p.drawLine(QPointF(8, 8.5), QPointF(8, 10));
            p.drawPoint(QPointF(8, 12.5));
        },
        [](QPainter& p) {                                                                          // new form
            Box(p, QRectF(1.5, 2.5, 12, 11), Face);
            Box(p, QRectF(1.5, 2.5, 12, 2), Blue);
            // The pen must be set after the boxes, as Box sets its own. The two strokes cross at
            // (13.5, 9), on the form's right edge.
            p.setPen(QPen(Yellow, 2));
            p.drawLine(QPointF(12, 9), QPointF(15, 9));
            p.drawLine(QPointF(13.5, 7.5), QPointF(13.5, 10.5));
        },
        [](QPainter& p) {                                                                          // object inspector
            Box(p, QRectF(2.5, 1.5, 11, 13), Paper);
            Lines(p, 4, 4, 5, 3);
            p.setPen(QPen(Blue, 1));
            // Repeats the spacing of Lines, which always draws in grey, so that each blue value
            // stands beside its grey name at y = 4, 6, 8, 10 and 12.
            for (int i = 0; i < 5; ++i) p.drawLine(QPointF(8.5, 4 + 2 * i), QPointF(11.5, 4 + 2 * i));
        },
        [](QPainter& p) {                                                                          // project manager
            // The connecting lines come first, so that the boxes drawn after them cover the top
            // end of the trunk.
            p.setPen(QPen(Outline, 1));
            p.drawLine(QPointF(4.5, 4), QPointF(4.5, 12.5));
            p.drawLine(QPointF(4.5, 8.5), QPointF(8, 8.5));
            p.drawLine(QPointF(4.5, 12.5), QPointF(8, 12.5));
            Box(p, QRectF(2.5, 1.5, 5, 3), Folder);
            Box(p, QRectF(8.5, 7.5, 5, 2.5), Paper);
            Box(p, QRectF(8.5, 11.5, 5, 2.5), Paper);
        },
    };
    return pictures;
}

// Works as ToolPictures does: position in the list is position in the strip, and the sixteen
// pictures make it 256 pixels wide.
const std::vector<Picture>& PalettePictures()
{
    static const std::vector<Picture> pictures{
        [](QPainter& p) {                                                                          // pointer
            p.setPen(QPen(Outline, 1));
            p.setBrush(Paper);
            // Qt joins the last point to the first, which draws the long slanting edge from (13,
            // 9.5) back to the tip.
            p.drawPolygon(QPolygonF({QPointF(4.5, 1.5), QPointF(4.5, 13.5), QPointF(7.5, 10.5), QPointF(10, 14.5),
                                     QPointF(11.5, 13.5), QPointF(9.5, 9.5), QPointF(13, 9.5)}));
        },
        [](QPainter& p) { Box(p, QRectF(1.5, 2.5, 13, 3), Face); Box(p, QRectF(3.5, 5.5, 7, 8), Paper); Lines(p, 5, 7.5, 3, 4); },  // main menu
        [](QPainter& p) { Box(p, QRectF(3.5, 2.5, 9, 11), Paper); Lines(p, 5, 4.5, 4, 6); },    // popup menu
        [](QPainter& p) {                                                                          // label
            p.setPen(QPen(Outline, 2));
            p.drawLine(QPointF(3, 14), QPointF(8, 2));
            p.drawLine(QPointF(8, 2), QPointF(13, 14));
            // At y = 9.5 the legs are at about x = 4.9 and 11.1, so the bar from 5 to 11 just
            // joins them.
            p.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
        },
        [](QPainter& p) { Box(p, QRectF(1.5, 4.5, 13, 7), Paper); p.setPen(QPen(Outline, 1)); p.drawLine(QPointF(4.5, 6), QPointF(4.5, 10)); },  // edit
        [](QPainter& p) { Box(p, QRectF(1.5, 1.5, 13, 13), Paper); Lines(p, 3, 4, 5, 8); },    // memo
        [](QPainter& p) { Box(p, QRectF(1.5, 4.5, 13, 7), Face); Lines(p, 5, 8, 1, 6); },      // button
        [](QPainter& p) {                                                                          // check box
            Box(p, QRectF(2.5, 3.5, 9, 9), Paper);
            p.setPen(QPen(Green, 2));
            p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(6.5, 10.5), QPointF(10.5, 5)}));
        },
        [](QPainter& p) {                                                                          // radio button
            p.setPen(QPen(Outline, 1));
            p.setBrush(Paper);
            p.drawEllipse(QRectF(2.5, 3.5, 10, 10));
            p.setBrush(Outline);
            // Ring and dot share the centre (7.5, 8.5): 2.5 + 5 and 5.5 + 2 across, 3.5 + 5 and
            // 6.5 + 2 down.
            p.drawEllipse(QRectF(5.5, 6.5, 4, 4));
        },
        [](QPainter& p) { Box(p, QRectF(1.5, 1.5, 13, 13), Paper); Box(p, QRectF(2.5, 5.5, 11, 2), Blue); Lines(p, 3, 3, 1, 9); Lines(p, 3, 10, 2, 9); },  // list box
        [](QPainter& p) { Box(p, QRectF(1.5, 4.5, 13, 7), Paper); Box(p, QRectF(9.5, 4.5, 5, 7), Face); },  // combo box
        [](QPainter& p) { Box(p, QRectF(1.5, 2.5, 13, 11), Face); Box(p, QRectF(3.5, 4.5, 9, 7), Face); },  // panel
        [](QPainter& p) {                                                                          // image
            Box(p, QRectF(1.5, 2.5, 13, 11), QColor(0xb0, 0xd8, 0xff));
            // Box leaves its outline pen set; without this the hills and the sun would be outlined
            // too.
            p.setPen(Qt::NoPen);
            p.setBrush(Green);
            p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6, 7), QPointF(9, 11), QPointF(11, 9), QPointF(14, 13)}));
            p.setBrush(Yellow);
            p.drawEllipse(QRectF(9, 4, 3, 3));
        },
        [](QPainter& p) {                                                                          // tree view
            p.setPen(QPen(Outline, 1));
            p.drawLine(QPointF(3.5, 3), QPointF(3.5, 12.5));
            p.drawLine(QPointF(3.5, 7.5), QPointF(7, 7.5));
            p.drawLine(QPointF(3.5, 12.5), QPointF(7, 12.5));
            Box(p, QRectF(1.5, 1.5, 4, 3), Blue);
            Box(p, QRectF(7.5, 6.5, 6, 2.5), Paper);
            Box(p, QRectF(7.5, 11.5, 6, 2.5), Paper);
        },
        [](QPainter& p) { Box(p, QRectF(1.5, 1.5, 13, 13), Paper); Box(p, QRectF(1.5, 1.5, 13, 3), Face); Lines(p, 3, 7, 4, 9); },  // list view
        [](QPainter& p) { Box(p, QRectF(2.5, 2.5, 11, 11), Paper); Triangle(p, Green); },      // action list
    };
    return pictures;
}

// Draws the pictures side by side and saves them as one PNG; false means the file could not be
// written. The 22 tool pictures give an image of 352 by 16 pixels.
bool WriteStrip(const std::vector<Picture>& pictures, const QString& file)
{
    QImage strip(Size * int(pictures.size()), Size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Translations add up: without save and restore the third picture would land at 16 + 32 =
        // 48 instead of 32. Restoring also drops the clip, pen and brush a picture leaves behind.
        painter.save();
        painter.translate(Size * int(i), 0);
        // Set after the translation, because the clip is given in the picture's own coordinates;
        // it keeps a drawing out of its neighbours.
        painter.setClipRect(0, 0, Size, Size);
        pictures[i](painter);
        painter.restore();
    }
    // Painting must be finished before the image is saved.
    painter.end();
    return strip.save(file, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    // Created before the count is checked, since Qt takes the options it knows out of argc and
    // argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ide_pictures <repository root>\n");
        return 2;
    }
    const QString forms = QString::fromLocal8Bit(argv[1]) + "/platform/host/forms/";
    // The folder must exist already, as saving does not create it. If the first strip fails the
    // second is not tried; if the second fails the first is already written.
    if (!WriteStrip(ToolPictures(), forms + "ToolImages.png") ||
        !WriteStrip(PalettePictures(), forms + "PaletteImages.png")) {
        std::fprintf(stderr, "make_ide_pictures: cannot write into %s\n", qPrintable(forms));
        return 1;
    }
    return 0;
}
