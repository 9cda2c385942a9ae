// The texts of property values: ValueText by kind, GetRow's name and detail,
// NodeCaption of class-typed properties, and failed reads.
#include "PList.h"

#include "EveryKind.h"

#include "ClassBuilder.h"
#include "Component.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The event type's own name matters as well: GetRow prints it as the declared type in the detail
// of BadEvent.
DECLARE_EVENT(TTasteEvent, TObject* Sender)

// One published property of each kind, plus a Boolean and a handler of its own.
class TValueFixture : public TKindsObject {
    DECLARE_CLASS(TValueFixture, TKindsObject)
public:
    bool FBool = false;

    // Never called. Only its code address and the name it is published under take part in the
    // event texts.
    void Handler(TObject*) {}
};

IMPLEMENT_CLASS(TValueFixture, ValueTextTest)
{
    p.Property("PBool", &TValueFixture::FBool);
    // Publishing the method links its code address to a name; the event text needs that link to
    // print "TValueFixture::Handler" from a closure.
    p.Method<&TValueFixture::Handler>("Handler");
}

// A component with an event handler of its own.
class TTasteForm : public TComponent {
    DECLARE_CLASS(TTasteForm, TComponent)
public:
    using TComponent::TComponent;
    // The same kind of handler on a component, where the text starts with the component's name in
    // place of its class name.
    void Button1Click(TObject*) {}
};

IMPLEMENT_CLASS(TTasteForm, ValueTextTest) { p.Method<&TTasteForm::Button1Click>("Button1Click"); }

class TFixtureControl : public TComponent {
    DECLARE_CLASS(TFixtureControl, TComponent)
public:
    using TComponent::TComponent;
};
IMPLEMENT_CLASS(TFixtureControl, ValueTextTest) {}

// Derived from the control class so that a property declared as TFixtureControl can hold an object
// of a more specific class.
class TFixtureButton : public TFixtureControl {
    DECLARE_CLASS(TFixtureButton, TFixtureControl)
public:
    using TFixtureControl::TFixtureControl;
};
IMPLEMENT_CLASS(TFixtureButton, ValueTextTest) {}

// Class-typed properties declared as a base class or as TObject.
class TNodeFixture : public TComponent {
    DECLARE_CLASS(TNodeFixture, TComponent)
public:
    using TComponent::TComponent;
    // The declared types differ from what the test stores: a button goes into FControl and a bare
    // TObject into FHelper, while FSpare stays null.
    TFixtureControl* FControl = nullptr;
    TObject* FHelper = nullptr;
    TFixtureControl* FSpare = nullptr;
};

IMPLEMENT_CLASS(TNodeFixture, ValueTextTest)
{
    p.Property("Control", &TNodeFixture::FControl);
    p.Property("Helper", &TNodeFixture::FHelper);
    p.Property("Spare", &TNodeFixture::FSpare);
}

// Properties whose reads fail.
class TFailingReads : public TObject {
    DECLARE_CLASS(TFailingReads, TObject)
public:
    // The first three getters throw a library exception and GetCrash throws a standard one.
    // ValueText treats the two sorts differently, so the exception types must stay as they are.
    int GetBadInteger() const { throw EConvertError("cannot read BadInteger"); }
    TComponent* GetBadObject() const { throw EConvertError("cannot read BadObject"); }
    TTasteEvent GetBadEvent() const { throw EConvertError("cannot read BadEvent"); }
    int GetCrash() const { throw std::runtime_error("not a library failure"); }
    void SetHidden(int) {}
};

IMPLEMENT_CLASS(TFailingReads, ValueTextTest)
{
    p.Property("BadInteger", &TFailingReads::GetBadInteger);
    p.Property("BadObject", &TFailingReads::GetBadObject);
    p.Property("BadEvent", &TFailingReads::GetBadEvent);
    p.Property("Crash", &TFailingReads::GetCrash);
    p.Property("Hidden", nullptr, &TFailingReads::SetHidden);  // write-only: reading raises EPropertyError
}

// What a value-text case can point a property at.
struct TScene {
    TValueFixture Obj;
    TObject Plain;
    // Components are made without an owner, which leaves the unique_ptr as the one that deletes
    // them.
    std::unique_ptr<TTasteForm> Form = std::make_unique<TTasteForm>(nullptr);
    std::unique_ptr<TTasteForm> Nameless = std::make_unique<TTasteForm>(nullptr);
    std::unique_ptr<TFixtureButton> Button = std::make_unique<TFixtureButton>(nullptr);

