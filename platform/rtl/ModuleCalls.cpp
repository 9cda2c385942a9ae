#include "ModuleCalls.h"

#include <memory>
#include <new>
#include <vector>

// One entered module's count. It outlives the module's TModuleCallCount
// while calls into it are in progress.
struct TModuleCallRecord {
    std::vector<TAddressRange> Ranges;
    int Calls = 0;
    bool Entered = true;
};

namespace {

struct TCallRegistry {
    std::vector<std::unique_ptr<TModuleCallRecord>> Records;  // entered ones, and left ones still called

    void DropIfDone(TModuleCallRecord* record)
    {
        if (record->Entered || record->Calls > 0) return;
        std::erase_if(Records, [record](const auto& r) { return r.get() == record; });
    }
};

// Never destroyed: events are called until the end of the program, the
// static objects' destructors included.
TCallRegistry& Registry()
{
    alignas(TCallRegistry) static unsigned char storage[sizeof(TCallRegistry)];
    static TCallRegistry* const registry = ::new (storage) TCallRegistry;
    return *registry;
}

} // namespace

TModuleCallCount::TModuleCallCount(std::vector<TAddressRange> ranges)
{
    auto record = std::make_unique<TModuleCallRecord>();
    record->Ranges = std::move(ranges);
    FRecord = record.get();
    Registry().Records.push_back(std::move(record));
}

TModuleCallCount::~TModuleCallCount()
{
    FRecord->Entered = false;
    Registry().DropIfDone(FRecord);
}

int TModuleCallCount::InProgress() const { return FRecord->Calls; }

TModuleCall::TModuleCall(const void* code) noexcept : FRecord(nullptr)
{
    if (!code) return;
    for (const auto& record : Registry().Records)
        if (record->Entered && RangesHold(record->Ranges, code)) {
            FRecord = record.get();
            ++FRecord->Calls;
            return;
        }
}

TModuleCall::~TModuleCall()
{
    if (!FRecord) return;
    --FRecord->Calls;
    Registry().DropIfDone(FRecord);
}
