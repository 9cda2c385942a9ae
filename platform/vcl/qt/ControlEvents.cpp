/*
 * Offers a widget's events to its control before the widget gets them, and lets a control paint
 * through a callback. A true result from the control ends the event at the filter; false lets Qt
 * deliver it to the widget.
 */
#include "ControlEvents.h"

#include "Controls.h"
#include "Guard.h"
#include "QtDeliveries.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

// The widget is the filter's QObject parent, so the filter is deleted along with it.
TControlEvents::TControlEvents(TControl* control, QWidget* widget) : QObject(widget), Control(control) {}

bool TControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (!Control || !watched->isWidgetType()) return false;
    bool swallow = false;
    TControl* control = Control;
    // Qt walks on through the widget's filters and delivers the event to it
    // once this returns, also when the control's handler freed the control.
    const TQtDelivery delivering(watched);
    Guarded([&] { swallow = control->DispatchWidgetEvent(static_cast<QWidget*>(watched), event); }, control);
    return swallow;
}

void TPlainWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TPlainWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TPlainWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void TPlainWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

TPaintWidget::TPaintWidget(QWidget* parent, std::function<void(QPainter&)> paint)
    : TPlainWidget(parent), FPaint(std::move(paint))
{
}

void TPaintWidget::paintEvent(QPaintEvent*)
{
    const TQtDelivery delivering(this);
    // Declared after the delivery mark, so painting ends before the mark is lifted.
    QPainter painter(this);
    Guarded([&] { FPaint(painter); });
}
