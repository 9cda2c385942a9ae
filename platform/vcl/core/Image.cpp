/*
 * An image control that paints the graphic held by its picture: stretched over the control,
 * centred, or at the top left corner. Changes of the picture arrive in PictureChanged, which
 * passes the transparency on to the graphic, fits the bounds and repaints. Stretching wins over
 * centring.
 */
#include "ExtCtrls.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TImage, ExtCtrls)
{
    p.Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(0);
    p.Property("Center", &TImage::Center, &TImage::SetCenter).Default(0);
    p.Property("Picture", &TImage::Picture, &TImage::SetPicture);
    p.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(0);
    p.Property("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(0);
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>())
{
    FPicture->OnChange = MakeClosure<&TImage::PictureChanged>(this);
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { BeginDestroy(); }

void TImage::Paint()
{
    const TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Empty()) return;
    if (FStretch) {
        Canvas()->StretchDraw(Rect(0, 0, Width(), Height()), graphic);
    } else if (FCenter) {
        // In a control 105 wide, a graphic 32 wide starts at 36. One 205 wide starts at -50, so
        // both sides are cut alike.
        Canvas()->Draw((Width() - graphic->Width()) / 2, (Height() - graphic->Height()) / 2, graphic);
    } else {
        Canvas()->Draw(0, 0, graphic);
    }
}

void TImage::PictureChanged(TObject*)
{
    if (TGraphic* graphic = FPicture->Graphic(); graphic && graphic->Transparent() != FTransparent)
        graphic->SetTransparent(FTransparent);  // comes back here once, with nothing left to do
    AdjustBounds();
    Invalidate();
}

void TImage::AdjustBounds()
{
    // An empty picture keeps the current bounds, so the control does not shrink to nothing.
    if (FAutoSize && !FPicture->Empty()) SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
}

void TImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    AdjustBounds();
}

void TImage::SetTransparent(bool value)
{
    FTransparent = value;
    PictureChanged(nullptr);
}

void TImage::SetStretch(bool value)
{
    FStretch = value;
    Invalidate();
}

void TImage::SetCenter(bool value)
{
    FCenter = value;
    Invalidate();
}
