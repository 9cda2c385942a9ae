// TFreeWatch: a component that notes when the one it watches is freed, by
// the free notification every component gives.
#pragma once

#include "Classes.h"

// Notes when the component it watches is freed.
class TFreeWatch : public TComponent {
public:
    explicit TFreeWatch(TComponent* watched) : TComponent(nullptr), FWatched(watched) { watched->FreeNotification(this); }
    ~TFreeWatch() override
    {
        if (FWatched) FWatched->RemoveFreeNotification(this);
    }
    bool Freed() const { return FWatched == nullptr; }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == FWatched) FWatched = nullptr;
    }

private:
    TComponent* FWatched;
};
