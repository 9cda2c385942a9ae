// Colours, fonts, pens, brushes, the canvas, and pictures.
//
// TColor keeps the class library's layout: 0x00BBGGRR for a colour of its
// own, 0x800000nn for system colour nn (resolved through the Qt palette).
#pragma once

#include "Component.h"
#include "NotifyEvent.h"
#include "Sets.h"
#include "SysTypes.h"
#include "TypInfo.h"
#include "VclTypes.h"

#include <QIcon>
#include <QPixmap>

#include <cstdint>
#include <memory>

class QColor;
class QFont;
class QPainter;

// ---------------------------------------------------------------------------
// Colours

DECLARE_INTEGER_TYPE(TColor, std::int32_t)

constexpr TColor TColorOf(std::uint32_t bits) { return TColor(std::int32_t(bits)); }
constexpr TColor RGB(int r, int g, int b) { return TColorOf(std::uint32_t(r & 0xFF) | std::uint32_t(g & 0xFF) << 8 | std::uint32_t(b & 0xFF) << 16); }

constexpr TColor clBlack = TColorOf(0x000000);
constexpr TColor clMaroon = TColorOf(0x000080);
constexpr TColor clGreen = TColorOf(0x008000);
constexpr TColor clOlive = TColorOf(0x008080);
constexpr TColor clNavy = TColorOf(0x800000);
constexpr TColor clPurple = TColorOf(0x800080);
constexpr TColor clTeal = TColorOf(0x808000);
constexpr TColor clGray = TColorOf(0x808080);
constexpr TColor clSilver = TColorOf(0xC0C0C0);
constexpr TColor clRed = TColorOf(0x0000FF);
constexpr TColor clLime = TColorOf(0x00FF00);
constexpr TColor clYellow = TColorOf(0x00FFFF);
constexpr TColor clBlue = TColorOf(0xFF0000);
constexpr TColor clFuchsia = TColorOf(0xFF00FF);
constexpr TColor clAqua = TColorOf(0xFFFF00);
constexpr TColor clLtGray = TColorOf(0xC0C0C0);
constexpr TColor clDkGray = TColorOf(0x808080);
constexpr TColor clWhite = TColorOf(0xFFFFFF);
constexpr TColor clNone = TColorOf(0x1FFFFFFF);
constexpr TColor clDefault = TColorOf(0x20000000);

// System colours, by their index in the system's colour table.
constexpr std::uint32_t clSystemColor = 0x80000000;
constexpr TColor clScrollBar = TColorOf(clSystemColor | 0);
constexpr TColor clBackground = TColorOf(clSystemColor | 1);
constexpr TColor clActiveCaption = TColorOf(clSystemColor | 2);
constexpr TColor clInactiveCaption = TColorOf(clSystemColor | 3);
constexpr TColor clMenu = TColorOf(clSystemColor | 4);
constexpr TColor clWindow = TColorOf(clSystemColor | 5);
constexpr TColor clWindowFrame = TColorOf(clSystemColor | 6);
constexpr TColor clMenuText = TColorOf(clSystemColor | 7);
constexpr TColor clWindowText = TColorOf(clSystemColor | 8);
constexpr TColor clCaptionText = TColorOf(clSystemColor | 9);
constexpr TColor clActiveBorder = TColorOf(clSystemColor | 10);
constexpr TColor clInactiveBorder = TColorOf(clSystemColor | 11);
constexpr TColor clAppWorkSpace = TColorOf(clSystemColor | 12);
constexpr TColor clHighlight = TColorOf(clSystemColor | 13);
constexpr TColor clHighlightText = TColorOf(clSystemColor | 14);
constexpr TColor clBtnFace = TColorOf(clSystemColor | 15);
constexpr TColor clBtnShadow = TColorOf(clSystemColor | 16);
constexpr TColor clGrayText = TColorOf(clSystemColor | 17);
constexpr TColor clBtnText = TColorOf(clSystemColor | 18);
constexpr TColor clInactiveCaptionText = TColorOf(clSystemColor | 19);
constexpr TColor clBtnHighlight = TColorOf(clSystemColor | 20);
constexpr TColor cl3DDkShadow = TColorOf(clSystemColor | 21);
constexpr TColor cl3DLight = TColorOf(clSystemColor | 22);
constexpr TColor clInfoText = TColorOf(clSystemColor | 23);
constexpr TColor clInfoBk = TColorOf(clSystemColor | 24);

