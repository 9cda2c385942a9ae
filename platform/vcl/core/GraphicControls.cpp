// The controls that draw themselves on a canvas: the graphic control and the
// windowed custom control, painted alike.
#include "Controls.h"

#include "ClassBuilder.h"
#include "ControlEvents.h"

#include <QPainter>

IMPLEMENT_CLASS(TGraphicControl, Controls) {}
IMPLEMENT_CLASS(TCustomControl, Controls) {}

namespace {

// The one paint path of the controls that draw themselves: each paint of the
// widget binds the control's canvas to Qt's painter, with the control's font,
// and runs paint; a control being freed draws nothing.
template <class Paint> TPaintWidget* NewPaintWidget(QWidget* parent, const TControl& control, TCanvas& canvas, Paint paint)
{
    return new TPaintWidget(parent, [&control, &canvas, paint](QPainter& painter) {
        if (control.Destroying()) return;
        canvas.SetFont(control.Font());
        const TCanvasPaint bound(canvas, painter);
        paint();
    });
}

} // namespace

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() { BeginDestroy(); }

QWidget* TGraphicControl::CreateWidget(QWidget* parent)
{
    return NewPaintWidget(parent, *this, *FCanvas, [this] { Paint(); });
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() { BeginDestroy(); }

QWidget* TCustomControl::CreateWidget(QWidget* parent)
{
    TPaintWidget* widget = NewPaintWidget(parent, *this, *FCanvas, [this] { Paint(); });
    widget->setAutoFillBackground(true);
    return widget;
}
