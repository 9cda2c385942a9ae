// A component that publishes one property of each of the eighteen type
// kinds, each holding a value worth showing: the subject of the ValueText
// benchmark.
#pragma once

#include "Classes.h"
#include "Unknwn.h"
#include "Variants.h"

#include <array>
#include <cstdint>
#include <vector>

DECLARE_ENUM(TBenchShade, shLight, shMedium, shDark)
DECLARE_SET(TBenchShades, TBenchShade)
DECLARE_EVENT(TBenchEvent, TObject* Sender)

struct TBenchOpaque {
    static constexpr bool IsUnknownType = true;
};

struct TBenchPoint {
    static constexpr bool IsRecord = true;
    static constexpr const char* TypeName = "TBenchPoint";
    int X = 0;
    int Y = 0;
};

// An interface that counts nothing: the fixture only holds it.
class IBenchThing : public IUnknown {
public:
    HRESULT QueryInterface(const GUID&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

class TKindsFixture : public TComponent {
    DECLARE_CLASS(TKindsFixture, TComponent)
public:
    // Names itself, holds a named component and an event handler of owner's.
    explicit TKindsFixture(TComponent* AOwner);

    TBenchOpaque FUnknown;
    int FInteger = 4711;
    char FChar = 'Q';
    TBenchShade FEnum = shMedium;
    double FFloat = 2.718281828;
    ShortString FShort = "short text";
    TBenchShades FSet;
    TComponent* FObject = nullptr;
    TBenchEvent FEvent;
    wchar_t FWChar = L'W';
    AnsiString FLString = "a long string value";
    WideString FWString = u"wide text";
    Variant FVariant = Variant(12.5);
    std::array<int, 3> FArray{1, 2, 3};
    TBenchPoint FRecord;
    IBenchThing* FInterface = nullptr;
    std::int64_t FInt64 = 9'000'000'000;
    std::vector<int> FDynArray{4, 5};

private:
    IBenchThing FThing;
};

// The owner of a TKindsFixture: its event handler is the fixture's event.
class TKindsOwner : public TComponent {
    DECLARE_CLASS(TKindsOwner, TComponent)
public:
    using TComponent::TComponent;
    void ThingHappened(TObject*) {}
};
