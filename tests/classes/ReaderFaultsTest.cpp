// Malformed window descriptions: each raises EReadError naming the resource,
// the line and the property, and leaves the root as it was before reading:
// no components, no fields set, no fixture instance left alive.
#include "DescriptionParser.h"
#include "ReaderFixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Broken descriptions are fed to the reader from a table, and the whole message is compared,
// position included. For each row the fixture classes are registered, the row's text gets its
// header line and is read into a fresh root, and the root is then checked for anything left
// behind. A second table generates text of any wanted depth to test the nesting limit exactly at
// its edge and far beyond. Both tests compare the shared count of living fixture components with a
// value taken before the root was made.
struct TFault {
    // Also the source of the test's name, so two rows must still differ once their punctuation is
    // dropped.
    const char* Why;
    // Null stands for a description whose header itself is at fault; the test then supplies a
    // complete text of its own.
    const char* Text;  // the body, after the root's header line
    int Line;
    const char* Detail;  // what the message says after "Faulty.dfm(<line>): "
};

// Line 1 is always "object Root1: TFixtureRoot"; most faults come after some
// components are made, so that they have something to free.
const TFault Faults[] = {
    {"unknown property", "  Captoin = 'x'\nend\n", 2, "Property Captoin does not exist"},
    {"unknown property of a nested component",
     "  object Widget1: TFixtureWidget\n    Left = 1\n  end\n  object Child1: TFixtureWidget\n    Captoin = 'x'\n  end\nend\n",
     6, "Property Captoin does not exist"},
    {"unknown property behind a dot", "  object Widget1: TFixtureWidget\n    Font.Nmae = 'x'\n  end\nend\n", 3,
     "Property Font.Nmae does not exist"},
    {"path through a property that holds no object", "  object Widget1: TFixtureWidget\n    Left.X = 1\n  end\nend\n", 3,
     "Property Left.X: Left is not an object property"},
    {"string for an integer", "  object Widget1: TFixtureWidget\n    Left = 'abc'\n  end\nend\n", 3,
     "Property Left: Invalid property value: an integer expected, found a string"},
    {"integer out of the type's range", "  object Widget1: TFixtureWidget\n    Small = 256\n  end\nend\n", 3,
     "Property Small: Invalid property value: 256 is out of range"},
    {"decimal beyond 32 bits", "  object Widget1: TFixtureWidget\n    Left = 4294967295\n  end\nend\n", 3,
     "Property Left: Invalid property value: 4294967295 is out of range"},
    {"unknown enumeration value", "  object Widget1: TFixtureWidget\n    Align = alNowhere\n  end\nend\n", 3,
     "Property Align: Invalid property value: alNowhere is not a value of TFixtureAlign"},
    {"unknown set element", "  object Widget1: TFixtureWidget\n    Anchors = [faLeft, faNowhere]\n  end\nend\n", 3,
     "Property Anchors: Invalid property value: faNowhere is not an element of TFixtureAnchors"},
    {"unknown integer constant", "  object Widget1: TFixtureWidget\n    Color = clNoSuchColor\n  end\nend\n", 3,
     "Property Color: Invalid property value: clNoSuchColor is not a value of TFixtureColor"},
    {"two characters for a character", "  object Widget1: TFixtureWidget\n    Letter = 'ab'\n  end\nend\n", 3,
     "Property Letter: Invalid property value: not a single character"},
    {"property of a kind descriptions cannot give", "  object Widget1: TFixtureWidget\n    Spot = 1\n  end\nend\n", 3,
     "Property Spot: Properties of type record cannot be read from a description"},
    {"unknown class", "  object Widget1: TFixtureWidget\n  end\n  object Thing1: TNoSuchClass\n  end\nend\n", 4,
     "Object Thing1: Class TNoSuchClass not found"},
    {"class that is no component", "  object Font1: TFixtureFont\n  end\nend\n", 2,
     "Object Font1: Class TFixtureFont is not a component class"},
    {"duplicate name", "  object Widget1: TFixtureWidget\n  end\n  object widget1: TFixtureWidget\n  end\nend\n", 4,
     "Object widget1: A component named widget1 already exists"},
    {"unresolved reference",
     "  object Widget1: TFixtureWidget\n    PopupMenu = Menu9\n  end\n  object Menu1: TFixtureMenu\n  end\nend\n", 3,
     "Property PopupMenu: Component Menu9 not found"},
    {"unresolved dotted reference", "  object Widget1: TFixtureWidget\n    Buddy = Root1.Nobody\n  end\nend\n", 3,
     "Property Buddy: Component Root1.Nobody not found"},
    {"reference to a component of the wrong class",
     "  object Widget1: TFixtureWidget\n    PopupMenu = Child1\n    object Child1: TFixtureWidget\n    end\n  end\nend\n", 3,
     "Property PopupMenu: Child1 is a TFixtureWidget, not a TFixtureMenu"},
    {"unknown method", "  object Widget1: TFixtureWidget\n    OnClick = NoSuchHandler\n  end\nend\n", 3,
     "Property OnClick: Method NoSuchHandler not found in TFixtureRoot"},
    {"method with other parameters", "  object Widget1: TFixtureWidget\n    OnClick = MouseMoved\n  end\nend\n", 3,
     "Property OnClick: Method MouseMoved does not have the parameters of TNotifyEvent"},
    {"field of another class", "  object Widget1: TFixtureWidget\n  end\n  object Menu1: TFixtureWidget\n  end\nend\n", 4,
     "Object Menu1: the field Menu1 of TFixtureRoot holds a TFixtureMenu, not a TFixtureWidget"},
    {"fault in Loaded, after the fields are set",
     "  object Widget1: TFixtureWidget\n  end\n  object Child1: TFixtureWidget\n    FailInLoaded = True\n  end\nend\n", 4,
     "Object Child1: Loaded failed on purpose"},
    {"item property of a collection",
     "  object Widget1: TFixtureWidget\n    Columns = <\n      item\n        Width = 1\n      end\n      item\n        Captoin = 'x'\n      end>\n  end\nend\n",
     8, "Property Columns[1].Captoin does not exist"},
    {"collection for a property without one", "  object Widget1: TFixtureWidget\n    Font = <>\n  end\nend\n", 3,
     "Property Font: Invalid property value: the property holds no collection"},
    {"single string for a list", "  object Widget1: TFixtureWidget\n    Lines.Strings = 'a'\n  end\nend\n", 3,
     "Property Lines.Strings: Invalid property value: a list expected, found a string"},
    {"number inside a list of strings", "  object Widget1: TFixtureWidget\n    Lines.Strings = (\n      'a'\n      12)\n  end\nend\n", 3,
     "Property Lines.Strings: Invalid property value: a string expected, found an integer"},
    {"binary data for a string", "  object Widget1: TFixtureWidget\n    Caption = {00}\n  end\nend\n", 3,
     "Property Caption: Invalid property value: a string expected, found binary data"},
    {"string for binary data", "  object Widget1: TFixtureWidget\n    Items.Data = 'x'\n  end\nend\n", 3,
     "Property Items.Data: Invalid property value: binary data expected, found a string"},
    {"missing '='", "  object Widget1: TFixtureWidget\n    Left 8\n  end\nend\n", 3,
     "Property Left: Syntax error: '=' expected, found a number"},
    {"unterminated string", "  object Widget1: TFixtureWidget\n    Caption = 'abc\n  end\nend\n", 3,
     "Property Caption: Syntax error: unterminated string"},
    {"'+' without a string after it", "  object Widget1: TFixtureWidget\n    Caption = 'a' +\n    Left = 3\n  end\nend\n", 4,
     "Property Caption: Syntax error: string expected after '+', found 'Left'"},
    {"missing comma in a set", "  object Widget1: TFixtureWidget\n    Anchors = [faLeft faTop]\n  end\nend\n", 3,
     "Property Anchors: Syntax error: ',' expected, found 'faTop'"},
    {"odd number of hexadecimal digits", "  object Widget1: TFixtureWidget\n    Items.Data = {0A0\n    }\n  end\nend\n", 3,
     "Property Items.Data: Syntax error: odd number of digits in binary data"},
    {"invalid character", "  object Widget1: TFixtureWidget\n    Left = 8;\n  end\nend\n", 3,
     "Syntax error: invalid character ';'"},
    {"missing end", "  object Widget1: TFixtureWidget\n    Left = 8\n  end\n", 5,
     "Syntax error: property, object or 'end' expected, found end of text"},
    {"text after the root's end", "end\nobject Root2: TFixtureRoot\nend\n", 3,
     "Syntax error: end of description expected, found 'object'"},
    {"inherited object", "  inherited Widget1: TFixtureWidget\n  end\nend\n", 2,
     "'inherited' objects are not supported; write 'object'"},
    {"root of another class", nullptr, 1, "Object Root1: the root is a TFixtureRoot, which is not a TFixtureMenu"},
};