    TScene()
    {
        Form->SetName("Form1");
        Button->SetName("Button1");
    }
};

// One row of the value table: which property to read, how to prepare the scene, and the exact text
// expected. The property name must be one that TValueFixture publishes or inherits, or the lookup
// in the test fails.
struct TValueCase {
    const char* Prop;
    // Runs on a new scene just before the read. Cases with an empty body rely on the fixture's
    // initial values, such as the empty set that gives "[]".
    std::function<void(TScene&)> Arrange;
    const char* Expected;
};

const TValueCase ValueCases[] = {
    {"PInteger", [](TScene& s) { s.Obj.FInteger = 65; }, "65 (0x41)"},
    {"PInteger", [](TScene& s) { s.Obj.FInteger = -1; }, "-1 (0xFFFFFFFF)"},
    {"PInteger", [](TScene& s) { s.Obj.FInteger = 0; }, "0 (0x0)"},
    {"PInteger", [](TScene& s) { s.Obj.FInteger = INT32_MIN; }, "-2147483648 (0x80000000)"},
    {"PChar", [](TScene& s) { s.Obj.FChar = 'A'; }, "65 (0x41)"},
    {"PWChar", [](TScene& s) { s.Obj.FWChar = L'\x3A9'; }, "937 (0x3A9)"},
    {"PEnum", [](TScene& s) { s.Obj.FEnum = kfSour; }, "kfSour"},
    {"PBool", [](TScene& s) { s.Obj.FBool = true; }, "True"},
    {"PFloat", [](TScene& s) { s.Obj.FFloat = 1.5; }, "1.5"},
    {"PFloat", [](TScene& s) { s.Obj.FFloat = 1234567; }, "1.23457e+06"},
    {"PFloat", [](TScene& s) { s.Obj.FFloat = 0.0001; }, "0.0001"},
    {"PFloat", [](TScene& s) { s.Obj.FFloat = -0.00001; }, "-1e-05"},
    {"PFloat", [](TScene& s) { s.Obj.FFloat = 1e300; }, "1e+300"},
    {"PShort", [](TScene& s) { s.Obj.FShort = "short text"; }, "short text"},
    {"PLString", [](TScene& s) { s.Obj.FLString = "long text"; }, "long text"},
    {"PWString", [](TScene& s) { s.Obj.FWString = u"\u03A9 wide"; }, "\xCE\xA9 wide"},
    {"PSet", [](TScene& s) { s.Obj.FSet = TKindsFlavours{kfSweet, kfBitter}; }, "[kfSweet,kfBitter]"},
    {"PSet", [](TScene&) {}, "[]"},
    {"PVariant", [](TScene& s) { s.Obj.FVariant = Variant(7); }, "7"},
    {"PVariant", [](TScene& s) { s.Obj.FVariant = Variant("text"); }, "text"},
    {"PVariant", [](TScene& s) { s.Obj.FVariant = Variant(); }, ""},
    // Null does not convert to a string: the conversion raises EVariantError.
    {"PVariant", [](TScene& s) { s.Obj.FVariant = Variant::Null(); }, "????"},
    {"PInt64", [](TScene& s) { s.Obj.FInt64 = -5; }, "-5"},
    {"PInt64", [](TScene& s) { s.Obj.FInt64 = INT64_MIN; }, "-9223372036854775808"},
    {"PUnknown", [](TScene&) {}, "Unknown"},
    {"PArray", [](TScene&) {}, ""},
    {"PRecord", [](TScene&) {}, ""},
    {"PInterface", [](TScene&) {}, ""},
    {"PDynArray", [](TScene&) {}, ""},
    // Objects.
    {"PObject", [](TScene&) {}, "NULL"},
    {"PObject", [](TScene& s) { s.Obj.FObject = s.Nameless.get(); }, "???"},
    {"PObject", [](TScene& s) { s.Obj.FObject = s.Button.get(); }, "Button1"},
    {"PObject", [](TScene& s) { s.Obj.FObject = &s.Plain; }, "PObject"},
    {"PObject", [](TScene& s) { s.Obj.FObject = &s.Obj; }, "PObject"},
    // Events.
    {"PEvent", [](TScene&) {}, "NULL"},
    {"PEvent", [](TScene& s) { s.Obj.FEvent = MakeClosure<&TTasteForm::Button1Click>(s.Form.get()); },
     "Form1::Button1Click"},
    {"PEvent", [](TScene& s) { s.Obj.FEvent = MakeClosure<&TValueFixture::Handler>(&s.Obj); },
     "TValueFixture::Handler"},
    {"PEvent", [](TScene& s) { s.Obj.FEvent = MakeClosure<&TTasteForm::Button1Click>(s.Nameless.get()); },
     "::Button1Click"},
    {"PEvent",
     [](TScene& s) { s.Obj.FEvent = TKindsEvent(TMethod{MakeMethod<&TValueFixture::Handler>(&s.Obj).Code, nullptr}); },
     "NULL"},
    {"PEvent", [](TScene& s) { s.Obj.FEvent = TKindsEvent(TMethod{nullptr, s.Form.get()}); }, "NULL"},
};

} // namespace

