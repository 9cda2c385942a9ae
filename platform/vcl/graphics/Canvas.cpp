/*
 * Draws on a QPainter that is bound between BeginPaint and EndPaint, with a font, pen and brush
 * that outlive the binding. The drawing methods reach the painter through Surface, which throws
 * when none is bound, and set what they need on it at each call, so a changed pen or brush shows
 * in the next drawing. They fire OnChange after drawing; MoveTo only records the position from
 * which LineTo starts.
 */
#include "Graphics.h"

#include "ClassBuilder.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

IMPLEMENT_CLASS(TCanvas, Graphics) {}

TCanvas::TCanvas() : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>())
{
}

TCanvas::~TCanvas() = default;

void TCanvas::BeginPaint(QPainter& painter) { FPainter = &painter; }

void TCanvas::EndPaint() { FPainter = nullptr; }

QPainter& TCanvas::Surface() const
{
    if (!FPainter) throw EInvalidOperation("Canvas does not allow drawing");
    return *FPainter;
}

namespace {

Qt::PenStyle QtPenStyle(TPenStyle style)
{
    switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    // psInsideFrame has no case of its own and is drawn solid, like psSolid.
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// QRect is built from a size, so the exclusive Right and Bottom carry over: (10, 10, 30, 20)
// becomes 20 by 10 pixels.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

} // namespace

void TCanvas::ApplyPen() const
{
    QPen pen(ColorToQColor(FPen->Color()));
    pen.setWidth(FPen->Width());
    pen.setStyle(QtPenStyle(FPen->Style()));
    Surface().setPen(pen);
}

void TCanvas::ApplyBrush() const
{
    Surface().setBrush(QBrush(ColorToQColor(FBrush->Color()), QtBrushStyle(FBrush->Style())));
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    ApplyPen();
    Surface().drawLine(FPenPos.X, FPenPos.Y, x, y);
    FPenPos = {x, y};
    OnChange(this);
}

void TCanvas::FillRect(const TRect& rect)
{
    // A clear brush paints nothing, so OnChange does not fire either.
    if (FBrush->Style() == bsClear) return;
    Surface().fillRect(ToQRect(rect), QBrush(ColorToQColor(FBrush->Color()), QtBrushStyle(FBrush->Style())));
    OnChange(this);
}

void TCanvas::FrameRect(const TRect& rect)
{
    QPainter& p = Surface();
    // The frame takes the brush's colour, not the pen's, and is one pixel wide whatever the pen's
    // width.
    p.setPen(QPen(ColorToQColor(FBrush->Color()), 1));
    p.setBrush(Qt::NoBrush);
    // Qt's outline with a one-pixel pen covers one pixel more than the size given. For (0, 0, 10,
    // 10) the size passed is 9, which paints pixels 0 to 9 and stays inside Right and Bottom.
    p.drawRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
    OnChange(this);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    ApplyPen();
    ApplyBrush();
    // One less each way for the same reason as in FrameRect.
    Surface().drawRect(left, top, right - left - 1, bottom - top - 1);
    OnChange(this);
}

void TCanvas::TextOut(int x, int y, const AnsiString& text)
{
    QPainter& p = Surface();
    const QFont font = FFont->ToQFont();
    const QFontMetrics metrics(font);
    const QString s = QString::fromStdString(text);
    if (FBrush->Style() != bsClear)
        p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ColorToQColor(FBrush->Color()));
    p.setFont(font);
    p.setPen(ColorToQColor(FFont->Color()));
    // Qt places text by its baseline, while y is the top of the line: with y 40 and an ascent of
    // 12 the baseline is at 52.
    p.drawText(x, y + metrics.ascent(), s);
    // The pen moves to the end of the text but stays at its top, so PenPos is where a following
    // TextOut would continue the line.
    FPenPos = {x + metrics.horizontalAdvance(s), y};
    OnChange(this);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const AnsiString& text)
{
    QPainter& p = Surface();
    // The clip must not outlast this call; restore also brings back the painter's earlier font and
    // pen.
    p.save();
    p.setClipRect(ToQRect(rect));
    // The whole rectangle is filled, not just the text's box as in TextOut.
    if (FBrush->Style() != bsClear) p.fillRect(ToQRect(rect), ColorToQColor(FBrush->Color()));
    const QFont font = FFont->ToQFont();
    p.setFont(font);
    p.setPen(ColorToQColor(FFont->Color()));
    p.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(text));
    p.restore();
    OnChange(this);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (!graphic || graphic->Empty()) return;
    Surface().drawPixmap(x, y, graphic->ToPixmap());
    OnChange(this);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic)
{
    if (!graphic || graphic->Empty()) return;
    Surface().drawPixmap(ToQRect(rect), graphic->ToPixmap());
    OnChange(this);
}

int TCanvas::TextWidth(const AnsiString& text) const
{
    return QFontMetrics(FFont->ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

// The height of a line of the font, whatever the text, in whole pixels as
// text is laid out (a label sizes itself to it).
int TCanvas::TextHeight([[maybe_unused]] const AnsiString& text) const
{
    // Rounded up so that a fractional line still fits: 13.2 gives 14.
    return int(std::ceil(QFontMetricsF(FFont->ToQFont()).height()));
}