constexpr bool IsSystemColor(TColor c) { return (std::uint32_t(c) & 0xFF000000u) == clSystemColor; }
// The colour as 0x00BBGGRR, system colours resolved through the application palette.
TColor ColorToRGB(TColor color);
// The Qt colour; clNone and clDefault give an invalid QColor.
QColor ColorToQColor(TColor color);
TColor QColorToColor(const QColor& color);
// "clNavy", "clBtnFace", or "$00123456" for a colour without a name; and back
// (EConvertError for text that is neither).
AnsiString ColorToString(TColor color);
TColor StringToColor(std::string_view text);
// The named colours only ("clNavy"); window descriptions name colours so.
bool IdentToColor(std::string_view ident, int& color);
bool ColorToIdent(int color, AnsiString& ident);

// ---------------------------------------------------------------------------
// Fonts, pens and brushes

DECLARE_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
DECLARE_SET(TFontStyles, TFontStyle)

// The character set a font is asked for; kept, not used (text is UTF-8).
DECLARE_INTEGER_TYPE(TFontCharset, std::int32_t)
constexpr TFontCharset ANSI_CHARSET = TFontCharset(0);
constexpr TFontCharset DEFAULT_CHARSET = TFontCharset(1);
constexpr TFontCharset SYMBOL_CHARSET = TFontCharset(2);
constexpr TFontCharset OEM_CHARSET = TFontCharset(255);

// The faces a font of the library's standard names is drawn in: metric twins
// of "MS Sans Serif" and "Arial", "Courier New", "Times New Roman" (Debian's
// fonts-liberation2). A name the system lacks draws in the sans or mono one.
inline constexpr const char* MetricSansFamily = "Liberation Sans";
inline constexpr const char* MetricMonoFamily = "Liberation Mono";
inline constexpr const char* MetricSerifFamily = "Liberation Serif";

class TFont : public TPersistent {
    DECLARE_CLASS(TFont, TPersistent)
public:
    static constexpr int PixelsPerInch = 96;

    TFont();
    ~TFont() override;
    void Assign(const TPersistent* source) override;

    const AnsiString& Name() const { return FName; }
    void SetName(const AnsiString& name);
    // Size in points; Height in pixels, negative for the height of the
    // characters without their leading (the usual form: Size 8 is Height -11).
    int Size() const;
    void SetSize(int points);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);

    // The Qt font, with a family the system has: names it lacks ("MS Sans
    // Serif", "Tahoma") map to the default sans-serif family, fixed-pitch ones
    // ("Courier New") to the default monospace family.
    QFont ToQFont() const;
    friend bool operator==(const TFont& a, const TFont& b);

    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    void Changed();

    AnsiString FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    TFontCharset FCharset = DEFAULT_CHARSET;
};

DECLARE_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
DECLARE_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)

class TPen : public TPersistent {
    DECLARE_CLASS(TPen, TPersistent)
public:
    TPen() = default;
    void Assign(const TPersistent* source) override;
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style);
    TNotifyEvent OnChange;

private:
    void Changed() { OnChange(this); }
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

class TBrush : public TPersistent {
    DECLARE_CLASS(TBrush, TPersistent)
public:
    TBrush() = default;
    void Assign(const TPersistent* source) override;
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style);
    TNotifyEvent OnChange;

private:
    void Changed() { OnChange(this); }
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

// ---------------------------------------------------------------------------
// Pictures

class TCanvas;

DECLARE_EXCEPTION(EInvalidGraphic, Exception)

// A picture of some kind. Files and Qt resources (":/unit/name.png") load
// alike; the format follows the file's contents.
class TGraphic : public TPersistent {
    DECLARE_CLASS(TGraphic, TPersistent)
public:
    TGraphic() = default;
    ~TGraphic() override;

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // Raises EInvalidGraphic when the file or resource is missing or unreadable.
    virtual void LoadFromFile(const AnsiString& fileName) = 0;
    // The resource or file last loaded; setting it loads it ("" empties the picture).
    const AnsiString& ResourceName() const { return FResourceName; }
    void SetResourceName(const AnsiString& name);
    // The picture drawn at its own size, or scaled to size.
    virtual QPixmap ToPixmap() const = 0;

