// TCPropInfoList: loading, clearing, lookup and the objects that class-typed
// properties hold.
#include "PList.h"

#include "ClassBuilder.h"
#include "Component.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Published, sorted: Buddy, Caption, Name, Partner, Tag, Width.
class TShapeFixture : public TComponent {
    DECLARE_CLASS(TShapeFixture, TComponent)
public:
    using TComponent::TComponent;
    // The four fields cover an integer, a string and two object references. The non-empty initial
    // values of width and caption play no part in which properties a list holds.
    int FWidth = 10;
    AnsiString FCaption = "shape";
    TComponent* FBuddy = nullptr;
    TComponent* FPartner = nullptr;
};

// Registration order differs from the sorted order on purpose of the checks below: a list that
// merely kept this order would start with Width instead of Buddy. Name and Tag are inherited from
// TComponent.
IMPLEMENT_CLASS(TShapeFixture, PropListTest)
{
    p.Property("Width", &TShapeFixture::FWidth);
    p.Property("Caption", &TShapeFixture::FCaption);
    p.Property("Buddy", &TShapeFixture::FBuddy);
    p.Property("Partner", &TShapeFixture::FPartner);
}

// A class with type information but no published property.
class TBareFixture : public TObject {
    DECLARE_CLASS(TBareFixture, TObject)
};

// The empty body still gives the class type information, which sets it apart from plain TObject,
// whose ClassInfo is null.
IMPLEMENT_CLASS(TBareFixture, PropListTest) {}

// A class-typed property whose read fails.
class TBrokenHolder : public TObject {
    DECLARE_CLASS(TBrokenHolder, TObject)
public:
    // Fails only when the value is read, so a list over this class can still be loaded and
    // counted.
    TComponent* GetBroken() const { throw EConvertError("cannot read Broken"); }
};

IMPLEMENT_CLASS(TBrokenHolder, PropListTest) { p.Property("Broken", &TBrokenHolder::GetBroken); }

// Collects the names in row order, so comparing the result with a vector checks the content, the
// count and the order at once.
std::vector<std::string> HeldNames(const TCPropInfoList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.Count; ++i) names.emplace_back(list.PropInfoAt(i)->Name.View());
    return names;
}

// An empty list means all four fields are reset. A null Items alone is not enough, since a loaded
// class without properties also has no buffer but keeps its Instance.
void ExpectEmpty(const TCPropInfoList& list)
{
    EXPECT_EQ(list.Items.get(), nullptr);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.BufferSize, 0);
    EXPECT_EQ(list.Instance, nullptr);
}

// Four properties of the fixture plus Name and Tag from TComponent. The number serves both as the
// count of an unfiltered load and as the room reserved for a filtered one, so it must change with
// the published properties.
constexpr int ShapeCapacity = 6;

} // namespace

TEST(PropList, IsAClassOfItsOwn)
{
    const TCPropInfoList list;
    EXPECT_EQ(list.ClassName(), "TCPropInfoList");
    EXPECT_EQ(list.ClassParent(), TObject::StaticClass());
    TShapeFixture shape(nullptr);
    const TCClassesPropInfoList classes(&shape);
    EXPECT_EQ(classes.ClassName(), "TCClassesPropInfoList");
    EXPECT_EQ(classes.ClassParent(), TCPropInfoList::StaticClass());
}

TEST(PropList, EmptyStatesAgree)
{
    TShapeFixture shape(nullptr);
    ExpectEmpty(TCPropInfoList());
    ExpectEmpty(TCPropInfoList(nullptr, tkAny));

    TCPropInfoList list(&shape, tkAny);
    ASSERT_EQ(list.Count, ShapeCapacity);
    // Clear has to bring a filled list back to the same state as a list that was never loaded, and
    // the list must accept a new Load afterwards.
    list.Clear();
    ExpectEmpty(list);

    ASSERT_EQ(list.Load(&shape, tkAny), ShapeCapacity);
    // Loading from null is not ignored: it drops what the list held before and reports zero rows.
    EXPECT_EQ(list.Load(nullptr, tkAny), 0);
    ExpectEmpty(list);
}

