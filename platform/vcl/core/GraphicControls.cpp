#include "Controls.h"

#include "ClassBuilder.h"
#include "ControlEvents.h"

#include <QPainter>

IMPLEMENT_CLASS(TGraphicControl, Controls) {}
IMPLEMENT_CLASS(TCustomControl, Controls) {}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() { BeginDestroy(); }

QWidget* TGraphicControl::CreateWidget(QWidget* parent)
{
    return new TPaintWidget(parent, [this](QPainter& painter) { PaintWidget(painter); });
}

void TGraphicControl::PaintWidget(QPainter& painter)
{
    if (Destroying()) return;
    FCanvas->SetFont(Font());
    TCanvasPaint paint(*FCanvas, painter);
    Paint();
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() { BeginDestroy(); }

QWidget* TCustomControl::CreateWidget(QWidget* parent)
{
    auto* widget = new TPaintWidget(parent, [this](QPainter& painter) { PaintWidget(painter); });
    widget->setAutoFillBackground(true);
    return widget;
}

void TCustomControl::PaintWidget(QPainter& painter)
{
    if (Destroying()) return;
    FCanvas->SetFont(Font());
    TCanvasPaint paint(*FCanvas, painter);
    Paint();
}
