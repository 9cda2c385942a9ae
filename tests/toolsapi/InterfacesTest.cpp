// The add-in interfaces' binary shape, the scoped interface pointer, and
// registering a wizard with the running IDE.
#include "FakeWizardServices.h"
#include "Interfaced.h"
#include "InterfacePtr.h"
#include "TestWizard.h"
#include "ToolsAPI.h"
#include "WizardRecording.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

// Under the Itanium C++ ABI a pointer to a virtual member function holds one
// plus the function's byte offset in the virtual table, and a this-adjustment.
template <class M> std::ptrdiff_t SlotOf(M member)
{
    // The copy below takes sizeof repr bytes out of the member pointer, so the two must be equally
    // large. An ABI with another shape stops the build here instead of giving wrong slots.
    static_assert(sizeof(M) == 2 * sizeof(void*));
    struct {
        std::uintptr_t Ptr;
        std::ptrdiff_t Adj;
    } repr;
    std::memcpy(&repr, &member, sizeof repr);
    // An even Ptr is a plain function address, not a virtual slot, and a nonzero Adj means that
    // the function belongs to a base away from the start of the object. No row expects -1, so
    // either case fails the test.
    if ((repr.Ptr & 1) == 0 || repr.Adj != 0) return -1;
    // With 8-byte pointers a Ptr of 25 is byte offset 24, which is slot 3.
    return std::ptrdiff_t((repr.Ptr - 1) / sizeof(void*));
}

TEST(Interfaces, SlotsFollowTheChainsOrder)
{
    // A row's position is its expected slot, so the rows must stay in the order of the virtual
    // table: first what every interface has, then each descendant's own operations.
    const struct {
        const char* Name;
        std::ptrdiff_t Slot;
    } slots[] = {
        {"QueryInterface", SlotOf(&IOTAMenuWizard::QueryInterface)},
        {"AddRef", SlotOf(&IOTAMenuWizard::AddRef)},
        {"Release", SlotOf(&IOTAMenuWizard::Release)},
        {"AfterSave", SlotOf(&IOTAMenuWizard::AfterSave)},
        {"BeforeSave", SlotOf(&IOTAMenuWizard::BeforeSave)},
        {"Destroyed", SlotOf(&IOTAMenuWizard::Destroyed)},
        {"Modified", SlotOf(&IOTAMenuWizard::Modified)},
        {"GetIDString", SlotOf(&IOTAMenuWizard::GetIDString)},
        {"GetName", SlotOf(&IOTAMenuWizard::GetName)},
        {"GetState", SlotOf(&IOTAMenuWizard::GetState)},
        {"Execute", SlotOf(&IOTAMenuWizard::Execute)},
        {"GetMenuText", SlotOf(&IOTAMenuWizard::GetMenuText)},
    };
    for (std::size_t i = 0; i < std::size(slots); ++i) EXPECT_EQ(slots[i].Slot, std::ptrdiff_t(i)) << slots[i].Name;
    // One pointer serves every interface of the chain: no base needs an offset.
    static_assert(sizeof(IOTAMenuWizard) == sizeof(void*));
}

TEST(Interfaces, IdentifiersAreStoredInTheStandardGuidLayout)
{
    using TRaw = std::array<std::uint8_t, 16>;
    // The last two identifiers differ in their first byte alone, 0xE0 against 0xE2, so a mix-up of
    // the two shows only there.
    const struct {
        const char* Name;
        GUID Id;
        TRaw Bytes;
    } cases[] = {
        {"IUnknown", IUnknown::IID, {0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}},
        {"IOTANotifier", IOTANotifier::IID,
         {0xCF, 0x7B, 0x7A, 0xF1, 0x7D, 0xE0, 0xD1, 0x11, 0xAB, 0x0B, 0x00, 0xC0, 0x4F, 0xB1, 0x6F, 0xB3}},
        {"IOTAWizard", IOTAWizard::IID,
         {0xE0, 0x0C, 0x5C, 0xB7, 0xA6, 0xEE, 0xD1, 0x11, 0x95, 0x04, 0x00, 0x60, 0x8C, 0xCB, 0xF1, 0x53}},
        {"IOTAMenuWizard", IOTAMenuWizard::IID,
         {0xE2, 0x0C, 0x5C, 0xB7, 0xA6, 0xEE, 0xD1, 0x11, 0x95, 0x04, 0x00, 0x60, 0x8C, 0xCB, 0xF1, 0x53}},
    };
    for (const auto& c : cases) {
        TRaw stored{};
        // The comparison is of raw memory, not of the GUID's fields, because the order of the
        // bytes within each field is what is being checked.
        std::memcpy(stored.data(), &c.Id, 16);
        EXPECT_EQ(stored, c.Bytes) << c.Name;
    }
}