// GoogleTest finds this through the argument's namespace and uses it to show a row in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const TFault& f, std::ostream* os) { *os << f.Why; }

class ReaderFaults : public ::testing::TestWithParam<TFault> {
protected:
    // Runs before each row, so the registration is repeated many times within one run.
    void SetUp() override { RegisterReaderFixtures(); }
};

TEST_P(ReaderFaults, RaiseEReadErrorAtTheLineAndFreeWhatWasMade)
{
    const TFault& f = GetParam();
    // Taken before the root exists, since the root is itself counted.
    const int liveBefore = TFixtureComponent::Live;
    {
        TFixtureRoot root(nullptr);
        // The left operand is made an AnsiString first, because two plain character pointers
        // cannot be added.
        const AnsiString text = f.Text ? AnsiString("object Root1: TFixtureRoot\n") + f.Text
                                       : AnsiString("object Root1: TFixtureMenu\nend\n");
        try {
            ReadWindowDescription(&root, text, "Faulty.dfm");
            // Reached only if the reader raised nothing. The failure is not fatal, so the checks
            // on the root below still run.
            ADD_FAILURE() << "no EReadError";
        } catch (const EReadError& e) {
            // The full text is compared, so a wrong line fails as surely as a wrong reason. The
            // first row expects "Faulty.dfm(2): Property Captoin does not exist".
            EXPECT_EQ(e.Message(), Format("Faulty.dfm(%d): %s", f.Line, f.Detail));
        }
        EXPECT_EQ(root.ComponentCount(), 0);
        // The fields matter most for the fault raised in Loaded, which comes after they were set:
        // they must be cleared again, or they would point to freed components.
        EXPECT_EQ(root.Widget1, nullptr);
        EXPECT_EQ(root.Child1, nullptr);
        EXPECT_EQ(root.Menu1, nullptr);
        // The loading state must end on the failing path too, or the root would go on counting as
        // half read.
        EXPECT_FALSE(root.ComponentState().Contains(csLoading));
        // The one extra instance is the root, still in scope; a higher count means that a
        // component made before the fault was leaked.
        EXPECT_EQ(TFixtureComponent::Live, liveBefore + 1);
    }
    EXPECT_EQ(TFixtureComponent::Live, liveBefore);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the description is
// rewritten. "integer out of the type's range" becomes "integer_out_of_the_type_s_range".
INSTANTIATE_TEST_SUITE_P(Table, ReaderFaults, ::testing::ValuesIn(Faults), [](const auto& info) {
    AnsiString name;
    // Remembers that other characters were skipped. The underscore is written only when a letter
    // or digit follows, so a run of them gives one underscore and none appears at either end:
    // "missing '='" becomes "missing".
    bool gap = false;
    for (const char* p = info.param.Why; *p; ++p) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            if (gap && !name.empty()) name += '_';
            name += *p;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
});

// Objects, lists and collection items nest at most 200 levels deep, the root
// counting as one. Deeper text is refused where the level too many opens,
// however deep it goes, instead of overflowing the stack of the recursive
// parser, reader and destructors.
struct TNesting {
    // Used unchanged as the test's name, so it must be a single word.
    const char* What;                // what nests
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    AnsiString (*Make)(int levels);  // a description whose deepest part nests that many levels
    // The complete message with file and line, unlike the Detail of a fault, which lacks that
    // prefix.
    const char* Message;             // the fault when that is one level too many
};

// A count of zero or less gives an empty string.
AnsiString Repeat(std::string_view piece, int count)
{
    AnsiString out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

const TNesting Nestings[] = {
    {"Objects",
     [](int levels) {
         return "object Root1: TFixtureRoot\n" + Repeat("object TFixtureWidget\n", levels - 1) + Repeat("end\n", levels);
     },
     "Deep.dfm(201): Syntax error: nested more than 200 levels deep"},
    {"Lists",
     [](int levels) {
         return "object Root1: TFixtureRoot\n  object Widget1: TFixtureWidget\n    Lines.Strings = \n" +
                Repeat("(", levels - 2) + Repeat(")", levels - 2) + "\n  end\nend\n";
     },
     "Deep.dfm(4): Property Lines.Strings: Syntax error: nested more than 200 levels deep"},
    {"CollectionItems",
     [](int levels) {
         // A collection and its item together count as one level, so again levels - 2 pieces are
         // needed. Each item sits in the Caption of the one around it, which is why the message
         // names Caption and not Columns.
         return "object Root1: TFixtureRoot\n  object Widget1: TFixtureWidget\n    Columns = \n" +
                Repeat("<item Caption = ", levels - 2) + "''" + Repeat(" end>", levels - 2) + "\n  end\nend\n";
     },
     "Deep.dfm(4): Property Caption: Syntax error: nested more than 200 levels deep"},
};

void PrintTo(const TNesting& n, std::ostream* os) { *os << n.What; }

class ReaderNesting : public ::testing::TestWithParam<TNesting> {
protected:
    void SetUp() override { RegisterReaderFixtures(); }
};

TEST_P(ReaderNesting, ParsesTheDeepestAllowedAndRefusesDeeperUpToAnyDepth)
{
    const TNesting& n = GetParam();
    const int liveBefore = TFixtureComponent::Live;
    // Only parsed, not read into a root: at 200 levels the syntax must pass, whether or not the
    // properties could hold such values.
    EXPECT_NO_THROW(ParseDescription(n.Make(200), "Deep.dfm"));
    // 201 is the first depth refused. 100000 must give the very same message, which shows that
    // parsing stops where level 201 opens and does not first go all the way down.
    for (const int levels : {201, 100000}) {
        // Adds the depth to any failure below, as both rounds run the same checks.
        SCOPED_TRACE(levels);
        TFixtureRoot root(nullptr);
        try {
            ReadWindowDescription(&root, n.Make(levels), "Deep.dfm");
            ADD_FAILURE() << "no EReadError";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), n.Message);
        }
        // The refusal must leave no components in the root, although the objects around the fault
        // were well formed.
        EXPECT_EQ(root.ComponentCount(), 0);
    }
    // Checked after the loop, when each round's root is gone, so the count must be back exactly
    // where it was.
    EXPECT_EQ(TFixtureComponent::Live, liveBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderNesting, ::testing::ValuesIn(Nestings),
                         [](const auto& info) { return std::string(info.param.What); });

} // namespace
