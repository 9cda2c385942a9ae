/*
 * Ties a holder to at most one image list at a time, undoing in Leave the change listener and the
 * free notification that SetImages took out.
 */
#include "ImageListLink.h"

#include "ImgList.h"

#include <utility>

TImageListLink::TImageListLink(TComponent& holder, std::function<void()> changed)
    : FHolder(holder), FChanged(std::move(changed))
{
}

TImageListLink::~TImageListLink() { Leave(); }

void TImageListLink::SetImages(TCustomImageList* images)
{
    if (images == FImages) return;
    Leave();
    FImages = images;
    if (images) {
        images->FreeNotification(&FHolder);
        images->AddChangeListener(this, [this] { FChanged(); });
    }
    FChanged();
}

void TImageListLink::Notification(TComponent* component, TOperation operation)
{
    if (operation != opRemove || !component || component != FImages) return;
    // Cleared before FChanged runs, so a holder that asks for Images() from there gets none, not
    // the list that is ending.
    FImages = nullptr;
    FChanged();
}

void TImageListLink::Leave()
{
    if (!FImages) return;
    FImages->RemoveChangeListener(this);
    FImages->RemoveFreeNotification(&FHolder);
    FImages = nullptr;
}
