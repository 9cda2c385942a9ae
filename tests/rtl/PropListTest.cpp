// The published-property list of a class: its order, its kind filter, its
// size, what a descendant re-publishing a name does, and lookups by name.
#include "ClassBuilder.h"
#include "SysUtils.h"
#include "TypInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Publishes properties of a few small classes and checks what the property list and the lookups by
// name return. Both hand out pointers to records, so the tests compare addresses to tell an
// inherited record from a replaced one. TSampleChild builds on TSample, adding one property and
// publishing Alpha anew; List fetches a class's records for a set of kinds and watches for writes
// past the end. The last tests read and write through the names and expect EPropertyError where
// that is not possible.
class TSample : public TObject {
    DECLARE_CLASS(TSample, TObject)
public:
    int FBeta = 2;
    AnsiString FAlpha = "alpha";
    double FGamma = 3.5;
    int FX = 0;
    int FSink = 0;
    int GetBeta() const { return FBeta; }
    void SetSink(int v) { FSink = v; }
};

// The order of these calls decides each NameIndex, beta 0 to Sink 4, whereas GetPropList sorts by
// name.
IMPLEMENT_CLASS(TSample, PropListTest)
{
    p.Property("beta", &TSample::GetBeta);  // read-only
    p.Property("Alpha", &TSample::FAlpha);
    p.Property("gamma", &TSample::FGamma);
    p.Property("_x", &TSample::FX);
    p.Property("Sink", nullptr, &TSample::SetSink);  // write-only
}

class TSampleChild : public TSample {
    DECLARE_CLASS(TSampleChild, TSample)
public:
    bool FDelta = true;
    AnsiString ShoutedAlpha() const { return UpperCase(FAlpha); }
};

IMPLEMENT_CLASS(TSampleChild, PropListTest)
{
    p.Property("delta", &TSampleChild::FDelta);
    // Differs from the ancestor's name only in case, so it takes that property's place instead of
    // adding a seventh. Without a setter, the inherited field can no longer be written by name
    // through this class.
    p.Property("ALPHA", &TSampleChild::ShoutedAlpha);  // re-published, read-only now
}

// A class whose property is of the class itself.
class TNode : public TObject {
    DECLARE_CLASS(TNode, TObject)
public:
    // Not owned: the node never frees what it points to, so the test can link nodes that live on
    // the stack.
    TNode* FNext = nullptr;
    int FValue = 0;
};

IMPLEMENT_CLASS(TNode, PropListTest)
{
    p.Property("Next", &TNode::FNext);
    p.Property("Value", &TNode::FValue);
}

class TBare : public TObject {
    DECLARE_CLASS(TBare, TObject)
};

IMPLEMENT_CLASS(TBare, PropListTest) {}

// The list of cls for kinds, in a buffer one longer than the class's
// property count; the last entry is a guard that must stay untouched.
struct TListed {
    // Names and Items run in parallel: entry i of each describes the same property.
    std::vector<AnsiString> Names;
    std::vector<PPropInfo> Items;
    bool GuardIntact = false;
};

// Only its address matters: no real property has this record, so an entry that still points here
// was not written.
const TPropInfo GuardRecord{};

TListed List(TClass cls, TTypeKinds kinds)
{
    // Counts inherited properties too and ignores kinds, so it is an upper limit for any filter.
    const int capacity = GetTypeData(cls->ClassInfo())->PropCount;
    // GetPropList is not told how long the buffer is; one entry too many would land on the extra
    // last place and replace the guard.
    std::vector<PPropInfo> buffer(std::size_t(capacity) + 1, &GuardRecord);
    const int count = GetPropList(cls->ClassInfo(), kinds, buffer.data());
    TListed r;
    r.GuardIntact = buffer.back() == &GuardRecord;
    EXPECT_GE(count, 0);
    EXPECT_LE(count, capacity);
    r.Items.assign(buffer.begin(), buffer.begin() + count);
    for (PPropInfo p : r.Items) r.Names.push_back(p->Name.Str());
    return r;
}

