// Draws the browser package's pictures:
//   browser/PropViewMain/ImageList1.png        24 pictures of 16 x 16 in one 384 x 16 strip
//   windows/ClassInharitanceForm/Form1Icon.png the class-hierarchy window's icon, 16 x 16
//   windows/about/ProgramIcon.png              the About box picture, 150 x 76
//
// usage: make_icons <repository root> [<preview folder>]
//
// The 16 x 16 pictures are pixel art: hand-made character maps and shapes
// sampled at pixel centres, without anti-aliasing, so every pixel is chosen.
// The About picture is drawn with QPainter and anti-aliasing. No fonts are
// used for the files written into the repository, so the output does not
// depend on the fonts installed; only the optional preview sheets use text.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Each picture is built by its own function, which starts from a transparent image, paints
// character maps, masks or strokes into it and returns it. The pixel pictures meet at one
// bounds-checked pixel writer; maps take their colours from a shared palette that a picture can
// override for itself. The main function collects the icons in index order, copies them side by
// side into the strip and saves the three output files, then the preview sheets if a folder was
// given. Steps that paint later replace what lies beneath, so the order inside a picture matters.
// A malformed map, an unknown map character or an output file that cannot be written ends the
// program through one error exit.
constexpr int kSize = 16;
constexpr double kPi = 3.14159265358979323846;

using Palette = std::map<char, QColor>;
using Rows = std::vector<std::string>;
using Mask = std::function<bool(double x, double y)>;  // pixel centre -> inside?

// Colours shared by all pictures. '.' and ' ' are transparent.
const Palette& basePalette() {
    // Built on the first call and shared from then on, so the reference that is returned stays
    // valid for the whole run.
    static const Palette p = {
        {'k', QColor(0x20, 0x20, 0x24)},  // outline, near black
        {'G', QColor(0x48, 0x48, 0x50)},  // dark grey
        {'g', QColor(0x80, 0x80, 0x88)},  // grey
        {'l', QColor(0xc8, 0xc8, 0xd0)},  // light grey
        {'f', QColor(0xe4, 0xe4, 0xe8)},  // button face
        {'w', QColor(0xff, 0xff, 0xff)},  // white
        {'r', QColor(0xdc, 0x28, 0x28)},  // red
        {'R', QColor(0x8c, 0x10, 0x10)},  // dark red
        {'o', QColor(0xf0, 0x90, 0x1c)},  // orange
        {'O', QColor(0xa8, 0x54, 0x08)},  // dark orange
        {'n', QColor(0x62, 0x36, 0x0e)},  // brown
        {'y', QColor(0xff, 0xdc, 0x30)},  // yellow
        {'Y', QColor(0xff, 0xf2, 0xa0)},  // pale yellow
        {'e', QColor(0x34, 0xb0, 0x34)},  // green
        {'E', QColor(0x16, 0x6a, 0x16)},  // dark green
        {'q', QColor(0xa8, 0xe8, 0xa0)},  // light green
        {'b', QColor(0x2c, 0x6c, 0xe0)},  // blue
        {'B', QColor(0x14, 0x34, 0x88)},  // navy
        {'c', QColor(0xb0, 0xd4, 0xff)},  // light blue
        {'p', QColor(0x94, 0x40, 0xcc)},  // purple
        {'P', QColor(0x54, 0x1a, 0x84)},  // dark purple
        {'m', QColor(0xec, 0x5c, 0xb0)},  // pink
        {'M', QColor(0x94, 0x1c, 0x60)},  // dark pink
        {'t', QColor(0xf0, 0xd6, 0xa0)},  // tan
        {'T', QColor(0xc4, 0x9c, 0x5c)},  // dark tan
        {'s', QColor(0x22, 0xaa, 0xaa)},  // teal
        {'S', QColor(0x0c, 0x60, 0x60)},  // dark teal
    };
    return p;
}

// Ends with status 1, while wrong arguments end with 2 in main. The noreturn mark is what allows
// colourOf to finish on this call without returning a colour.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "make_icons: %s\n", what.c_str());
    std::exit(1);
}

// A new QImage holds undefined pixels, so the fill is needed before anything is drawn: the maps
// and masks write only the pixels they cover and rely on the rest being transparent.
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// Pixels outside the image are dropped silently. The colour replaces the old pixel, alpha
// included; nothing is blended, so a translucent colour would not let the earlier one show
// through.
void put(QImage& img, int x, int y, const QColor& c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixelColor(x, y, c);
}

// The picture's own palette is asked first, so it can redefine a letter of the base palette:
// iconClass turns 't', 'f' and 's' into its top, front and side colours. A letter found in neither
// ends the program, so a typing error in a map cannot pass as a hole.
QColor colourOf(char ch, const Palette& extra) {
    auto it = extra.find(ch);
    if (it != extra.end()) return it->second;
    it = basePalette().find(ch);
    if (it != basePalette().end()) return it->second;
    fail(std::string("no colour for map character '") + ch + "'");
}

// Copies a character map onto img with its top-left corner at (x0, y0).
// Every row must be as long as the first; '.' and ' ' leave pixels alone.
void stamp(QImage& img, int x0, int y0, const Rows& rows, const Palette& extra = {}) {
    for (size_t r = 0; r < rows.size(); ++r) {
        // Checked row by row before that row is painted. An empty map never enters the loop, so
        // rows[0] is read only when it exists.
        if (rows[r].size() != rows[0].size())
            fail("ragged map row " + std::to_string(r) + ": \"" + rows[r] + "\"");
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            if (ch == '.' || ch == ' ') continue;
            put(img, x0 + int(c), y0 + int(r), colourOf(ch, extra));
        }
    }
}