TEST(ValueText, EachKindHasItsText)
{
    for (const TValueCase& c : ValueCases) {
        // A new scene for each case keeps the values and object references set by one case from
        // reaching the next.
        TScene scene;
        c.Arrange(scene);
        const TCPropInfoList list(&scene.Obj, tkAny);
        const PPropInfo p = list.FindByName(c.Prop);
        ASSERT_NE(p, nullptr) << c.Prop;
        EXPECT_EQ(list.ValueText(p), c.Expected) << c.Prop;
    }
}

TEST(ValueText, KindsBeyondTheTableGiveTheEmptyText)
{
    TValueFixture obj;
    const TCPropInfoList list(&obj, tkAny);
    // 18 is the first kind past the table and 255 the largest that fits in one byte.
    for (int kind : {18, 31, 200, 255}) {
        TTypeInfo type;
        type.Kind = TTypeKind(kind);
        type.Name = "TStrange";
        const PTypeInfo typeRef = &type;
        TPropInfo prop;
        prop.TypeInfoRef = &typeRef;
        // PInteger is a real property of the object, but the kind in the record decides the text
        // and not the name, so no integer is printed.
        prop.Name = "PInteger";
        // Not the same as kind 0, whose value text is "Unknown": a kind number outside the table
        // yields an empty text.
        EXPECT_EQ(list.ValueText(&prop), "") << kind;
    }
}