using Names = std::vector<AnsiString>;

} // namespace

TEST(PropList, SortedByNameIgnoringCaseWithLettersBeforeUnderscore)
{
    const TListed all = List(__classid<TSample>(), tkAny);
    // The underscore lies between the upper-case and lower-case letters in ASCII, so _x comes last
    // only if names compare as upper case; as lower case it would come first.
    EXPECT_EQ(all.Names, (Names{"Alpha", "beta", "gamma", "Sink", "_x"}));
    EXPECT_TRUE(all.GuardIntact);
}

TEST(PropList, FilteredByKindSet)
{
    struct Row {
        TTypeKinds kinds;
        Names names;
    };
    // A set is made by joining kind bits with |, and the result stays sorted by name across kinds.
    // The empty set 0 selects nothing.
    const Row rows[] = {
        {KindBit(tkInteger), {"beta", "Sink", "_x"}},
        {KindBit(tkFloat) | KindBit(tkLString), {"ALPHA", "gamma"}},
        {KindBit(tkEnumeration), {"delta"}},
        {KindBit(tkClass) | KindBit(tkMethod), {}},
        {0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kinds);
        const TListed listed = List(__classid<TSampleChild>(), r.kinds);
        EXPECT_EQ(listed.Names, r.names);
        EXPECT_TRUE(listed.GuardIntact);
    }
    // A null buffer will do here, as there is no property to write into it.
    EXPECT_EQ(GetPropList(__classid<TBare>()->ClassInfo(), tkAny, nullptr), 0);
}