// A glyph map drawn in one colour: '#' is ink, anything else is left alone.
void glyph(QImage& img, int x0, int y0, const Rows& rows, const QColor& ink) {
    // Row lengths are not compared here, unlike in stamp; a short row just has no ink at its end.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') put(img, x0 + int(c), y0 + int(r), ink);
}

// Fills the pixels whose centres lie in the mask; those next to a pixel
// outside it (4-neighbours) take the edge colour, so the shape gets a
// one-pixel outline inside its own area.
void shape(QImage& img, const Mask& inside, const QColor& fill, const QColor& edge) {
    // Everything beyond the image counts as outside the mask. A shape that touches the image
    // border therefore still gets its outline there, as the top of the bolt in iconMethod does in
    // row 0.
    auto in = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
        return inside(x + 0.5, y + 0.5);
    };
    std::vector<std::pair<QPoint, QColor>> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!in(x, y)) continue;
            // Only left, right, upper and lower neighbours count. A pixel whose sole outside
            // neighbour is diagonal keeps the fill colour, which keeps the outline thin at inner
            // corners.
            const bool border = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            out.push_back({QPoint(x, y), border ? edge : fill});
        }
    for (auto& [p, c] : out) put(img, p.x(), p.y(), c);
}

// The lambda holds its own copy of the polygon, so the mask can be kept after the point list is
// gone. The last point is joined to the first without being repeated.
Mask polygon(std::initializer_list<QPointF> pts) {
    QPolygonF poly(pts);
    return [poly](double x, double y) { return poly.containsPoint(QPointF(x, y), Qt::OddEvenFill); };
}

// Joining masks before they go to shape gives one outline around the whole. Two separate shape
// calls would draw edge lines across the place where the parts overlap.
Mask unite(Mask a, Mask b) {
    return [a, b](double x, double y) { return a(x, y) || b(x, y); };
}

Mask rect(double x0, double y0, double x1, double y1) {  // pixel columns x0..x1, rows y0..y1
    // Both ends are inclusive: rect(7, 12, 8, 15) accepts the centres 7.5 and 8.5 across and 12.5
    // to 15.5 down, which is 2 x 4 pixels. Equal ends, as in rect(7, 5, 7, 8), give a line one
    // pixel wide.
    return [=](double x, double y) { return x > x0 && x < x1 + 1 && y > y0 && y < y1 + 1; };
}

// Projects the point onto the line and clamps the position t to 0..1, so beyond an end the
// distance is measured to that end point. For the segment (0,0)-(4,0) and the point (7,4), t is
// 28/16, clamped to 1, and the distance from (4,0) is 5. A segment of length zero is treated as a
// point, which avoids dividing by zero.
double distToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    const double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// A thick polyline: pixels whose centres are within halfWidth of it.
Mask stroke(std::vector<QPointF> pts, double halfWidth) {
    // Fewer than two points give a mask that is empty. Ends and joints come out round, because
    // distToSegment measures to the end points there.
    return [pts, halfWidth](double x, double y) {
        for (size_t i = 1; i < pts.size(); ++i)
            if (distToSegment(x, y, pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y()) <= halfWidth)
                return true;
        return false;
    };
}

// Unlike shape it draws no outline, which suits lines of one or two pixels that an outline would
// swallow completely.
void fillMask(QImage& img, const Mask& inside, const QColor& c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (inside(x + 0.5, y + 0.5)) put(img, x, y, c);
}

QColor pc(char ch) { return colourOf(ch, {}); }

// A faint light rim around thin dark strokes, so they stay readable on a
// dark selection colour; on white it cannot be seen.
void halo(QImage& img) {
    // Neighbours are looked up in this copy, not in the image being changed. Otherwise each new
    // rim pixel would count as solid for the pixels scanned after it and the rim would spread
    // across the picture. For the same reason a second call would widen the rim by a pixel, so
    // call it once, after everything else has been drawn.
    const QImage src = img;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width() && y < src.height() && src.pixelColor(x, y).alpha() > 0;
    };
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            if (solid(x, y)) continue;
            bool near = false;
            // All eight neighbours count, diagonals included, so the rim closes around corners
            // too; both loops stop at the first solid one.
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = solid(x + dx, y + dy);
            if (near) img.setPixelColor(x, y, QColor(255, 255, 255, 120));
        }
}

// ---------------------------------------------------------------------------
// Shared motifs