TEST(Interfaces, WizardStateOfEnabledAloneIsTheByte01)
{
    const TWizardState enabled{wsEnabled};
    std::uint8_t first = 0;
    // Only the first byte is copied, so the test assumes nothing about how large the set is.
    std::memcpy(&first, &enabled, 1);
    EXPECT_EQ(first, 0x01);
    EXPECT_FALSE(enabled.Contains(wsChecked));
    // Enabled alone is 0x01 and both together are 0x03, so wsChecked has to be the bit 0x02.
    EXPECT_EQ((TWizardState{wsEnabled, wsChecked}).Bits(), 0x03u);
}

// A wizard on TInterfaced: only its own operations, and a flag its
// destructor sets.
class TPlainWizard final : public TInterfaced<IOTAWizard> {
public:
    // The wizard keeps a reference to the caller's flag and writes to it while being destroyed, so
    // the flag has to outlive the wizard.
    explicit TPlainWizard(bool& destroyed) : FDestroyed(destroyed) {}
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    AnsiString GetIDString() override { return "Test.Plain"; }
    AnsiString GetName() override { return "Plain"; }
    TWizardState GetState() override { return {}; }
    void Execute() override {}

private:
    // Being private, the destructor rules out a wizard on the stack and a delete in the test; the
    // last Release is the way to end one.
    ~TPlainWizard() override { FDestroyed = true; }
    bool& FDestroyed;
};