TEST(PropList, LoadHoldsThePropertiesOfTheChosenKindsInPlatformOrder)
{
    struct Case {
        const char* what;
        TTypeKinds kinds;
        std::vector<std::string> names;
    };
    // The last two cases hold nothing for different reasons, a kind that no property has and an
    // empty filter, yet both count as loaded: Instance is set and the buffer exists.
    const Case cases[] = {
        {"every kind", tkAny, {"Buddy", "Caption", "Name", "Partner", "Tag", "Width"}},
        {"integers", KindBit(tkInteger), {"Tag", "Width"}},
        {"classes and long strings", KindBit(tkClass) | KindBit(tkLString), {"Buddy", "Caption", "Name", "Partner"}},
        {"a kind the class lacks", KindBit(tkFloat), {}},
        {"the empty set", 0, {}},
    };
    TShapeFixture shape(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCPropInfoList loaded;
        EXPECT_EQ(loaded.Load(&shape, c.kinds), int(c.names.size()));
        const TCPropInfoList constructed(&shape, c.kinds);
        // The cast gives both pointers the same const type, which the braced list needs. Load and
        // the filtering constructor then go through identical checks.
        for (const TCPropInfoList* list : {static_cast<const TCPropInfoList*>(&loaded), &constructed}) {
            EXPECT_EQ(HeldNames(*list), c.names);
            EXPECT_EQ(list->Instance, &shape);
            // Room for the whole class, whatever the filter keeps.
            ASSERT_NE(list->Items.get(), nullptr);
            // The size follows the class and not the filter: the integer case holds 2 rows but
            // still has room for 6 pointers, 48 bytes where a pointer takes 8.
            EXPECT_EQ(list->BufferSize, ShapeCapacity * int(sizeof(PPropInfo)));
            // Compares pointers, not contents: the rows refer to the very records that GetPropInfo
            // returns, so the list holds no copies of them.
            for (int i = 0; i < list->Count; ++i)
                EXPECT_EQ(list->PropInfoAt(i), GetPropInfo(TShapeFixture::StaticClass(), c.names[std::size_t(i)]));
        }
    }
}

TEST(PropList, ReloadingDescribesTheSecondObjectOnly)
{
    TShapeFixture shape(nullptr);
    TComponent plain(nullptr);
    TCPropInfoList list(&shape, tkAny);
    ASSERT_EQ(list.Count, ShapeCapacity);

    // Going from six properties to two shows that old rows do not survive. TComponent itself
    // publishes only Name and Tag, and the buffer size drops to 2 pointers along with the count.
    EXPECT_EQ(list.Load(&plain, tkAny), 2);
    EXPECT_EQ(HeldNames(list), (std::vector<std::string>{"Name", "Tag"}));
    EXPECT_EQ(list.Instance, &plain);
    EXPECT_EQ(list.BufferSize, 2 * int(sizeof(PPropInfo)));
    EXPECT_EQ(list.FindByName("Width"), nullptr);
    EXPECT_EQ(list.PropInfoAt(0), GetPropInfo(TComponent::StaticClass(), "Name"));

    // Growing again from the smaller class: the room is worked out anew for six, though the
    // integer filter keeps just Tag and Width.
    EXPECT_EQ(list.Load(&shape, KindBit(tkInteger)), 2);
    EXPECT_EQ(HeldNames(list), (std::vector<std::string>{"Tag", "Width"}));
    EXPECT_EQ(list.Instance, &shape);
    EXPECT_EQ(list.BufferSize, ShapeCapacity * int(sizeof(PPropInfo)));
}

TEST(PropList, ClassesWithoutPropertiesOrWithoutTypeInformation)
{
    TShapeFixture shape(nullptr);

    // Type information, nothing published: loaded, with nothing to hold.
    TBareFixture bare;
    // Starts out filled, so the null Items and the zero size checked below can only come from the
    // second load.
    TCPropInfoList list(&shape, tkAny);
    EXPECT_EQ(list.Load(&bare, tkAny), 0);
    // Here the object is remembered although there are no rows, unlike the root object further
    // down, which leaves Instance null.
    EXPECT_EQ(list.Instance, &bare);
    EXPECT_EQ(list.Items.get(), nullptr);
    EXPECT_EQ(list.BufferSize, 0);

    // TObject itself has no type information: never read through, the list stays empty.
    const TObject root;
    ASSERT_EQ(root.ClassInfo(), nullptr);
    // Refilled first, so that the empty state after the next load shows that old rows were dropped
    // and not just that none were added.
    ASSERT_EQ(list.Load(&shape, tkAny), ShapeCapacity);
    EXPECT_EQ(list.Load(&root, tkAny), 0);
    ExpectEmpty(list);
    ExpectEmpty(TCClassesPropInfoList(&root));
}