TEST(PropList, NameIndexIsThePlaceInTheFullListAncestorsFirst)
{
    struct Row {
        const char* name;
        int nameIndex;
    };
    const Row rows[] = {{"beta", 0}, {"Alpha", 1}, {"gamma", 2}, {"_x", 3}, {"Sink", 4}, {"delta", 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(GetPropInfo(__classid<TSampleChild>(), r.name)->NameIndex, r.nameIndex);
    }
}

TEST(PropList, ADescendantRepublishingANameReplacesTheAncestorsRecord)
{
    const PPropInfo parentAlpha = GetPropInfo(__classid<TSample>(), "Alpha");
    const TListed child = List(__classid<TSampleChild>(), tkAny);
    EXPECT_EQ(child.Names, (Names{"ALPHA", "beta", "delta", "gamma", "Sink", "_x"}));
    // Five from TSample plus delta; ALPHA replaces a record and does not add to the count.
    EXPECT_EQ(GetTypeData(__classid<TSampleChild>()->ClassInfo())->PropCount, 6);

    const PPropInfo childAlpha = child.Items[0];
    EXPECT_NE(childAlpha, parentAlpha);
    EXPECT_EQ(GetPropInfo(__classid<TSampleChild>(), "alpha"), childAlpha);
    // The new record keeps index 1, so the places of the properties after it do not shift.
    EXPECT_EQ(childAlpha->NameIndex, parentAlpha->NameIndex);
    // A SetProc of 0 marks a property that cannot be written.
    EXPECT_EQ(childAlpha->SetProc, 0u);
    // Properties not re-published are the ancestor's own records.
    EXPECT_EQ(child.Items[1], GetPropInfo(__classid<TSample>(), "beta"));

    TSampleChild o;
    // The object's own class decides which record is used: the child's getter returns upper case,
    // while a plain TSample still gives the field as stored.
    EXPECT_EQ(GetStrProp(&o, "Alpha"), "ALPHA");
    TSample parent;
    EXPECT_EQ(GetStrProp(&parent, "Alpha"), "alpha");
}

TEST(PropList, GetPropInfoByClassByObjectAndByKind)
{
    const TSampleChild o;
    const PPropInfo gamma = GetPropInfo(__classid<TSampleChild>(), "GAMMA");
    ASSERT_NE(gamma, nullptr);
    // The lookup ignores case, but the record keeps the spelling it was published with.
    EXPECT_EQ(gamma->Name, "gamma");
    EXPECT_EQ(GetPropInfo(&o, "gamma"), gamma);
    EXPECT_EQ(GetPropInfo(o.ClassInfo(), "gamma"), gamma);
    EXPECT_EQ(GetPropInfo(&o, "gamma", KindBit(tkFloat)), gamma);
    // The name exists, but its kind is not in the set, so the result is the same null as for an
    // unknown name.
    EXPECT_EQ(GetPropInfo(&o, "gamma", KindBit(tkInteger) | KindBit(tkLString)), nullptr);
    EXPECT_EQ(GetPropInfo(__classid<TSampleChild>(), "gamma", 0), nullptr);
    EXPECT_EQ(GetPropInfo(&o, "epsilon"), nullptr);
    // The cast selects the overload for objects, since a bare nullptr does not say which pointer
    // type is meant.
    EXPECT_EQ(GetPropInfo(static_cast<const TObject*>(nullptr), "gamma"), nullptr);
    EXPECT_EQ(GetPropInfo(__classid<TSample>(), "delta"), nullptr);
    EXPECT_TRUE(IsPublishedProp(&o, "delta"));
    EXPECT_FALSE(IsPublishedProp(&o, "epsilon"));
}

TEST(PropList, ReadingAWriteOnlyOrWritingAReadOnlyPropertyFails)
{
    TSampleChild o;
    EXPECT_THROW(GetOrdProp(&o, "Sink"), EPropertyError);
    SetOrdProp(&o, "Sink", 12);
    EXPECT_EQ(o.FSink, 12);
    EXPECT_THROW(SetOrdProp(&o, "beta", 1), EPropertyError);
    // Read back to show that the refused write left the value at 2.
    EXPECT_EQ(GetOrdProp(&o, "beta"), 2);
    EXPECT_THROW(SetStrProp(&o, "Alpha", "x"), EPropertyError);  // the descendant's read-only record
    EXPECT_EQ(o.FAlpha, "alpha");
}

TEST(PropList, AnUnknownNameFailsNamingIt)
{
    TSample o;
    struct Row {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing and get the
        // object as an argument.
        void (*call)(TSample&);
    };
    const Row rows[] = {
        {"GetOrdProp", [](TSample& s) { GetOrdProp(&s, "Epsilon"); }},
        {"GetStrProp", [](TSample& s) { GetStrProp(&s, "Epsilon"); }},
        {"SetFloatProp", [](TSample& s) { SetFloatProp(&s, "Epsilon", 1.0L); }},
        {"GetObjectProp", [](TSample& s) { GetObjectProp(&s, "Epsilon"); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        try {
            r.call(o);
            // Reached only when the call did not throw; without it such a row would pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const EPropertyError& e) {
            EXPECT_NE(e.Message().find("Epsilon"), AnsiString::npos) << e.Message();
        }
    }
}

TEST(PropList, AClassMayHoldAPropertyOfItsOwnClass)
{
    const PPropInfo next = GetPropInfo(__classid<TNode>(), "Next");
    ASSERT_NE(next, nullptr);
    // The property's type must be the very record of the class that holds it, not a second
    // description of the same class.
    EXPECT_EQ(next->PropType(), __classid<TNode>()->ClassInfo());
    EXPECT_EQ(GetTypeData(next->PropType())->ClassType, __classid<TNode>());
    EXPECT_EQ(List(__classid<TNode>(), tkAny).Names, (Names{"Next", "Value"}));

    TNode head, tail;
    SetObjectProp(&head, "Next", &tail);
    SetOrdProp(&tail, "Value", 9);
    // The cast brings the result down to TNode and gives null for an object of another class,
    // which the next check would catch.
    auto* const reached = dynamic_cast<TNode*>(GetObjectProp(&head, "Next", __classid<TNode>()));
    ASSERT_EQ(reached, &tail);
    EXPECT_EQ(GetOrdProp(reached, "Value"), 9);
    // An object property that holds null is read as null and is not an error.
    EXPECT_EQ(GetObjectProp(&tail, "Next"), nullptr);
}