TEST(ValueText, LibraryFailuresReadAsQuestionMarksOthersPass)
{
    TFailingReads obj;
    const TCPropInfoList list(&obj, tkAny);
    // Hidden fails without any getter running, because it has none; reading it raises a library
    // error that ends in the same four question marks.
    for (const char* name : {"BadInteger", "BadObject", "BadEvent", "Hidden"}) {
        const PPropInfo p = list.FindByName(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(list.ValueText(p), "????") << name;
    }
    const PPropInfo crash = list.FindByName("Crash");
    ASSERT_NE(crash, nullptr);
    // Exceptions from outside the library are not swallowed, so code that calls ValueText must be
    // ready for them.
    EXPECT_THROW(list.ValueText(crash), std::runtime_error);

    // An empty list has no object to read from.
    TValueFixture other;
    const TCPropInfoList full(&other, tkAny);
    // The property record comes from the full list but is read through an empty one. Its Instance
    // is null, and the result is the failure text and not a crash.
    EXPECT_EQ(TCPropInfoList().ValueText(full.FindByName("PInteger")), "????");
}

TEST(GetRow, GivesNameAndThreeLineDetail)
{
    TValueFixture obj;
    obj.FInteger = 65;
    // PBool is left out by this filter, since a Boolean does not have the integer kind; that is
    // why just two rows remain.
    const TCPropInfoList list(&obj, KindBit(tkInteger) | KindBit(tkLString));
    ASSERT_EQ(list.Count, 2);  // PInteger, PLString
    AnsiString name, detail;
    // The return value is the kind of the row, while name and detail are filled through the
    // reference parameters.
    EXPECT_EQ(list.GetRow(0, name, detail), tkInteger);
    EXPECT_EQ(name, "PInteger");
    // Three parts, each closed by a line break: the value, the declared type name and the kind
    // name. For an integer the last two happen to be equal; the string row below shows them apart
    // as AnsiString and LString.
    EXPECT_EQ(detail, "65 (0x41)\nInteger\nInteger\n");

    // Each call reads anew; a value's own line breaks stay in the detail.
    obj.FLString = "first\nsecond";
    // This value contains a line break, so the detail has four lines. Code that splits it must
    // count from the end to find the type and the kind.
    EXPECT_EQ(list.GetRow(1, name, detail), tkLString);
    EXPECT_EQ(name, "PLString");
    EXPECT_EQ(detail, "first\nsecond\nAnsiString\nLString\n");
    obj.FInteger = 66;
    // The list was built before the field changed to 66, and the new value still appears, since
    // rows refer to properties and store no values.
    list.GetRow(0, name, detail);
    EXPECT_EQ(detail, "66 (0x42)\nInteger\nInteger\n");
}

TEST(GetRow, FailedReadsAndOtherKindsInTheDetail)
{
    TFailingReads broken;
    // BadObject is missing from the rows because its kind is class, which this filter does not
    // include.
    const TCPropInfoList failing(&broken, KindBit(tkInteger) | KindBit(tkMethod));
    ASSERT_EQ(failing.Count, 4);  // BadEvent, BadInteger, Crash, Hidden
    AnsiString name, detail;
    // A failed read costs only the value line: the kind, the name and the other two lines are
    // still delivered.
    EXPECT_EQ(failing.GetRow(0, name, detail), tkMethod);
    EXPECT_EQ(detail, "????\nTTasteEvent\nMethod\n");
    EXPECT_EQ(failing.GetRow(1, name, detail), tkInteger);
    EXPECT_EQ(name, "BadInteger");
    EXPECT_EQ(detail, "????\nInteger\nInteger\n");
    // Row 2 is Crash. Its standard exception leaves GetRow just as it leaves ValueText, so the
    // output strings should not be relied on afterwards.
    EXPECT_THROW(failing.GetRow(2, name, detail), std::runtime_error);

    TValueFixture obj;
    const TCPropInfoList records(&obj, KindBit(tkRecord) | KindBit(tkUnknown));
    ASSERT_EQ(records.Count, 2);  // PRecord, PUnknown
    EXPECT_EQ(records.GetRow(0, name, detail), tkRecord);
    // A record has no value text, so the detail begins with an empty line and the type and kind
    // keep their places.
    EXPECT_EQ(detail, "\nTKindsSpot\nRecord\n");
    EXPECT_EQ(records.GetRow(1, name, detail), tkUnknown);
    EXPECT_EQ(detail, "Unknown\nunknown\nUnknown\n");
}

TEST(GetRow, OutsideTheHeldRowsWritesNothing)
{
    TValueFixture obj;
    const TCPropInfoList list(&obj, tkAny);
    const TCPropInfoList empty;
    const struct {
        const TCPropInfoList* list;
        // Covers both sides of the valid range: -1 just below it, Count just above it, the two
        // extremes, and row 0 of a list that has no rows.
        int index;
    } cases[] = {{&list, -1}, {&list, list.Count}, {&list, INT32_MIN}, {&list, INT32_MAX}, {&empty, 0}};
    for (const auto& c : cases) {
        // Filled beforehand so that any write shows up, even one that only clears the strings.
        AnsiString name = "name", detail = "detail";
        // -1 stands for "no such row" and cannot be mistaken for a kind, since the kinds are
        // numbered from 0.
        EXPECT_EQ(c.list->GetRow(c.index, name, detail), -1) << c.index;
        EXPECT_EQ(name, "name");
        EXPECT_EQ(detail, "detail");
    }
}

TEST(NodeCaption, DeclaredTypeNameThenValueText)
{
    TNodeFixture holder(nullptr);
    TFixtureButton button(nullptr);
    button.SetName("Button1");
    TObject helper;
    holder.FControl = &button;
    holder.FHelper = &helper;
    const TCClassesPropInfoList list(&holder);
    ASSERT_EQ(list.Count, 3);  // Control, Helper, Spare
    // The caption takes the type from the property's declaration, so it says TFixtureControl
    // although the object is a TFixtureButton. The part after the asterisk is what ValueText
    // gives.
    EXPECT_EQ(list.NodeCaption(0), "TFixtureControl* Button1");
    // The helper is no component and has no name, so the property's name takes its place.
    EXPECT_EQ(list.NodeCaption(1), "TObject* Helper");
    EXPECT_EQ(list.NodeCaption(2), "TFixtureControl* NULL");

    TFailingReads broken;
    const TCClassesPropInfoList failing(&broken);
    // Of the failing properties only BadObject is class-typed, so row 0 below is that one.
    ASSERT_EQ(failing.Count, 1);
    // The declared type is known without reading the value, so it appears even when the read
    // fails.
    EXPECT_EQ(failing.NodeCaption(0), "TComponent* ????");
}
