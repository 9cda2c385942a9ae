// The class library's look over Qt's Fusion style, for every window the
// application shows (installed with the application's events): one face
// and size for everything drawn (the controls' default font, also in menus,
// tooltips and message boxes), scroll bars with a raised thumb over a
// lighter trough, tool buttons and menu pictures whose check shows sunken
// and lighter, and disabled menu entries that still highlight.
#pragma once

#include <QProxyStyle>

class TLibraryStyle final : public QProxyStyle {
public:
    TLibraryStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void DrawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

// Makes TLibraryStyle the application's style (unless the user asked Qt
// for one: -style NAME, QT_STYLE_OVERRIDE) and the controls' default font
// its font; once for each Qt application.
void InstallLibraryLook();
