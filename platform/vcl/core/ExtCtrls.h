// Panels, images and splitters.
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "NotifyEvent.h"

DECLARE_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)

// A container with an outer and an inner bevel and a centred caption. The
// aligned children share the area inside BorderWidth and the bevels.
class TPanel : public TCustomControl {
    DECLARE_CLASS(TPanel, TCustomControl)
public:
    explicit TPanel(TComponent* AOwner);
    ~TPanel() override;

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;
    void TextChanged() override;

private:
    void BordersChanged();

    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TAlignment FAlignment = taCenter;
};

// Shows a picture.
class TImage : public TGraphicControl {
    DECLARE_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* picture) { FPicture->Assign(picture); }
    // AutoSize fits the control to the picture whenever the picture changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // A transparent image lets its parent show where the picture is transparent.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* sender);
    void AdjustBounds();

    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false;
    bool FTransparent = false;
    bool FStretch = false;
    bool FCenter = false;
};

// A bar between two aligned controls; dragging it resizes the control it is
// aligned against (the one just before it on its side: for a left-aligned
// splitter, the left-aligned control whose right edge it touches).
class TSplitter : public TGraphicControl {
    DECLARE_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* AOwner);
    ~TSplitter() override;

    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool value);
    // The least size the resized control and the rest of the parent keep.
    int MinSize() const { return FMinSize; }
    void SetMinSize(int value) { FMinSize = value < 1 ? 1 : value; }
    // The control that dragging resizes, or none.
    TControl* ResizeControl() const;

    TNotifyEvent OnMoved;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool Horizontal() const { return Align() == alLeft || Align() == alRight; }
    // The room the parent's aligned controls leave across the splitter's direction.
    int SpaceLeft() const;

    bool FBeveled = false;
    int FMinSize = 30;
    TControl* FDragControl = nullptr;
    TPoint FDownPos;
    int FStartSize = 0;
    int FMaxSize = 0;
};