    TNotifyEvent OnChange;

protected:
    friend class TCanvas;
    virtual void Clear() = 0;
    void Changed() { OnChange(this); }
    void Loaded(const AnsiString& name) { FResourceName = name; }

private:
    bool FTransparent = false;
    AnsiString FResourceName;
};

class TBitmap : public TGraphic {
    DECLARE_CLASS(TBitmap, TGraphic)
public:
    TBitmap() = default;
    void Assign(const TPersistent* source) override;
    bool Empty() const override { return FPixmap.isNull(); }
    int Width() const override { return FPixmap.width(); }
    int Height() const override { return FPixmap.height(); }
    void LoadFromFile(const AnsiString& fileName) override;
    // With Transparent, the colour of the bottom-left pixel is see-through.
    QPixmap ToPixmap() const override;
    const QPixmap& Pixmap() const { return FPixmap; }
    void SetPixmap(const QPixmap& pixmap);
    // A blank picture of that size, filled with white.
    void SetSize(int width, int height);

protected:
    void Clear() override { FPixmap = QPixmap(); }

private:
    QPixmap FPixmap;
};

class TIcon : public TGraphic {
    DECLARE_CLASS(TIcon, TGraphic)
public:
    TIcon() = default;
    void Assign(const TPersistent* source) override;
    bool Empty() const override { return FIcon.isNull(); }
    // The size of the first picture the icon holds (16 x 16 when it does not say).
    int Width() const override;
    int Height() const override;
    void LoadFromFile(const AnsiString& fileName) override;
    QPixmap ToPixmap() const override;
    const QIcon& Icon() const { return FIcon; }
    void SetIcon(const QIcon& icon);

protected:
    void Clear() override { FIcon = QIcon(); }

private:
    QIcon FIcon;
};

// Holds one picture of whichever kind a file has: icons (".ico") become a
// TIcon, everything else a TBitmap.
class TPicture : public TPersistent {
    DECLARE_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;
    void Assign(const TPersistent* source) override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    // Takes a copy of graphic; none empties the picture.
    void SetGraphic(const TGraphic* graphic);
    // The picture as a bitmap or icon; asking for a kind it does not hold
    // replaces what it holds with an empty one of that kind.
    TBitmap* Bitmap();
    TIcon* Icon();
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    bool Empty() const { return !FGraphic || FGraphic->Empty(); }
    void LoadFromFile(const AnsiString& fileName);
    AnsiString ResourceName() const { return FGraphic ? FGraphic->ResourceName() : AnsiString(); }
    void SetResourceName(const AnsiString& name);

    TNotifyEvent OnChange;

private:
    void Take(std::unique_ptr<TGraphic> graphic);
    void GraphicChanged(TObject* sender);
    std::unique_ptr<TGraphic> FGraphic;
};

// ---------------------------------------------------------------------------
// The canvas

// The drawing surface of a control's paint and of custom-draw events. A
// painter is bound only while painting; Font, Pen and Brush live on between
// paints, so a custom-draw handler's choice of Canvas->Font()->Color() can be
// read back after it ran.
class TCanvas : public TPersistent {
    DECLARE_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* font) { FFont->Assign(font); }
    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    TPoint PenPos() const { return FPenPos; }

    // Binds painter until EndPaint; the drawing operations below raise
    // EInvalidOperation when no painter is bound.
    void BeginPaint(QPainter& painter);
    void EndPaint();
    bool Painting() const { return FPainter != nullptr; }
    QPainter* Painter() const { return FPainter; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void TextOut(int x, int y, const AnsiString& text);
    void TextRect(const TRect& rect, int x, int y, const AnsiString& text);
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& rect, const TGraphic* graphic);
    // Measuring needs no painter.
    int TextWidth(const AnsiString& text) const;
    int TextHeight(const AnsiString& text) const;

    TNotifyEvent OnChange;

private:
    QPainter& Surface() const;
    void ApplyPen() const;
    void ApplyBrush() const;

    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    QPainter* FPainter = nullptr;
    TPoint FPenPos;
};

// Binds a painter to a canvas for one paint.
class TCanvasPaint {
public:
    TCanvasPaint(TCanvas& canvas, QPainter& painter) : FCanvas(canvas) { FCanvas.BeginPaint(painter); }
    ~TCanvasPaint() { FCanvas.EndPaint(); }
    TCanvasPaint(const TCanvasPaint&) = delete;
    TCanvasPaint& operator=(const TCanvasPaint&) = delete;

private:
    TCanvas& FCanvas;
};
