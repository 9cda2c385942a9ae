// ValueText of one property of each type kind, on a fixture that holds a
// value worth showing in each (KindsFixture.h). Independent of graph size.
#include "KindsFixture.h"
#include "PList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void ValueTextOfKind(benchmark::State& state, TTypeKind kind)
{
    TKindsOwner owner(nullptr);
    owner.SetName("KindsOwner1");
    TKindsComponent* fixture = NewKindsWithValues(&owner);
    const TCPropInfoList list(fixture, tkAny);
    PPropInfo prop = nullptr;
    // The fixture's own property of that kind (its names start with "P"),
    // not one that TComponent publishes.
    for (int i = 0; i < list.Count && !prop; ++i)
        if (list.PropInfoAt(i)->PropType()->Kind == kind && list.PropInfoAt(i)->Name.View().starts_with('P'))
            prop = list.PropInfoAt(i);
    if (!prop) {
        state.SkipWithError("the fixture publishes no property of this kind");
        return;
    }
    AnsiString text;
    for (auto _ : state) {
        text = list.ValueText(prop);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel("\"" + text + "\"");
}

const bool Registered = [] {
    for (int k = 0; k < TypeKindCount; ++k)
        benchmark::RegisterBenchmark(("ValueText/" + TCPropInfoList::KindName(k)).c_str(), ValueTextOfKind,
                                     TTypeKind(k));
    return true;
}();

} // namespace