// It answers for its chain up to the interface it implements and no
// further, and its last Release destroys it.
TEST(Interfaced, AnswersForItsChainAndTheLastReleaseDestroysIt)
{
    bool destroyed = false;
    auto* wizard = new TPlainWizard(destroyed);
    // A new object starts without a reference: the first AddRef makes the count 1, and the creator
    // has to take that one itself.
    EXPECT_EQ(wizard->AddRef(), 1u);
    // Each answered query hands out a reference that is kept here, so the count goes from 1 to 4.
    for (const GUID& iid : {IUnknown::IID, IOTANotifier::IID, IOTAWizard::IID}) {
        void* out = nullptr;
        EXPECT_EQ(wizard->QueryInterface(iid, &out), S_OK);
        EXPECT_EQ(out, static_cast<IOTAWizard*>(wizard));
    }
    EXPECT_EQ(wizard->RefCount, 4);
    for (const GUID& iid : {IOTAMenuWizard::IID, IOTAWizardServices::IID}) {
        // The out pointer starts non-null, so finding it null afterwards proves that a refused
        // query clears it.
        void* out = wizard;
        EXPECT_EQ(wizard->QueryInterface(iid, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(wizard->RefCount, 4);
    // Of the four references three go here, with Release returning 3, 2 and 1; the fourth is
    // released below, once the flag has been seen still unset.
    for (ULONG left = 3; left > 0; --left) EXPECT_EQ(wizard->Release(), left);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(wizard->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(InterfacePtr, CountsItsReferences)
{
    TWizardTally tally;
    {
        // MakeInterface returns the object already holding its one reference, unlike the plain new
        // in the test above.
        TInterfacePtr<TTestWizard> a = MakeInterface<TTestWizard>(TTestWizardSetup{.Tally = &tally});
        TTestWizard* object = a.Get();
        EXPECT_EQ(object->RefCount(), 1);
        {
            const TInterfacePtr<TTestWizard> copy = a;
            EXPECT_EQ(object->RefCount(), 2);
            const TInterfacePtr<IOTAWizard> base = a;  // to an ancestor interface: same object
            EXPECT_EQ(static_cast<IOTAWizard*>(object), base.Get());
            EXPECT_EQ(object->RefCount(), 3);
        }
        EXPECT_EQ(object->RefCount(), 1);

        // A move hands the reference over: the source becomes empty and the count stays at 1.
        TInterfacePtr<TTestWizard> moved = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(object->RefCount(), 1);

        TInterfacePtr<TTestWizard> other;
        other = moved;
        // Assigning a raw pointer takes a reference of its own, so the one held before must be let
        // go for the count to stay at 2.
        other = object;  // the same object again: no change
        EXPECT_EQ(object->RefCount(), 2);
        other.Reset();
        EXPECT_EQ(object->RefCount(), 1);

        // Detach gives the pointer up without releasing it and Attach takes it over without
        // AddRef, so the one reference passes through a raw pointer uncounted.
        TTestWizard* held = moved.Detach();
        EXPECT_EQ(held->RefCount(), 1);
        other.Attach(held);
        EXPECT_EQ(held->RefCount(), 1);
        EXPECT_FALSE(tally.Destroyed);
    }
    // By the end of the block a and moved are empty, so the release by other alone destroys the
    // object.
    EXPECT_TRUE(tally.Destroyed);
}

TEST(InterfacePtr, SupportsAsksQueryInterface)
{
    const TInterfacePtr<TTestWizard> object = MakeInterface<TTestWizard>();

    TInterfacePtr<IOTAMenuWizard> menu;
    // A granted query leaves its reference in menu, which makes two with the one in object.
    ASSERT_TRUE(Supports(object.Get(), menu));
    EXPECT_EQ(menu.Get(), static_cast<IOTAMenuWizard*>(object.Get()));
    EXPECT_EQ(object->RefCount(), 2);

    TInterfacePtr<IOTAWizardServices> services;
    EXPECT_FALSE(Supports(object.Get(), services));
    EXPECT_FALSE(services);
    EXPECT_EQ(object->RefCount(), 2);

    // A failed query releases what the out pointer held and leaves it empty.
    EXPECT_FALSE(Supports(nullptr, menu));
    EXPECT_FALSE(menu);
    EXPECT_EQ(object->RefCount(), 1);
    // The cast returns a temporary pointer whose reference ends with this statement, so the next
    // line finds the count at 1 again.
    EXPECT_EQ(InterfaceCast<IOTAWizard>(object.Get()).Get(), static_cast<IOTAWizard*>(object.Get()));
    EXPECT_EQ(object->RefCount(), 1);
}

// A services object that offers no wizard services.
class TNoServices final : public IUnknown {
public:
    // It grants IUnknown and nothing else, so an IDE is present but the query for its wizard
    // services fails.
    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = iid == IUnknown::IID ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // Instances live on the test's stack, so the count is a constant and Release destroys nothing.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

TEST(RegisterPackageWizard, RaisesWithoutAWillingIDE)
{
    const TInterfacePtr<TTestWizard> wizard = MakeInterface<TTestWizard>();
    // The first case needs no IDE at all; services left set by another test would make it
    // meaningless, so the test stops here.
    ASSERT_FALSE(IDEServices());
    EXPECT_THROW(RegisterPackageWizard(wizard.Get()), Exception);

    TNoServices none;
    {
        // The services are declared outside this block, so they are still there when the scope
        // lets go of them.
        const TIDEServicesScope ide(&none);
        EXPECT_THROW(RegisterPackageWizard(wizard.Get()), Exception);
    }
    TFakeWizardServices refusing;
    // AddWizard then answers -1, which registration has to turn into an exception instead of
    // taking it for an index.
    refusing.Refuse = true;
    {
        const TIDEServicesScope ide(&refusing);
        EXPECT_THROW(RegisterPackageWizard(wizard.Get()), Exception);
        EXPECT_THROW(RegisterPackageWizard(nullptr), Exception);
    }
    EXPECT_EQ(wizard->RefCount(), 1);  // nobody kept a reference
    EXPECT_EQ(refusing.RefCount, 0);
}

TEST(RegisterPackageWizard, HandsTheWizardToTheWizardServices)
{
    TWizardTally tally;
    TFakeWizardServices services;
    {
        const TIDEServicesScope ide(&services);
        EXPECT_EQ(services.RefCount, 1);  // the platform holds the IDE's services while set
        TWizardRecording recording;
        {
            // The test's own reference ends with this inner block, which leaves the wizard to the
            // services alone.
            const TInterfacePtr<TTestWizard> wizard = MakeInterface<TTestWizard>(TTestWizardSetup{.Tally = &tally});
            RegisterPackageWizard(wizard.Get());
            EXPECT_EQ(wizard->RefCount(), 2);
        }
        EXPECT_FALSE(tally.Destroyed);  // the IDE's reference is the only one now
        ASSERT_EQ(services.Registered(), 1);
        EXPECT_EQ(services.Wizards[0]->GetIDString(), "Test.Wizard");

        // Take hands over what was noted and empties the recording, hence the second Take finds
        // nothing. The notes go with this block, before the services' count is checked to be 0.
        auto noted = recording.Take();
        ASSERT_EQ(noted.size(), 1u);
        EXPECT_EQ(noted[0].Services.Get(), &services);
        EXPECT_EQ(noted[0].Index, 0);
        EXPECT_TRUE(recording.Take().empty());
    }
    EXPECT_FALSE(IDEServices());
    // The fake still works after the IDE's scope has ended. Removing index 0 releases the last
    // reference, and with it the wizard.
    services.RemoveWizard(0);
    EXPECT_TRUE(tally.Destroyed);
    EXPECT_EQ(services.RefCount, 0);
}

} // namespace
