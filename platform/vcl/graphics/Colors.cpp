/*
 * Converts TColor values to and from Qt colours and to and from text. Lookups by name and by value
 * scan the one table ColorNames. System colours carry only an index, which SystemColor resolves
 * against the application palette at each call; nothing is cached, so results follow a change of
 * palette.
 */
#include "Graphics.h"

#include "SysUtils.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct TColorName {
    TColor Color;
    const char* Name;
};

// Lookups take the first match, so order decides which name a shared value gets. clSilver and
// clLtGray are both 0xC0C0C0 and clGray and clDkGray both 0x808080; the earlier clSilver and
// clGray are written out, while all four names can be read.
constexpr std::array ColorNames{
    TColorName{clBlack, "clBlack"},
    TColorName{clMaroon, "clMaroon"},
    TColorName{clGreen, "clGreen"},
    TColorName{clOlive, "clOlive"},
    TColorName{clNavy, "clNavy"},
    TColorName{clPurple, "clPurple"},
    TColorName{clTeal, "clTeal"},
    TColorName{clGray, "clGray"},
    TColorName{clSilver, "clSilver"},
    TColorName{clRed, "clRed"},
    TColorName{clLime, "clLime"},
    TColorName{clYellow, "clYellow"},
    TColorName{clBlue, "clBlue"},
    TColorName{clFuchsia, "clFuchsia"},
    TColorName{clAqua, "clAqua"},
    TColorName{clWhite, "clWhite"},
    TColorName{clLtGray, "clLtGray"},
    TColorName{clDkGray, "clDkGray"},
    TColorName{clNone, "clNone"},
    TColorName{clDefault, "clDefault"},
    TColorName{clScrollBar, "clScrollBar"},
    TColorName{clBackground, "clBackground"},
    TColorName{clActiveCaption, "clActiveCaption"},
    TColorName{clInactiveCaption, "clInactiveCaption"},
    TColorName{clMenu, "clMenu"},
    TColorName{clWindow, "clWindow"},
    TColorName{clWindowFrame, "clWindowFrame"},
    TColorName{clMenuText, "clMenuText"},
    TColorName{clWindowText, "clWindowText"},
    TColorName{clCaptionText, "clCaptionText"},
    TColorName{clActiveBorder, "clActiveBorder"},
    TColorName{clInactiveBorder, "clInactiveBorder"},
    TColorName{clAppWorkSpace, "clAppWorkSpace"},
    TColorName{clHighlight, "clHighlight"},
    TColorName{clHighlightText, "clHighlightText"},
    TColorName{clBtnFace, "clBtnFace"},
    TColorName{clBtnShadow, "clBtnShadow"},
    TColorName{clGrayText, "clGrayText"},
    TColorName{clBtnText, "clBtnText"},
    TColorName{clInactiveCaptionText, "clInactiveCaptionText"},
    TColorName{clBtnHighlight, "clBtnHighlight"},
    TColorName{cl3DDkShadow, "cl3DDkShadow"},
    TColorName{cl3DLight, "cl3DLight"},
    TColorName{clInfoText, "clInfoText"},
    TColorName{clInfoBk, "clInfoBk"},
};

// Before the application object exists there is no application palette, so a default-constructed
// one stands in.
QPalette CurrentPalette() { return qGuiApp ? QGuiApplication::palette() : QPalette(); }

