// The one hold over the browser's work, and the rule for work asked for
// while work runs.
//
// Code the browser calls (a property reader above all) may run an event
// loop, so input, paints and the browser's own commands arrive in the middle
// of a build or a fill. The rule:
//
// - Work (a rebuild, a fill, a navigation) runs under a THold. Work asked for
//   while a hold stands never runs inside the running work: it waits, the
//   latest request of each kind kept, and runs once the outermost hold ends,
//   rebuild before fill before navigation.
// - A rebuild asked for meanwhile makes the running work stale: the running
//   build or fill stops at its next step (StopAsked), and the rebuild
//   replaces it. A fill asked for meanwhile stops a running fill, not a build.
// - An object that ends under the hold makes its nodes and rows inert at once
//   (the object tree and the pane see to that); what they leave behind is
//   removed by the Settle handler, when the outermost hold ends and before
//   any waiting work runs.
//
//   void TPropsView::RefreshActionExecute(TObject*)
//   {
//       FWork.Ask(TBrowserWork::TKind::Rebuild, [this] { RebuildTree(); });
//   }
#pragma once

#include <array>
#include <functional>

class TBrowserWork {
public:
    enum class TKind { Rebuild, Fill, Navigate };

    // Removes what ended under the hold; runs when the outermost hold ends,
    // before the waiting work. Must not throw.
    std::function<void()> OnSettle;

    class THold {
    public:
        explicit THold(TBrowserWork& work) : FWork(work) { ++FWork.FDepth; }
        ~THold();
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TBrowserWork& FWork;
    };

    // Some work runs (or what it left is being removed).
    bool Busy() const { return FDepth > 0 || FSettling; }
    // Runs work of kind now, under a hold, when nothing runs; else keeps it
    // for when the outermost hold ends (replacing one of its kind that
    // waits) and asks the running work it makes stale to stop.
    void Ask(TKind kind, std::function<void()> work);
    // The running build (Rebuild) or fill (Fill) is stale: it stops at its next step.
    bool StopAsked(TKind running) const;
    // Forgets waiting work: its window is going.
    void Forget();

private:
    void Settle() noexcept;
    void Run(const std::function<void()>& work);

    int FDepth = 0;
    bool FSettling = false;
    bool FStopAll = false;
    bool FStopFill = false;
    std::array<std::function<void()>, 3> FWaiting;
};
