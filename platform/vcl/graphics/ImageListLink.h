// The hold a control or menu has on the image list it shows pictures of.
//
//   TImageListLink FImages{*this, [this] { ButtonsChanged(); }};
//   void TToolBar::SetImages(TCustomImageList* images) { FImages.SetImages(images); }
//   void TToolBar::Notification(TComponent* component, TOperation operation)
//   {
//       TCustomControl::Notification(component, operation);
//       FImages.Notification(component, operation);
//   }
//
// The holder hears (changed) when it is given another list, when the
// pictures of its list change, and when its list ends: the link lets go of it
// first, learning of the end through the holder's free notification. The
// link leaves its list silently when it goes with its holder.
#pragma once

#include "Component.h"

#include <functional>

class TCustomImageList;

class TImageListLink {
public:
    TImageListLink(TComponent& holder, std::function<void()> changed);
    ~TImageListLink();
    TImageListLink(const TImageListLink&) = delete;
    TImageListLink& operator=(const TImageListLink&) = delete;

    TCustomImageList* Images() const { return FImages; }
    // Shows images (none: no pictures); changed runs unless it was the list already.
    void SetImages(TCustomImageList* images);
    // The holder's Notification hands every notice on.
    void Notification(TComponent* component, TOperation operation);

private:
    void Leave();

    TComponent& FHolder;
    std::function<void()> FChanged;
    TCustomImageList* FImages = nullptr;
};