// The palette entry that stands for a system colour.
QColor SystemColor(std::uint32_t index)
{
    const QPalette pal = CurrentPalette();
    // The cases follow the numbers in the clSystemColor constants of Graphics.h; a new constant
    // there needs its case here.
    switch (index) {
    case 0: return pal.color(QPalette::Button);              // scroll bar
    case 1: return pal.color(QPalette::Dark);                // desktop
    case 2: return pal.color(QPalette::Highlight);           // active caption
    case 3: return pal.color(QPalette::Mid);                 // inactive caption
    case 4: return pal.color(QPalette::Window);              // menu
    case 5: return pal.color(QPalette::Base);                // window
    case 6: return pal.color(QPalette::Shadow);              // window frame
    case 7: return pal.color(QPalette::WindowText);          // menu text
    case 8: return pal.color(QPalette::Text);                // window text
    case 9: return pal.color(QPalette::HighlightedText);     // caption text
    case 10: return pal.color(QPalette::Button);             // active border
    case 11: return pal.color(QPalette::Button);             // inactive border
    case 12: return pal.color(QPalette::Mid);                // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);             // button face
    case 16: return pal.color(QPalette::Dark);               // button shadow
    // Grey text is the one entry taken from the disabled group, the normal text colour as shown on
    // disabled controls.
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::WindowText);         // inactive caption text
    case 20: return pal.color(QPalette::Light);              // button highlight
    case 21: return pal.color(QPalette::Shadow);             // 3-D dark shadow
    case 22: return pal.color(QPalette::Midlight);           // 3-D light
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    // An index past 24 gets the window background instead of failing.
    default: return pal.color(QPalette::Window);
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    // These two are markers, not colours. Split into bytes like the rest, clNone (0x1FFFFFFF)
    // would come out white and clDefault (0x20000000) black.
    if (color == clNone || color == clDefault) return {};
    const auto bits = std::uint32_t(color);
    if (IsSystemColor(color)) return SystemColor(bits & 0xFF);
    // Red is in the lowest byte, the reverse of the usual RRGGBB: clNavy, 0x800000, gives red 0,
    // green 0, blue 128.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& color)
{
    // An invalid colour becomes clNone, so clNone survives a round trip through Qt while clDefault
    // comes back as clNone. Alpha is dropped.
    if (!color.isValid()) return clNone;
    return RGB(color.red(), color.green(), color.blue());
}

TColor ColorToRGB(TColor color)
{
    // Anything that is not a system colour is returned as it is, clNone and clDefault included.
    if (!IsSystemColor(color)) return color;
    return QColorToColor(ColorToQColor(color));
}

// Only names are accepted here, not numbers; on false, color keeps its earlier value.
bool IdentToColor(std::string_view ident, int& color)
{
    for (const auto& c : ColorNames)
        if (SameText(ident, c.Name)) {
            color = int(c.Color);
            return true;
        }
    return false;
}

bool ColorToIdent(int color, AnsiString& ident)
{
    for (const auto& c : ColorNames)
        if (int(c.Color) == color) {
            ident = c.Name;
            return true;
        }
    return false;
}

AnsiString ColorToString(TColor color)
{
    for (const auto& c : ColorNames)
        if (c.Color == color) return c.Name;
    // Written as unsigned, so a value with the top bit set has no minus sign: system index 255,
    // which has no name, gives "$800000FF".
    return "$" + IntToHex(std::uint32_t(color), 8);
}

// Tries a name first, then hexadecimal after "$", then a plain integer.
TColor StringToColor(std::string_view text)
{
    for (const auto& c : ColorNames)
        if (SameText(text, c.Name)) return c.Color;
    if (!text.empty() && text[0] == '$') {
        bool ok = false;
        // Read as unsigned because system colours use the top bit, which a signed 32-bit parse
        // would reject. The length is passed along since a string_view need not end in a null.
        const auto value = QString::fromUtf8(text.data() + 1, qsizetype(text.size() - 1)).toUInt(&ok, 16);
        if (ok) return TColorOf(value);
    } else {
        try {
            // Parsed in 64 bits and then narrowed, so the signed and unsigned spellings of a
            // system colour agree: -2147483633 and 2147483663 both give 0x8000000F, clBtnFace.
            return TColor(std::int32_t(StrToInt64(text)));
        } catch (const EConvertError&) {
        }
    }
    // Bad hexadecimal and a failed integer conversion both end here, so the caller gets one
    // message that quotes the whole text.
    throw EConvertError("'" + AnsiString(text) + "' is not a valid colour");
}