TEST(PropList, FindByNameIgnoresCaseAndSeesOnlyHeldProperties)
{
    TShapeFixture shape(nullptr);
    const PPropInfo caption = GetPropInfo(TShapeFixture::StaticClass(), "Caption");
    const TCPropInfoList all(&shape, tkAny);
    EXPECT_EQ(all.FindByName("Caption"), caption);
    EXPECT_EQ(all.FindByName("cAPTION"), caption);
    // A name has to match over its full length: a prefix, a longer name and the empty name all
    // find nothing.
    EXPECT_EQ(all.FindByName("Captio"), nullptr);
    EXPECT_EQ(all.FindByName("CaptionX"), nullptr);
    EXPECT_EQ(all.FindByName(""), nullptr);

    // The search covers the rows kept by the filter, not the whole class. Caption is published but
    // is a string, so this list does not know it.
    const TCPropInfoList integers(&shape, KindBit(tkInteger));
    EXPECT_EQ(integers.FindByName("Caption"), nullptr);
    EXPECT_EQ(integers.FindByName("width"), GetPropInfo(TShapeFixture::StaticClass(), "Width"));
    EXPECT_EQ(TCPropInfoList().FindByName("Caption"), nullptr);
}

TEST(PropList, KindNames)
{
    // The position in this array is the kind number, from 0 for Unknown to 17 for DynArray, so the
    // order must not change.
    const char* const names[] = {"Unknown", "Integer", "Char",    "Enumeration", "Float",  "String",
                                 "Set",     "Class",   "Method",  "WChar",       "LString", "WString",
                                 "Variant", "Array",   "Record",  "Interface",   "Int64",  "DynArray"};
    for (int k = 0; k < 18; ++k) EXPECT_EQ(TCPropInfoList::KindName(k), names[k]) << k;
    // 18 is the first number past the table. Negative numbers and the extremes must be caught
    // before they are used as an index.
    for (int k : {18, 19, 255, 256, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(TCPropInfoList::KindName(k), "Unknown") << k;
}

TEST(PropList, ObjectValueGivesTheObjectOfAClassProperty)
{
    TShapeFixture shape(nullptr);
    TComponent buddy(nullptr);
    shape.FBuddy = &buddy;
    const TCPropInfoList list(&shape, tkAny);
    // Turns a name into its row, so the checks do not depend on sorted positions. A missing name
    // is recorded as a non-fatal failure, since a fatal assertion cannot be used in a function
    // that returns a value; row 0 is returned just to let the test go on.
    const auto at = [&](const char* name) {
        for (int i = 0; i < list.Count; ++i)
            if (list.PropInfoAt(i)->Name == name) return i;
        ADD_FAILURE() << name << " not held";
        return 0;
    };
    EXPECT_EQ(list.ObjectValue(at("Buddy")), &buddy);
    // Null has two meanings here: a class property that refers to nothing, and a property of
    // another kind. Callers that need to tell them apart have to look at the kind.
    EXPECT_EQ(list.ObjectValue(at("Partner")), nullptr);
    // Other kinds hold no object.
    EXPECT_EQ(list.ObjectValue(at("Width")), nullptr);
    EXPECT_EQ(list.ObjectValue(at("Name")), nullptr);
    // Every call reads the property anew.
    shape.FPartner = &buddy;
    EXPECT_EQ(list.ObjectValue(at("Partner")), &buddy);
}

TEST(PropList, ObjectValueLetsReadFailuresPass)
{
    TBrokenHolder holder;
    // Building the list does not read the property, so no exception appears until ObjectValue is
    // called.
    const TCClassesPropInfoList list(&holder);
    ASSERT_EQ(list.Count, 1);
    // ObjectValue hands the exception on to the caller, whereas ValueText turns the same kind of
    // failure into question marks.
    EXPECT_THROW(list.ObjectValue(0), EConvertError);
}

TEST(PropList, ClassesListHoldsClassPropertiesOnly)
{
    TShapeFixture shape(nullptr);
    const TCClassesPropInfoList classes(&shape);
    EXPECT_EQ(HeldNames(classes), (std::vector<std::string>{"Buddy", "Partner"}));
    EXPECT_EQ(classes.Instance, &shape);

    TComponent plain(nullptr);
    // Name and Tag are not class-typed, so a plain component gives no rows.
    EXPECT_EQ(TCClassesPropInfoList(&plain).Count, 0);
    ExpectEmpty(TCClassesPropInfoList(nullptr));
}