// Digits, 4 x 7.
const std::map<char, Rows>& digits() {
    // Only the digits that the two number tags use are here. numberTag looks them up with at(),
    // which throws for any other character, so a new tag text needs its digits added first.
    static const std::map<char, Rows> d = {
        {'1', {".#..", "##..", ".#..", ".#..", ".#..", ".#..", "###."}},
        {'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
        {'4', {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."}},
        {'6', {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}},
    };
    return d;
}

// A price-tag outline: '1' is its edge, '2' its body; the hole is left open.
const Rows& tagMap() {
    // The hole is the '.' at column 3 in rows 7 and 8. It stays transparent, so the background
    // shows through the tag.
    static const Rows m = {
        "................",
        "................",
        "................",
        "....111111111111",
        "...1222222222221",
        "..12222222222221",
        ".122222222222221",
        ".12.222222222221",
        ".12.222222222221",
        ".122222222222221",
        "..12222222222221",
        "...1222222222221",
        "....111111111111",
        "................",
        "................",
        "................",
    };
    return m;
}

// The text must have at least two characters, and only the first two are drawn. The digits take
// columns 6..9 and 11..14 and rows 4..10, which lies within the tag's body: its edge runs along
// column 15 and rows 3 and 12.
QImage numberTag(const char* text, char edge, char body) {
    QImage img = blank(kSize, kSize);
    stamp(img, 0, 0, tagMap(), {{'1', pc(edge)}, {'2', pc(body)}});
    glyph(img, 6, 4, digits().at(text[0]), Qt::white);
    glyph(img, 11, 4, digits().at(text[1]), Qt::white);
    return img;
}

// A square letter tile: '1' edge, '2' face, '3' shade (right, bottom), '4' light (left, top).
const Rows& tileMap() {
    static const Rows m = {
        "................",
        "..111111111111..",
        ".14444444444441.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".14222222222231.",
        ".13333333333331.",
        "..111111111111..",
        "................",
    };
    return m;
}

// The letter maps are 8 x 9, so they cover columns 4..11 and rows 4..12. The tile's face spans
// 3..12 both ways; a larger letter would run into the light and shade lines.
QImage letterTile(const Rows& letter, const QColor& edge, const QColor& face, const QColor& shade,
                  const QColor& light, const QColor& ink) {
    QImage img = blank(kSize, kSize);
    stamp(img, 0, 0, tileMap(), {{'1', edge}, {'2', face}, {'3', shade}, {'4', light}});
    glyph(img, 4, 4, letter, ink);
    return img;
}

const Rows& letterA() {
    static const Rows m = {
        "...##...",
        "..####..",
        ".##..##.",
        ".##..##.",
        "##....##",
        "########",
        "##....##",
        "##....##",
        "##....##",
    };
    return m;
}

const Rows& letterOmega() {
    static const Rows m = {
        "..####..",
        ".##..##.",
        "##....##",
        "##....##",
        "##....##",
        ".##..##.",
        "..#..#..",
        "###..###",
        "###..###",
    };
    return m;
}

// Quotation marks, 6 x 4: opening and closing.
const Rows& quoteOpen() {
    static const Rows m = {".#..#.", "#..#..", "##.##.", "##.##."};
    return m;
}
const Rows& quoteClose() {
    // This is the opening pair given a half turn: rows in reverse order, each read backwards. A
    // change to one map has to be carried over to the other to keep them matching.
    static const Rows m = {".##.##", ".##.##", "..#..#", ".#..#."};
    return m;
}

// Small cube, 7 x 7: '1' edge, '2' top, '3' front, '4' side.
const Rows& smallCube() {
    static const Rows m = {
        "..11111",
        ".122211",
        "1111141",
        "1333141",
        "1333141",
        "133311.",
        "11111..",
    };
    return m;
}

void cube7(QImage& img, int x, int y, const QColor& edge, const QColor& top, const QColor& front,
           const QColor& side) {
    stamp(img, x, y, smallCube(), {{'1', edge}, {'2', top}, {'3', front}, {'4', side}});
}

// Flat class box, 6 x 5.
void classBox(QImage& img, int x, int y) {
    stamp(img, x, y, {"nnnnnn", "nYYYYn", "nooooO", "nooooO", "nnnnnn"});
}

// ---------------------------------------------------------------------------
// The 24 pictures

QImage iconUnknown() {  // 0: a grey ball with a white question mark
    QImage img = blank(kSize, kSize);
    // The palette at the end gives 'g' and 'l' a bluish tone for this picture alone; 'k' and 'w'
    // still come from the base palette.
    stamp(img, 0, 0,
          {
              "................",
              ".....kkkkkk.....",
              "...kkllggggkk...",
              "..kllgwwwwgggk..",
              ".klggwwggwwgggk.",
              ".klggggggwwgggk.",
              ".kggggggwwggggk.",
              ".kgggggwwgggggk.",
              ".kgggggwwgggggk.",
              ".kggggggggggggk.",
              ".kgggggwwgggggk.",
              ".kgggggwwgggggk.",
              "..kggggggggggk..",
              "...kkggggggkk...",
              ".....kkkkkk.....",
              "................",
          },
          {{'g', QColor(0x74, 0x7a, 0x94)}, {'l', QColor(0xb0, 0xb6, 0xcc)}});
    return img;
}

QImage iconInteger() { return numberTag("12", 'B', 'b'); }  // 1: a blue "12" tag

QImage iconChar() {  // 2: a tan letter tile with "A"
    return letterTile(letterA(), pc('n'), pc('t'), pc('T'), QColor(0xfc, 0xee, 0xd0), pc('k'));
}

QImage iconEnumeration() {  // 3: a list of three coloured bullets
    QImage img = blank(kSize, kSize);
    stamp(img, 0, 0,
          {
              "................",
              "..11............",
              ".1111.GGGGGGGGG.",
              ".1111.GGGGGGGGG.",
              "..11............",
              "................",
              "..22............",
              ".2222.GGGGGGG...",
              ".2222.GGGGGGG...",
              "..22............",
              "................",
              "..33............",
              ".3333.GGGGGGGG..",
              ".3333.GGGGGGGG..",
              "..33............",
              "................",
          },
          {{'1', pc('r')}, {'2', pc('e')}, {'3', pc('b')}});
    halo(img);
    return img;
}

QImage iconFloat() {  // 4: a smooth wave over two axes
    QImage img = blank(kSize, kSize);
    // axes with arrow tips
    stamp(img, 0, 0,
          {
              ".G..............",
              "GGG.............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G..............",
              ".G............G.",
              ".GGGGGGGGGGGGGGG",
              ".G............G.",
          });
    std::vector<QPointF> wave;
    for (int i = 0; i <= 60; ++i) {
        const double x = 3.0 + i * (11.5 / 60.0);
        // One full sine period over 61 points, from x = 3 to 14.5. The sine is subtracted because
        // y grows downwards, so the wave rises first: i = 15 gives x = 5.875 and y = 2.6, the
        // crest, and i = 45 gives x = 11.625 and y = 11.8, the trough.
        wave.push_back(QPointF(x, 7.2 - 4.6 * std::sin((x - 3.0) / 11.5 * 2 * kPi)));
    }
    // With 0.85 on either side the stroke stays between y = 1.75 and 12.65 and right of x = 2.15,
    // clear of the axis lines in column 1 and row 14.
    fillMask(img, stroke(wave, 0.85), pc('r'));
    halo(img);
    return img;
}

// The pairs take columns 0..5 and 10..15 in rows 1..4. No halo is added here: the callers draw
// their text below first and then rim everything in one go.
QImage quotedText(const QColor& quotes) {
    QImage img = blank(kSize, kSize);
    glyph(img, 0, 1, quoteOpen(), quotes);
    glyph(img, 10, 1, quoteClose(), quotes);
    return img;
}

QImage iconString() {  // 5: red quotation marks over "abc"
    QImage img = quotedText(pc('r'));
    const QColor ink = pc('k');
    glyph(img, 1, 9, {".##.", "...#", ".###", "#..#", ".###"}, ink);
    // Starts three rows above its neighbours because it is eight rows high and they are five; all
    // three letters end in row 13.
    glyph(img, 6, 6, {"#...", "#...", "#...", "###.", "#..#", "#..#", "#..#", "###."}, ink);
    glyph(img, 11, 9, {".###", "#...", "#...", "#...", ".###"}, ink);
    halo(img);
    return img;
}

QImage iconSet() {  // 6: purple braces around three coloured elements
    QImage img = blank(kSize, kSize);
    const Rows brace = {
        "..##", ".##.", ".##.", ".##.", ".##.", ".##.", "##..",
        "##..", ".##.", ".##.", ".##.", ".##.", ".##.", "..##",
    };
    Rows mirrored;
    // The right brace is the left one with each row reversed, so only one map has to be edited.
    for (const std::string& row : brace) mirrored.push_back(std::string(row.rbegin(), row.rend()));
    glyph(img, 0, 1, brace, pc('p'));
    glyph(img, 12, 1, mirrored, pc('p'));
    // The elements sit in rows 7 and 8, level with the points of the braces, and fill columns
    // 4..11 between them with one free column after each of the first two.
    glyph(img, 4, 7, {"##", "##"}, pc('r'));
    glyph(img, 7, 7, {"##", "##"}, pc('e'));
    glyph(img, 10, 7, {"##", "##"}, pc('b'));
    return img;
}

QImage iconClass() {  // 7: an orange cube
    QImage img = blank(kSize, kSize);
    // 't', 'f' and 's' mean top, front and side here and hide the base colours of the same
    // letters; only the edge '1' is a letter the base palette does not have.
    stamp(img, 0, 0,
          {
              "................",
              ".....1111111111.",
              "....1tttttttt11.",
              "...1tttttttt1s1.",
              "..1tttttttt1ss1.",
              ".1111111111sss1.",
              ".1ffffffff1sss1.",
              ".1ffffffff1sss1.",
              ".1ffffffff1sss1.",
              ".1ffffffff1sss1.",
              ".1ffffffff1sss1.",
              ".1ffffffff1ss1..",
              ".1ffffffff1s1...",
              ".1ffffffff11....",
              ".1111111111.....",
              "................",
          },
          {{'1', pc('n')}, {'t', QColor(0xff, 0xd8, 0x78)}, {'f', pc('o')}, {'s', pc('O')}});
    return img;
}

QImage iconMethod() {  // 8: a yellow lightning bolt
    QImage img = blank(kSize, kSize);
    shape(img,
          polygon({{7.5, 0.0}, {14.5, 0.0}, {10.2, 6.0}, {14.0, 6.0}, {3.0, 16.0}, {6.6, 8.6}, {2.6, 8.6}}),
          pc('y'), pc('O'));
    return img;
}

QImage iconWChar() {  // 9: a light-blue letter tile with a wide "Omega"
    return letterTile(letterOmega(), pc('B'), pc('c'), QColor(0x78, 0xa8, 0xe8), QColor(0xe4, 0xf0, 0xff),
                      pc('B'));
}

QImage iconLString() {  // 10: a page of text lines opened by a red quote
    QImage img = blank(kSize, kSize);
    stamp(img, 2, 1,
          {
              "111111111...",
              "1wwwwwww11..",
              "1wwwwwww1l1.",
              "1wwwwwww1ll1",
              "1wwwwwww1111",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "1wwwwwwwwww1",
              "111111111111",
          },
          {{'1', pc('g')}});
    glyph(img, 4, 3, {"#.#", "#.#"}, pc('r'));
    const QColor line = pc('B');
    // Only two pixels long: the folded corner begins at column 10 in this row. The lines further
    // down are below the fold and can use columns 4..11.
    glyph(img, 8, 4, {"##"}, line);
    glyph(img, 4, 6, {"######"}, line);
    glyph(img, 4, 8, {"########"}, line);
    glyph(img, 4, 10, {"#######"}, line);
    glyph(img, 4, 12, {"########"}, line);
    glyph(img, 4, 14, {"####"}, line);
    return img;
}

QImage iconWString() {  // 11: blue quotation marks over a wide "Omega"
    QImage img = quotedText(pc('b'));
    // Nine rows from row 6 end in row 14, which leaves row 5 free under the quotation marks and
    // row 15 for the halo.
    glyph(img, 4, 6, letterOmega(), pc('B'));
    halo(img);
    return img;
}

QImage iconVariant() {  // 12: a diamond in four colours
    QImage img = blank(kSize, kSize);
    const QColor quarter[4] = {pc('r'), pc('y'), pc('e'), pc('b')};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - 8.0, dy = y + 0.5 - 8.0;
            // Measured from the centre of the picture, so both offsets are odd halves and never
            // zero, and their sum is a whole number from 1 to 15. Pixels up to 8 belong to the
            // diamond.
            const double d = std::fabs(dx) + std::fabs(dy);
            if (d > 8.0) continue;
            // The row half picks 0 or 2, and offsets of different sign add 1. Top left is 0 + 0,
            // red; top right 0 + 1, yellow; bottom right 2 + 0, green; bottom left 2 + 1, blue:
            // the colours run clockwise in array order.
            QColor c = quarter[(dy < 0 ? 0 : 2) + ((dx < 0) == (dy < 0) ? 0 : 1)];
            // Since the sums are whole, this catches 7 and 8. Two steps are needed for an outline
            // without diagonal gaps: row 0 has two black pixels and row 1 has four.
            if (d > 6.9) c = pc('k');
            put(img, x, y, c);
        }
    return img;
}

// Neighbouring cells share a line, so a side is cells * (cell + 1) + 1 pixels. Three cells of 4
// make 3 * 5 + 1 = 16, exactly the icon width used by iconArray; three cells of 3 make 13.
void grid(QImage& img, int x0, int y0, int cols, int rows, int cell, const QColor& line, const QColor& fill,
          const QColor& first) {
    const int w = cols * (cell + 1) + 1, h = rows * (cell + 1) + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool onLine = x % (cell + 1) == 0 || y % (cell + 1) == 0;
            const bool firstCell = x < cell + 1 && y < cell + 1;
            // The line test comes first, because firstCell is also true for the lines at the left
            // and top of that cell.
            put(img, x0 + x, y0 + y, onLine ? line : (firstCell ? first : fill));
        }
}

QImage iconArray() {  // 13: a 3 x 3 grid of cells
    QImage img = blank(kSize, kSize);
    grid(img, 0, 0, 3, 3, 4, pc('B'), pc('c'), pc('y'));
    return img;
}

QImage iconRecord() {  // 14: a card with a title bar and three fields
    QImage img = blank(kSize, kSize);
    stamp(img, 0, 0,
          {
              "................",
              ".kkkkkkkkkkkkkk.",
              ".kSSSSSSSSSSSSk.",
              ".kSwwwwwwSSSSSk.",
              ".kSSSSSSSSSSSSk.",
              ".kkkkkkkkkkkkkk.",
              ".kwwwwwwwwwwwwk.",
              ".kwgggwbbbbbbwk.",
              ".kwwwwwwwwwwwwk.",
              ".kllllllllllllk.",
              ".kwgggwbbbbwwwk.",
              ".kwwwwwwwwwwwwk.",
              ".kllllllllllllk.",
              ".kwgggwbbbbbwwk.",
              ".kkkkkkkkkkkkkk.",
              "................",
          });
    return img;
}

QImage iconInterface() {  // 15: a lollipop (a ring on a stick)
    QImage img = blank(kSize, kSize);
    stamp(img, 2, 0,
          {
              "....MMMM....",
              "..MMmmmmMM..",
              ".MmmmmmmmmM.",
              ".MmmMMMMmmM.",
              "MmmMwwwwMmmM",
              "MmmMwwwwMmmM",
              "MmmMwwwwMmmM",
              "MmmMwwwwMmmM",
              ".MmmMMMMmmM.",
              ".MmmmmmmmmM.",
              "..MMmmmmMM..",
              "....MMMM....",
          });
    // The stick starts in row 12, directly below the ring, whose map ends in row 11, and runs to
    // the bottom row in the two middle columns.
    fillMask(img, rect(7, 12, 8, 15), pc('G'));
    return img;
}

QImage iconInt64() { return numberTag("64", 'E', 'e'); }  // 16: a green "64" tag

QImage iconDynArray() {  // 17: a grid of cells with a green plus (it grows)
    QImage img = blank(kSize, kSize);
    grid(img, 0, 1, 3, 2, 3, pc('B'), pc('c'), pc('y'));
    // Painted over the lower right part of the grid. Both bars are five pixels thick, so three
    // remain green inside the outline.
    shape(img, unite(rect(9, 6, 13, 15), rect(6, 9, 15, 13)), pc('e'), pc('E'));
    return img;
}

QImage iconObjects() {  // 18: three small cubes
    QImage img = blank(kSize, kSize);
    cube7(img, 4, 1, pc('n'), QColor(0xff, 0xd8, 0x78), pc('o'), pc('O'));
    cube7(img, 0, 8, pc('R'), QColor(0xff, 0x9c, 0x9c), pc('r'), QColor(0xa8, 0x18, 0x18));
    cube7(img, 8, 8, pc('B'), pc('c'), pc('b'), QColor(0x1c, 0x4c, 0xa8));
    return img;
}

QImage iconControl() {  // 19: shapes inside a dashed frame (a control without a window)
    QImage img = blank(kSize, kSize);
    for (int i = 0; i < kSize; ++i) {
        // Pairs of steps alternate: i = 0, 1, 4, 5, 8, 9, 12 and 13 are drawn and the rest
        // skipped, giving dashes and gaps of two pixels each.
        const QColor c = (i / 2) % 2 == 0 ? pc('G') : QColor(Qt::transparent);
        if (c.alpha() == 0) continue;
        put(img, i, 1, c);
        put(img, i, 14, c);
        // The frame is 16 wide but only 14 high, from row 1 to row 14, so the side columns must
        // not use the first and last step.
        if (i >= 1 && i <= 14) {
            put(img, 0, i, c);
            put(img, 15, i, c);
        }
    }
    shape(img, [](double x, double y) { return std::hypot(x - 5.0, y - 6.5) <= 3.7; }, pc('r'), pc('R'));
    // The slanted sides and the base at y = 13 keep the triangle within columns 8..14 and above
    // row 13, so it does not touch the frame in column 15 and row 14.
    shape(img, polygon({{7.6, 13.0}, {11.3, 4.4}, {15.0, 13.0}}), pc('e'), pc('E'));
    return img;
}

QImage iconWindow() {  // 20: a small window with a title bar, an edit box and a button
    QImage img = blank(kSize, kSize);
    stamp(img, 0, 0,
          {
              "................",
              "kkkkkkkkkkkkkkkk",
              "kbbbbbbbbbbbwwbk",
              "kbbbbbbbbbbbwwbk",
              "kkkkkkkkkkkkkkkk",
              "kllllllllllllllk",
              "klgggggggggggglk",
              "klgwwwwwwwwwwwlk",
              "klgwwwwwwwwwwwlk",
              "kllllllllllllllk",
              "kllllllwwwwwwwlk",
              "kllllllwlllllGlk",
              "kllllllGGGGGGGlk",
              "kllllllllllllllk",
              "kkkkkkkkkkkkkkkk",
              "................",
          });
    return img;
}

QImage iconGoBack() {  // 21: a blue arrow pointing left
    QImage img = blank(kSize, kSize);
    shape(img,
          [](double x, double y) {
              const double dy = std::fabs(y - 8.0);
              // The head widens by one row above and below for each column. Column 1 has its
              // centre at 1.5, so dy may reach 0.7 and two rows are filled; column 8 allows 7.7
              // and fills all sixteen. Column 0 stays empty.
              if (x >= 0.8 && x <= 8.5 && dy <= x - 0.8) return true;  // head
              // Begins in the head's last column so that the parts join without an edge between
              // them. It ends in column 14 and is six rows high, 5 to 10.
              return x > 8.0 && x < 15.5 && dy < 3.0;                  // shaft
          },
          pc('b'), pc('B'));
    return img;
}

QImage iconHierarchy() {  // 22: a tree of class boxes
    QImage img = blank(kSize, kSize);
    classBox(img, 5, 0);
    classBox(img, 0, 11);
    classBox(img, 10, 11);
    const QColor line = pc('G');
    // The trunk leaves the upper box below its last row, 4, and meets the bar in row 8; the drops
    // in columns 2 and 12 end in row 10, just above the lower boxes. Moving a box means moving
    // these lines too.
    fillMask(img, rect(7, 5, 7, 8), line);
    fillMask(img, rect(2, 8, 12, 8), line);
    fillMask(img, rect(2, 9, 2, 10), line);
    fillMask(img, rect(12, 9, 12, 10), line);
    halo(img);
    return img;
}

QImage iconRefresh() {  // 23: two green arrows chasing round a circle
    QImage img = blank(kSize, kSize);
    glyph(img, 0, 0,
          {
              "................",
              "................",
              "......####......",
              "....########....",
              "...###....###...",
              "...##......##...",
              "..........######",
              "..##.......####.",
              ".####.......##..",
              "######..........",
              "...##......##...",
              "...###....###...",
              "....########....",
              "......####......",
              "................",
              "................",
          },
          QColor(0x1e, 0x9a, 0x28));
    return img;
}

QImage form1Icon() {  // the class-hierarchy window: a chain of classes, each the parent of the one above
    QImage img = blank(kSize, kSize);
    const QColor line = pc('k');
    // One row flatter than classBox. Three boxes of four rows and two gaps of two rows make
    // exactly 16; with five rows the last box would be cut off at the bottom.
    const Rows box = {"nnnnnn", "nYYYYn", "nooooO", "nnnnnn"};
    stamp(img, 0, 0, box);
    stamp(img, 5, 6, box);
    stamp(img, 10, 12, box);
    // Each connector goes down from one box and then right to the next. The second pair repeats
    // the first, shifted 5 right and 6 down like the boxes themselves.
    fillMask(img, rect(2, 4, 2, 7), line);
    fillMask(img, rect(3, 7, 4, 7), line);
    fillMask(img, rect(7, 10, 7, 13), line);
    fillMask(img, rect(8, 13, 9, 13), line);
    return img;
}

// ---------------------------------------------------------------------------
// The About picture, 150 x 76

void box3d(QPainter& p, QRectF front, double depth, const QColor& base) {
    const QPointF off(depth, -depth);
    QPolygonF top({front.topLeft(), front.topLeft() + off, front.topRight() + off, front.topRight()});
    QPolygonF side({front.topRight(), front.topRight() + off, front.bottomRight() + off, front.bottomRight()});
    const QColor edge = base.darker(260);
    p.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(base.lighter(135));
    p.drawPolygon(top);
    p.setBrush(base.darker(135));
    p.drawPolygon(side);
    p.setBrush(base);
    p.drawRect(front);
}

QImage programIcon() {
    QImage img = blank(150, 76);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // An object tree: a root object and its owned objects, joined like a tree view.
    const QColor treeLine(0x50, 0x50, 0x58);
    p.setPen(QPen(treeLine, 1.6, Qt::SolidLine, Qt::FlatCap));
    // The line positions are tied to the boxes below: the trunk starts one pixel under the first
    // box, and each branch runs half a pixel below the middle of the box it leads to, such as y =
    // 40 for the box spanning 33 to 46. Move them together.
    p.drawLine(QPointF(14, 22), QPointF(14, 63));
    p.drawLine(QPointF(14, 40), QPointF(28, 40));
    p.drawLine(QPointF(14, 63), QPointF(28, 63));
    p.drawLine(QPointF(38, 46), QPointF(38, 57));
    p.drawLine(QPointF(38, 57), QPointF(48, 57));
    box3d(p, QRectF(6, 8, 17, 13), 4, QColor(0xf0, 0x90, 0x1c));
    box3d(p, QRectF(29, 33, 17, 13), 4, QColor(0x2c, 0x6c, 0xe0));
    box3d(p, QRectF(49, 51, 15, 11), 4, QColor(0x34, 0xb0, 0x34));
    box3d(p, QRectF(29, 57, 15, 11), 4, QColor(0xdc, 0x28, 0x28));

    // A magnifying glass over the tree.
    const QPointF lens(50, 30);
    const double r = 17;
    // The handle is drawn in two passes, a wide dark one and a narrower, shorter light one, so the
    // dark colour remains as its border. It comes before the lens because the rim then covers its
    // start: 0.72 of the radius on both axes is about 17.3 from the centre, right at the rim.
    p.setPen(QPen(QColor(0x3a, 0x22, 0x10), 7.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(r * 0.72, r * 0.72), lens + QPointF(r * 1.55, r * 1.55));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x2a), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(r * 0.9, r * 0.9), lens + QPointF(r * 1.5, r * 1.5));
    p.setPen(Qt::NoPen);
    // Translucent, so the part of the tree behind the lens stays visible. The pen is off because
    // the rim is drawn separately, after the reflection.
    p.setBrush(QColor(0xb0, 0xd8, 0xff, 110));
    p.drawEllipse(lens, r, r);
    p.setBrush(QColor(255, 255, 255, 150));
    QPainterPath glint;
    glint.moveTo(lens + QPointF(-r * 0.62, -r * 0.05));
    // Qt counts angles anticlockwise from three o'clock. The outer arc runs from 180 degrees, the
    // left side, clockwise to 105, near the top; the inner arc returns from 105 to 180. Together
    // they enclose a curved band at the upper left of the glass.
    glint.arcTo(QRectF(lens.x() - r * 0.68, lens.y() - r * 0.68, r * 1.36, r * 1.36), 180, -75);
    glint.arcTo(QRectF(lens.x() - r * 0.52, lens.y() - r * 0.52, r * 1.04, r * 1.04), 105, 75);
    glint.closeSubpath();
    p.drawPath(glint);
    // Without this the two rim circles would be filled with the reflection's white and hide the
    // tree.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x34, 0x40), 4.0));
    p.drawEllipse(lens, r, r);
    p.setPen(QPen(QColor(0xa8, 0xb0, 0xc0), 1.4));
    p.drawEllipse(lens, r - 0.6, r - 0.6);

    // "QTV", drawn as strokes (no font), with a soft shadow.
    QPainterPath letters;
    // The path gives centre lines only; a pen of 6.5 adds 3.25 on each side. The V therefore
    // reaches x = 149.25 of the 150 available, so the letters cannot move right or grow wider.
    letters.addEllipse(QRectF(86, 18, 20, 30));                   // Q
    letters.moveTo(98, 40);
    letters.lineTo(108, 51);
    letters.moveTo(110, 18);                                      // T
    letters.lineTo(128, 18);
    letters.moveTo(119, 18);
    letters.lineTo(119, 48);
    letters.moveTo(129, 18);                                      // V
    letters.lineTo(137.5, 48);
    letters.lineTo(146, 18);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked three times: a shifted translucent shadow, the dark letters, and a
    // thin light line along their middle. Any other order would hide the narrower or lighter pass.
    p.setPen(QPen(QColor(0, 0, 0, 70), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters.translated(1.5, 1.5));
    p.setPen(QPen(QColor(0x14, 0x34, 0x88), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters);
    p.setPen(QPen(QColor(0x5c, 0x8c, 0xf0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters);

    // A rule under the letters.
    QLinearGradient g(86, 0, 148, 0);
    g.setColorAt(0, QColor(0xf0, 0x90, 0x1c));
    // The end colour is the same orange with zero alpha, so the rule fades out without changing
    // its hue. The two pixels left of x = 86, where the gradient begins, keep the full start
    // colour.
    g.setColorAt(1, QColor(0xf0, 0x90, 0x1c, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(84, 58, 64, 4), 2, 2);
    // The painter has to release the image before it is handed to the caller, because it is
    // declared later and would otherwise still be active at the return.
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Output

void save(const QImage& img, const QString& path) {
    // Creates missing folders on the way. If that does not work, the save below fails and the
    // program stops there with the path in its message.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) fail("cannot write " + path.toStdString());
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), img.width(), img.height());
}

// An enlarged copy with a pixel grid over a light checkerboard, to judge pixels.
QImage enlarged(const QImage& src, int scale) {
    // Left unfilled on purpose of economy only in the sense that the loop below covers every pixel
    // with an opaque check before anything else is drawn.
    QImage out(src.width() * scale, src.height() * scale, QImage::Format_ARGB32);
    QPainter p(&out);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRect cell(x * scale, y * scale, scale, scale);
            p.fillRect(cell, (x + y) % 2 ? QColor(0xf4, 0xf4, 0xf4) : QColor(0xe0, 0xe0, 0xe0));
            // Blended over the check, so transparent pixels show the board and the translucent
            // halo shows as a light tint of it.
            p.fillRect(cell, src.pixelColor(x, y));
        }
    p.setPen(QColor(0, 0, 0, 40));
    // The last line falls just outside the image, at x = 128 for a 16-pixel icon at scale 8, and
    // is clipped; the grid therefore has no closing line at the right or bottom.
    for (int x = 0; x <= src.width(); ++x) p.drawLine(x * scale, 0, x * scale, out.height());
    for (int y = 0; y <= src.height(); ++y) p.drawLine(0, y * scale, out.width(), y * scale);
    p.end();
    return out;
}

void writePreviews(const std::vector<QImage>& icons, const QImage& form, const QImage& about,
                   const QString& dir) {
    QDir().mkpath(dir);
    const int scale = 8, cell = kSize * scale, gap = 24, perRow = 6;
    // Rounds up, so a partly filled last row still gets its space: 24 icons give 29 / 6 = 4 rows.
    const int rows = int(icons.size() + perRow - 1) / perRow;
    // The width is the larger of what the big icons and the comparison bands need, here 936
    // against 1400. The height adds 120 below the big icons for three bands of 36 pixels; each row
    // of big icons has 16 extra pixels for its number.
    QImage sheet(std::max(perRow * (cell + gap) + gap, 24 * 56 + 8 + 2 * gap), rows * (cell + gap + 16) + gap + 120, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (size_t i = 0; i < icons.size(); ++i) {
        const int x = gap + int(i % perRow) * (cell + gap), y = gap + int(i / perRow) * (cell + gap + 16);
        p.drawImage(x, y, enlarged(icons[i], scale));
        p.setPen(Qt::black);
        p.drawText(x, y + cell + 14, QString::number(i));
    }
    // Actual size and double size, on white, on button-face grey and on a selection blue.
    const QColor backs[3] = {Qt::white, QColor(0xd4, 0xd0, 0xc8), QColor(0x0a, 0x24, 0x6a)};
    const int y0 = gap + rows * (cell + gap + 16);
    for (int b = 0; b < 3; ++b) {
        p.fillRect(gap, y0 + b * 36, 24 * 56 + 8, 36, backs[b]);
        for (size_t i = 0; i < icons.size(); ++i) {
            // Each icon has a slot 56 pixels wide: the actual size takes offsets 4..19 and the
            // double size 24..55, so neighbours do not overlap.
            p.drawImage(gap + 4 + int(i) * 56, y0 + b * 36 + 10, icons[i]);
            p.drawImage(gap + 24 + int(i) * 56, y0 + b * 36 + 2, icons[i].scaled(32, 32));
        }
    }
    p.end();
    sheet.save(dir + "/imagelist-8x.png");

    // The number is padded to two digits, icon-00 to icon-23, so the files sort in index order.
    for (size_t i = 0; i < icons.size(); ++i)
        enlarged(icons[i], 16).save(dir + QString("/icon-%1.png").arg(int(i), 2, 10, QChar('0')));

    // Actual size only, as a tool bar or a tree would show them.
    QImage actual(24 * 22 + 8, 3 * 24, QImage::Format_ARGB32);
    QPainter s(&actual);
    for (int b = 0; b < 3; ++b) {
        s.fillRect(0, b * 24, actual.width(), 24, backs[b]);
        for (size_t i = 0; i < icons.size(); ++i) s.drawImage(4 + int(i) * 22, b * 24 + 4, icons[i]);
    }
    s.end();
    actual.save(dir + "/imagelist-1x.png");
    actual.scaled(actual.size() * 2).save(dir + "/imagelist-2x.png");

    QImage formSheet(16 * 10 + 80, 16 * 10, QImage::Format_ARGB32);
    formSheet.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter f(&formSheet);
    f.drawImage(0, 0, enlarged(form, 10));
    f.drawImage(170, 20, form);
    f.drawImage(170, 50, form.scaled(32, 32));
    f.end();
    formSheet.save(dir + "/form1icon-10x.png");

    QImage aboutSheet(150 * 4 + 20, 76 * 4 + 76 + 40, QImage::Format_ARGB32);
    aboutSheet.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter a(&aboutSheet);
    a.drawImage(QRect(10, 10, 600, 304), about);
    a.drawImage(10, 324, about);
    a.drawImage(180, 324, about);
    // The third copy stands on white and the others on grey, to show how the transparent parts and
    // soft edges look on both. The white has to be painted first.
    a.fillRect(340, 324, 150, 76, Qt::white);
    a.drawImage(340, 324, about);
    a.end();
    aboutSheet.save(dir + "/programicon-4x.png");
    std::printf("previews in %s\n", qPrintable(dir));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_icons <repository root> [<preview folder>]\n");
        return 2;
    }
    // Must come before the application object, which chooses its platform plugin while it is
    // constructed. With offscreen no display is needed; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the previews are written, since drawing text needs Qt's font system.
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);

    // The position in this list is the picture's index in the strip, so inserting or reordering
    // entries renumbers the ones after them. The strip grows with the list, but the preview sheets
    // have widths calculated for 24 icons.
    const std::vector<QImage> icons = {
        iconUnknown(),  iconInteger(),   iconChar(),     iconEnumeration(), iconFloat(),     iconString(),
        iconSet(),      iconClass(),     iconMethod(),   iconWChar(),       iconLString(),   iconWString(),
        iconVariant(),  iconArray(),     iconRecord(),   iconInterface(),   iconInt64(),     iconDynArray(),
        iconObjects(),  iconControl(),   iconWindow(),   iconGoBack(),      iconHierarchy(), iconRefresh(),
    };
    QImage strip = blank(kSize * int(icons.size()), kSize);
    {
        // The surrounding block ends this painter before the strip is read and saved.
        QPainter p(&strip);
        // Source mode copies each pixel with its alpha as it is, instead of blending it with the
        // strip, so the translucent halos arrive unchanged.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (size_t i = 0; i < icons.size(); ++i) p.drawImage(int(i) * kSize, 0, icons[i]);
    }
    const QImage form = form1Icon();
    const QImage about = programIcon();

    save(strip, root + "/browser/PropViewMain/ImageList1.png");
    save(form, root + "/windows/ClassInharitanceForm/Form1Icon.png");
    save(about, root + "/windows/about/ProgramIcon.png");
    // Comes last, so the three repository files are already written when the previews are made.
    if (argc == 3) writePreviews(icons, form, about, QString::fromLocal8Bit(argv[2]));
    return 0;
}
