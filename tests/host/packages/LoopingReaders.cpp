// A package whose published readers do what a package's readers may: one
// waits in an event loop of its own (where the IDE's input, a script's
// commands included, goes on), and now and then frees one of its holder's
// components and makes another; another gives a new object at each read
// and frees the one it gave before. Its holder is owned by the application,
// so the browser shows and reads it.
#include "ClassBuilder.h"
#include "Forms.h"
#include "SysInit.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

extern "C" {
extern PACKAGE int LoopingWaits;
}

namespace {

class TLoopingThing : public TPersistent {
    DECLARE_CLASS(TLoopingThing, TPersistent)
public:
    int Serial = 0;
};

IMPLEMENT_CLASS(TLoopingThing, LoopingReaders) { p.Property("Serial", &TLoopingThing::Serial); }

class TLoopingHolder : public TComponent {
    DECLARE_CLASS(TLoopingHolder, TComponent)
public:
    using TComponent::TComponent;

    // Waits a few milliseconds in a loop of its own; every third read ends
    // its first component and makes a new one.
    TComponent* GetBusy()
    {
        const TWeakRef<TObject> self(this);
        QEventLoop loop;
        QTimer::singleShot(3, &loop, &QEventLoop::quit);
        loop.exec();
        ++LoopingWaits;
        if (!self.Get()) return nullptr;
        if (++FReads % 3 == 0 && GetComponentCount() > 0) {
            delete GetComponent(0);
            (new TComponent(this))->SetName("Made" + IntToStr(FReads));
        }
        return GetComponentCount() > 0 ? GetComponent(GetComponentCount() - 1) : nullptr;
    }
    TObject* GetFresh()
    {
        FFresh = std::make_unique<TLoopingThing>();
        FFresh->Serial = ++FReads;
        return FFresh.get();
    }

private:
    int FReads = 0;
    std::unique_ptr<TLoopingThing> FFresh;
};

IMPLEMENT_CLASS(TLoopingHolder, LoopingReaders)
{
    p.Property("Busy", &TLoopingHolder::GetBusy);
    p.Property("Fresh", &TLoopingHolder::GetFresh);
}

const TUnitInitEntry Units[] = {{nullptr, nullptr}};

} // namespace

// How often Busy waited in its loop and came back, for the tests to read.
extern "C" {
PACKAGE int LoopingWaits = 0;
}

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Loopingreaders {
void Register()
{
    auto* holder = new TLoopingHolder(Application);
    holder->SetName("LoopingHolder");
    for (const char* name : {"First", "Second"}) (new TComponent(holder))->SetName(name);
}
} // namespace Loopingreaders
VCL_REGISTER_UNIT(Loopingreaders)
