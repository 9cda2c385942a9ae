// Class references: names, parents, type records, published methods and
// fields, and the virtual constructor.
#include "ClassBuilder.h"
#include "Component.h"
#include "SysUtils.h"
#include "TypInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// LastCall records which body ran, so a test that calls a method through nothing but its code
// address can still tell whose method it reached.
class TVehicle : public TObject {
    DECLARE_CLASS(TVehicle, TObject)
public:
    int FWheels = 4;
    AnsiString FMaker = "Acme";
    TVehicle* FTowed = nullptr;
    AnsiString LastCall;
    void Start(TObject*) { LastCall = "TVehicle::Start"; }
    void Honk(TObject*) { LastCall = "TVehicle::Honk"; }
};

IMPLEMENT_CLASS(TVehicle, ClassRefsTest)
{
    // Wheels and Maker are published as properties, Towed only as a field. The two kinds are
    // looked up apart: FieldAddress finds "Towed" but gives null for "Wheels".
    p.Property("Wheels", &TVehicle::FWheels);
    p.Property("Maker", &TVehicle::FMaker);
    p.Method<&TVehicle::Start>("Start");
    p.Method<&TVehicle::Honk>("Honk");
    p.Field("Towed", &TVehicle::FTowed);
}

class TTruck : public TVehicle {
    DECLARE_CLASS(TTruck, TVehicle)
public:
    // Makes a truck clearly larger than a vehicle, so an InstanceSize that wrongly gave the
    // ancestor's size would be noticed.
    double FLoad[8]{};
    TVehicle* FTrailer = nullptr;
    void Unload(TObject*) { LastCall = "TTruck::Unload"; }
    // The C++ name differs from TVehicle's Honk on purpose of the test: the hiding it checks comes
    // from the published name "Honk" alone, not from C++ name lookup.
    void TruckHonk(TObject*) { LastCall = "TTruck::Honk"; }
};

IMPLEMENT_CLASS(TTruck, ClassRefsTest)
{
    // Trailer is published twice, and each entry serves another test: the property raises
    // PropCount from 2 to 3, while the field entry further down is what FieldAddress and FindField
    // look up.
    p.Property("Trailer", &TTruck::FTrailer);
    p.Method<&TTruck::Unload>("Unload");
    p.Method<&TTruck::TruckHonk>("Honk");  // hides TVehicle's Honk
    p.Field("Trailer", &TTruck::FTrailer);
}

class TShape : public TObject {
    DECLARE_CLASS(TShape, TObject)
public:
    // The pure virtual method is what makes TShape abstract, so that CanCreate must be false for
    // it. It publishes nothing, which also gives a class record with a PropCount of 0.
    virtual double Area() const = 0;
};

IMPLEMENT_CLASS(TShape, ClassRefsTest) {}

class TGadget : public TComponent {
    DECLARE_CLASS(TGadget, TComponent)
public:
    // The constructor takes the owner, so the class reference has to pass its argument on to it; a
    // plain TObject descendant such as TTruck has no such parameter.
    explicit TGadget(TComponent* AOwner) : TComponent(AOwner) {}
};

IMPLEMENT_CLASS(TGadget, ClassRefsTest) {}

} // namespace

TEST(ClassRefs, AnInstanceKnowsItsClassAndTheChainAboveIt)
{
    const TTruck truck;
    // The questions are asked through a TObject reference, so the answers must come from the
    // object itself and not from the static type of the variable.
    const TObject& asObject = truck;
    EXPECT_EQ(asObject.ClassType(), __classid<TTruck>());
    EXPECT_EQ(asObject.ClassName(), "TTruck");
    EXPECT_EQ(asObject.ClassParent(), __classid<TVehicle>());
    EXPECT_EQ(__classid<TVehicle>()->ClassParent(), __classid<TObject>());
    // The parent chain ends here: TObject is the one class in it whose parent is null, which is
    // where a walk up the chain stops.
    EXPECT_EQ(__classid<TObject>()->ClassParent(), nullptr);
    EXPECT_EQ(__classid<TObject>()->ClassName(), "TObject");
    EXPECT_EQ(asObject.InstanceSize(), sizeof(TTruck));
    EXPECT_EQ(__classid<TVehicle>()->InstanceSize(), sizeof(TVehicle));
    EXPECT_GT(sizeof(TTruck), sizeof(TVehicle));
}

