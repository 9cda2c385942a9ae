#include "LibraryStyle.h"

#include "Graphics.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>

namespace {

QColor System(TColor color) { return ColorToQColor(color); }

// The lines of a bevel one pixel wide: topLeft along the top and left
// edges, bottomRight along the bottom and right ones.
void Bevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void Raised(QPainter& painter, const QRect& r)
{
    Bevel(painter, r, System(clBtnHighlight), System(cl3DDkShadow));
    Bevel(painter, r.adjusted(1, 1, -1, -1), System(clBtnFace), System(clBtnShadow));
}

// Button face dotted with the highlight, every other pixel. A brush of its
// own picture: Qt's pattern brushes live in a cache that Qt frees before
// the application object when a program ends from an exit handler.
QBrush Dotted()
{
    QImage dots(2, 2, QImage::Format_RGB32);
    const QRgb face = System(clBtnFace).rgb(), light = System(clBtnHighlight).rgb();
    dots.setPixel(0, 0, light);
    dots.setPixel(1, 1, light);
    dots.setPixel(1, 0, face);
    dots.setPixel(0, 1, face);
    return QBrush(dots);
}

// The ground of something checked: dotted, lighter than a button and darker
// than a menu, in a thin sunken frame (lit along the bottom and right edge
// by lightEdge).
void SunkenChecked(QPainter& painter, const QRect& r, TColor lightEdge)
{
    painter.fillRect(r, Dotted());
    Bevel(painter, r, System(clBtnShadow), System(lightEdge));
}

} // namespace

TLibraryStyle::TLibraryStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int TLibraryStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* answer) const
{
    // The class library's system highlights a disabled entry too, and the
    // status bar shows its hint; Qt's own styles pass over it.
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, answer);
}

int TLibraryStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A pressed or checked button's picture moves down and right.
    if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TLibraryStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const QRect& r = option->rect;
    if (element == PE_PanelButtonTool) {
        painter->save();
        if (option->state & State_On)
            SunkenChecked(*painter, r, clBtnHighlight);
        else if (option->state & State_Sunken)
            Bevel(*painter, r, System(clBtnShadow), System(clBtnHighlight));
        else if (option->state & State_Raised)
            Bevel(*painter, r, System(clBtnHighlight), System(clBtnShadow));
        painter->restore();
        return;
    }
    // The frame Fusion draws behind a checked menu entry's picture; on the
    // menu's light ground the lit edge is the 3-D light.
    if (element == PE_PanelButtonCommand && qobject_cast<const QMenu*>(widget) && (option->state & State_Sunken)) {
        painter->save();
        SunkenChecked(*painter, r.adjusted(1, 1, -1, -1), cl3DLight);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TLibraryStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        DrawScrollBar(option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void TLibraryStyle::DrawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = static_cast<const QStyleOptionSlider*>(option);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool enabled = (bar->state & State_Enabled) && bar->maximum > bar->minimum;
    painter->save();
    // The trough: dotted, lighter than the thumb.
    const QRect groove = subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, Dotted());
    if (enabled) {
        const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (thumb.isValid()) {
            painter->fillRect(thumb, System(clBtnFace));
            Raised(*painter, thumb);
        }
    }
    const struct {
        SubControl Part;
        PrimitiveElement Arrow;
    } arrows[] = {{SC_ScrollBarSubLine, horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
                  {SC_ScrollBarAddLine, horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown}};
    for (const auto& a : arrows) {
        const QRect r = subControlRect(CC_ScrollBar, bar, a.Part, widget);
        if (!r.isValid()) continue;
        const bool pressed = (bar->activeSubControls & a.Part) && (bar->state & State_Sunken);
        painter->fillRect(r, System(clBtnFace));
        if (pressed)
            Bevel(*painter, r, System(clBtnShadow), System(clBtnShadow));
        else
            Raised(*painter, r);
        QStyleOption arrow = *bar;
        arrow.rect = r.adjusted(3, 3, -3, -3).translated(pressed ? QPoint(1, 1) : QPoint());
        arrow.state = enabled ? State_Enabled : State_None;
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
            arrow.palette.setColor(role, System(enabled ? clBtnText : clGrayText));
        proxy()->drawPrimitive(a.Arrow, &arrow, painter, widget);
    }
    painter->restore();
}

namespace {
// A style the user asked Qt for (-style NAME, QT_STYLE_OVERRIDE) stays.
bool StyleChosen()
{
    if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) return true;
    const QStringList arguments = QCoreApplication::arguments();
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const QString& a) { return a == "-style" || a.startsWith("-style="); });
}
} // namespace

void InstallLibraryLook()
{
    static QPointer<QCoreApplication> lookedAfter;
    QCoreApplication* application = QCoreApplication::instance();
    if (lookedAfter == application || !qobject_cast<QApplication*>(application)) return;
    lookedAfter = application;
    if (!StyleChosen()) QApplication::setStyle(new TLibraryStyle());  // the application owns its style
    const QFont font = TFont().ToQFont();
    QApplication::setFont(font);
    QToolTip::setFont(font);
}
