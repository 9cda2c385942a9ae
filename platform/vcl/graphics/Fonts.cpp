#include "Graphics.h"

#include "ClassBuilder.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

#include <cmath>

IMPLEMENT_CLASS(TFont, Graphics)
{
    p.Property("Charset", &TFont::Charset, &TFont::SetCharset).Default(DEFAULT_CHARSET);
    p.Property("Color", &TFont::Color, &TFont::SetColor).Default(std::int32_t(clWindowText));
    p.Property("Height", &TFont::Height, &TFont::SetHeight);
    p.Property("Name", &TFont::Name, &TFont::SetName);
    p.Property("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    p.Property("Style", &TFont::Style, &TFont::SetStyle);
}

IMPLEMENT_CLASS(TPen, Graphics)
{
    p.Property("Color", &TPen::Color, &TPen::SetColor).Default(std::int32_t(clBlack));
    p.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    p.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

IMPLEMENT_CLASS(TBrush, Graphics)
{
    p.Property("Color", &TBrush::Color, &TBrush::SetColor).Default(std::int32_t(clWhite));
    p.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

TFont::TFont() = default;
TFont::~TFont() = default;

void TFont::Assign(const TPersistent* source)
{
    if (const auto* font = dynamic_cast<const TFont*>(source)) {
        if (*font == *this) return;
        FName = font->FName;
        FHeight = font->FHeight;
        FColor = font->FColor;
        FStyle = font->FStyle;
        FCharset = font->FCharset;
        Changed();
        return;
    }
    inherited::Assign(source);
}

void TFont::AssignTo(TPersistent* dest) const
{
    if (auto* font = dynamic_cast<TFont*>(dest)) {
        font->Assign(this);
        return;
    }
    inherited::AssignTo(dest);
}

bool operator==(const TFont& a, const TFont& b)
{
    return a.FName == b.FName && a.FHeight == b.FHeight && a.FColor == b.FColor && a.FStyle == b.FStyle &&
           a.FCharset == b.FCharset;
}

void TFont::Changed() { OnChange(this); }

void TFont::SetName(const AnsiString& name)
{
    if (name.empty() || name == FName) return;
    FName = name;
    Changed();
}

// Points and pixels at the library's fixed resolution, rounded as MulDiv does.
int TFont::Size() const { return -int(std::lround(double(FHeight) * 72 / PixelsPerInch)); }

void TFont::SetSize(int points) { SetHeight(-int(std::lround(double(points) * PixelsPerInch / 72))); }

void TFont::SetHeight(int height)
{
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset == FCharset) return;
    FCharset = charset;
    Changed();
}

namespace {

bool IsFixedPitchName(const QString& name)
{
    return name.contains("Courier", Qt::CaseInsensitive) || name.contains("Mono", Qt::CaseInsensitive) ||
           name.contains("Fixedsys", Qt::CaseInsensitive) || name.contains("Terminal", Qt::CaseInsensitive) ||
           name.contains("Console", Qt::CaseInsensitive);
}

// Window descriptions are laid out for the faces of the class library's own
// system. Drawn in whatever face the system prefers instead, their texts grow
// out of the sizes the descriptions give; the metric-compatible faces keep
// every advance and line as designed.
QString MetricTwin(const QString& name)
{
    static const struct {
        const char* Face;
        const char* Twin;
    } twins[] = {
        {"MS Sans Serif", MetricSansFamily},  {"Microsoft Sans Serif", MetricSansFamily},
        {"MS Shell Dlg", MetricSansFamily},   {"MS Shell Dlg 2", MetricSansFamily},
        {"Arial", MetricSansFamily},          {"Helvetica", MetricSansFamily},
        {"Courier New", MetricMonoFamily},    {"Courier", MetricMonoFamily},
        {"Times New Roman", MetricSerifFamily}, {"MS Serif", MetricSerifFamily},
        {"Times", MetricSerifFamily},
    };
    for (const auto& t : twins)
        if (name.compare(QLatin1String(t.Face), Qt::CaseInsensitive) == 0) return QString::fromLatin1(t.Twin);
    return {};
}

// The family the system really draws for a generic name.
QString ResolvedFamily(const char* generic, QFont::StyleHint hint)
{
    QFont font(generic);
    font.setStyleHint(hint);
    return QFontInfo(font).family();
}

// The first of the families that the system has, falling back to its own
// choice for the generic name.
QString FirstInstalled(const QString& family, const char* generic, QFont::StyleHint hint)
{
    return QFontDatabase::hasFamily(family) ? family : ResolvedFamily(generic, hint);
}

QString LookUpFamily(const QString& name)
{
    // A standard face goes to its twin even where the system has a face of
    // that name: the library's texts then measure the same on every machine.
    if (const QString twin = MetricTwin(name); !twin.isEmpty() && QFontDatabase::hasFamily(twin)) return twin;
    if (QFontDatabase::hasFamily(name)) return name;
    static const QString sans = FirstInstalled(MetricSansFamily, "sans-serif", QFont::SansSerif);
    static const QString mono = FirstInstalled(MetricMonoFamily, "monospace", QFont::Monospace);
    return IsFixedPitchName(name) ? mono : sans;
}

// Every painted item asks for its font, and asking the font database goes to
// fontconfig each time: the answer for each name is kept (fonts are used from
// the GUI thread only).
QString FamilyFor(const QString& name)
{
    static QHash<QString, QString> families;
    auto known = families.constFind(name);
    if (known == families.constEnd()) known = families.insert(name, LookUpFamily(name));
    return *known;
}

} // namespace

QFont TFont::ToQFont() const
{
    QFont font(FamilyFor(QString::fromStdString(FName)));
    // A negative height is the characters' own height; a positive one the
    // cell with its leading, of which the characters take about four fifths.
    const int pixels = FHeight < 0 ? -FHeight : std::max(1, FHeight * 4 / 5);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(FStyle.Contains(fsBold));
    font.setItalic(FStyle.Contains(fsItalic));
    font.setUnderline(FStyle.Contains(fsUnderline));
    font.setStrikeOut(FStyle.Contains(fsStrikeOut));
    return font;
}

void TPen::Assign(const TPersistent* source)
{
    if (const auto* pen = dynamic_cast<const TPen*>(source)) {
        FColor = pen->FColor;
        FWidth = pen->FWidth;
        FStyle = pen->FStyle;
        Changed();
        return;
    }
    inherited::Assign(source);
}

void TPen::SetColor(TColor color)
{
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TPen::SetWidth(int width)
{
    if (width == FWidth) return;
    FWidth = width;
    Changed();
}

void TPen::SetStyle(TPenStyle style)
{
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TBrush::Assign(const TPersistent* source)
{
    if (const auto* brush = dynamic_cast<const TBrush*>(source)) {
        FColor = brush->FColor;
        FStyle = brush->FStyle;
        Changed();
        return;
    }
    inherited::Assign(source);
}

void TBrush::SetColor(TColor color)
{
    if (color == FColor) return;
    FColor = color;
    if (FStyle == bsClear) FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}