TEST(ClassRefs, InheritsFromFollowsTheParentChainOnly)
{
    struct Row {
        TClass cls, other;
        bool inherits;
    };
    // A class inherits from itself, but not from its descendant or from a class on another branch.
    // A null class is a legal question too, and its answer is false.
    const Row rows[] = {
        {__classid<TTruck>(), __classid<TTruck>(), true},    {__classid<TTruck>(), __classid<TVehicle>(), true},
        {__classid<TTruck>(), __classid<TObject>(), true},   {__classid<TVehicle>(), __classid<TTruck>(), false},
        {__classid<TTruck>(), __classid<TShape>(), false},   {__classid<TObject>(), __classid<TVehicle>(), false},
        {__classid<TTruck>(), nullptr, false},
    };
    for (const Row& r : rows) {
        // The last row has no other class, so its name may not be asked for; "none" stands in the
        // trace instead.
        SCOPED_TRACE(r.cls->ClassName().Str() + " / " + (r.other ? r.other->ClassName().Str() : "none"));
        EXPECT_EQ(r.cls->InheritsFrom(r.other), r.inherits);
    }
}

TEST(ClassRefs, ClassInfoIsTheClassRecordExceptForTheRoot)
{
    // The root has no type record at all, so code that walks records must expect null there.
    // GetTypeData takes that null and hands back null instead of reading through it.
    EXPECT_EQ(__classid<TObject>()->ClassInfo(), nullptr);
    EXPECT_EQ(GetTypeData(nullptr), nullptr);

    const TTruck truck;
    const PTypeInfo info = truck.ClassInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, __classid<TTruck>()->ClassInfo());
    EXPECT_EQ(info->Kind, tkClass);
    EXPECT_EQ(info->Name, "TTruck");

    const TTypeData* data = GetTypeData(info);
    EXPECT_EQ(data->ClassType, __classid<TTruck>());
    ASSERT_NE(data->ParentInfo, nullptr);
    // ParentInfo points to a variable that holds the parent's record, not to the record itself,
    // hence the extra dereference and the null check before it.
    EXPECT_EQ(*data->ParentInfo, __classid<TVehicle>()->ClassInfo());
    EXPECT_EQ(data->PropCount, 3);  // Wheels and Maker of TVehicle, Trailer
    EXPECT_EQ(GetTypeData(__classid<TVehicle>()->ClassInfo())->PropCount, 2);
    EXPECT_EQ(data->UnitName, "ClassRefsTest");
    // A class that publishes no properties still has a record, with a count of 0; only the root
    // goes without.
    EXPECT_EQ(GetTypeData(__classid<TShape>()->ClassInfo())->PropCount, 0);
}

