#include "BrowserWork.h"

#include "Guard.h"

#include <utility>

TBrowserWork::THold::~THold()
{
    if (--FWork.FDepth == 0 && !FWork.FSettling) FWork.Settle();
}

void TBrowserWork::Ask(TKind kind, std::function<void()> work)
{
    if (!Busy()) {
        Run(work);
        return;
    }
    FWaiting[std::size_t(kind)] = std::move(work);
    if (kind == TKind::Rebuild) FStopAll = true;
    if (kind == TKind::Fill) FStopFill = true;
}

bool TBrowserWork::StopAsked(TKind running) const { return FStopAll || (running == TKind::Fill && FStopFill); }

void TBrowserWork::Forget()
{
    for (auto& waiting : FWaiting) waiting = nullptr;
}

void TBrowserWork::Run(const std::function<void()>& work)
{
    const THold hold(*this);
    work();
}

// What ended goes, then the waiting work runs, each under a hold of its own;
// what that work leaves is removed in turn, until nothing waits.
void TBrowserWork::Settle() noexcept
{
    FSettling = true;
    for (;;) {
        FStopAll = FStopFill = false;
        if (OnSettle) OnSettle();
        std::function<void()> next;
        for (auto& waiting : FWaiting)
            if (waiting) {
                next = std::exchange(waiting, nullptr);
                break;
            }
        if (!next) break;
        // A failure of waiting work is shown as one of an event handler would be.
        Guarded([&] { Run(next); });
    }
    FSettling = false;
}