TEST(ClassRefs, PublishedMethodsAreFoundByNameAndNamedByCode)
{
    TTruck truck;
    // Asked for in lower case on a descendant: the search ignores case and climbs to TVehicle,
    // where "Start" was registered, so both classes give the same code address.
    void* const start = truck.MethodAddress("start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start, __classid<TVehicle>()->MethodAddress("Start"));
    EXPECT_EQ(truck.MethodName(start), "Start");
    EXPECT_EQ(truck.MethodName(truck.MethodAddress("Unload")), "Unload");
    // The search goes up the chain and never down: TVehicle knows nothing of what TTruck
    // publishes.
    EXPECT_EQ(__classid<TVehicle>()->MethodAddress("Unload"), nullptr);
    EXPECT_EQ(truck.MethodAddress("NoSuchMethod"), nullptr);
    EXPECT_EQ(truck.MethodName(nullptr), "");
    // An address that is no published method's code, here that of the object itself, gives an
    // empty name, just as null does.
    EXPECT_EQ(truck.MethodName(&truck), "");
}

TEST(ClassRefs, ADescendantsMethodOfTheSameNameHidesTheAncestorsButBothAreNamed)
{
    TTruck truck;
    // The ancestor's code has to be asked of TVehicle's own class reference, because the same
    // question put to a truck stops at TTruck's "Honk".
    void* const vehicleHonk = __classid<TVehicle>()->MethodAddress("Honk");
    void* const truckHonk = truck.MethodAddress("Honk");
    ASSERT_NE(vehicleHonk, nullptr);
    ASSERT_NE(truckHonk, nullptr);
    EXPECT_NE(truckHonk, vehicleHonk);

    // The code found is the descendant's: calling it runs TTruck's method.
    TClosure<void(TObject*)>(TMethod{truckHonk, &truck})(nullptr);
    EXPECT_EQ(truck.LastCall, "TTruck::Honk");

    // An event still bound to the ancestor's code is named all the same.
    EXPECT_EQ(truck.MethodName(vehicleHonk), "Honk");
    // Two different addresses map to one name, so a name found from code does not always lead back
    // to the same code: "Honk" looked up on the truck gives only truckHonk.
    EXPECT_EQ(truck.MethodName(truckHonk), "Honk");
}

TEST(ClassRefs, FieldAddressGivesThePublishedFieldOfThisObject)
{
    TTruck truck;
    EXPECT_EQ(truck.FieldAddress("Towed"), static_cast<void*>(&truck.FTowed));
    // Found although the case differs, and at the address inside this very object, not as a mere
    // offset.
    EXPECT_EQ(truck.FieldAddress("TRAILER"), static_cast<void*>(&truck.FTrailer));
    EXPECT_EQ(truck.FieldAddress("Wheels"), nullptr);  // a property, not a published field
    TVehicle vehicle;
    EXPECT_EQ(vehicle.FieldAddress("Trailer"), nullptr);
    // FieldClass is the class the pointer was declared with, TVehicle, and not TTruck, the class
    // that publishes the field.
    EXPECT_EQ(__classid<TTruck>()->FindField("Trailer")->FieldClass, __classid<TVehicle>());
}

TEST(ClassRefs, TheVirtualConstructorBuildsTheClassItIsAskedFor)
{
    const TClass cls = __classid<TTruck>();
    ASSERT_TRUE(cls->CanCreate());
    // Without an owner the caller must free what Create returns, so it goes straight into a
    // unique_ptr.
    const std::unique_ptr<TObject> made(cls->Create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassType(), cls);
    // FWheels is 4 only if the member initializers ran, which shows that a real TTruck was
    // constructed and not just memory of its size set aside.
    EXPECT_EQ(dynamic_cast<TTruck*>(made.get())->FWheels, 4);
}

TEST(ClassRefs, TheVirtualConstructorOfAComponentTakesTheOwner)
{
    const std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    // Kept as a raw pointer because the owner frees it; a unique_ptr here would free it a second
    // time.
    TObject* const made = __classid<TGadget>()->Create(owner.get());  // owned by owner
    auto* gadget = dynamic_cast<TGadget*>(made);
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(gadget->Owner(), owner.get());
    ASSERT_EQ(owner->GetComponentCount(), 1);
    EXPECT_EQ(owner->GetComponent(0), gadget);

    const std::unique_ptr<TObject> orphan(__classid<TGadget>()->Create());
    EXPECT_EQ(dynamic_cast<TGadget*>(orphan.get())->Owner(), nullptr);

    // An owner that is no component could not free what it got.
    TVehicle notAnOwner;
    // Should Create return after all, the temporary unique_ptr frees the object, so a failing
    // check does not leak as well.
    EXPECT_THROW(const std::unique_ptr<TObject> lost(__classid<TGadget>()->Create(&notAnOwner)), EInvalidOperation);
    // Still only the first gadget: neither the orphan nor the refused creation has touched this
    // owner's list.
    EXPECT_EQ(owner->GetComponentCount(), 1);
}

TEST(ClassRefs, AnAbstractClassIsNotCreated)
{
    const TClass cls = __classid<TShape>();
    EXPECT_FALSE(cls->CanCreate());
    // A try block instead of EXPECT_THROW, because the message is checked too: it must name the
    // class that could not be created. FAIL returns from the test without throwing, so the handler
    // below does not catch it.
    try {
        const std::unique_ptr<TObject> made(cls->Create());
        FAIL() << "an abstract class was created";
    } catch (const EInvalidOperation& e) {
        EXPECT_NE(e.Message().find("TShape"), AnsiString::npos) << e.Message();
    }
}
