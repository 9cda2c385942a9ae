// Objects that do not behave: published readers that throw an Exception, a
// std::exception or a value of another type, and texts that are invalid
// UTF-8, hold NUL bytes or run to a megabyte. The browser stays up, tells a
// failure once per action, closes its update brackets, shows what it can
// and goes on working.
#include "BrowserTestKit.h"

#include "ClassBuilder.h"
#include "ClassInharitanceForm.h"
#include "DisplayText.h"
#include "FailureText.h"
#include "SysUtils.h"
#include "ViewTextForm.h"

#include <stdexcept>
#include <string_view>

namespace {

using namespace browser_test;
using namespace std::string_view_literals;

// What a hostile reader throws.
enum class TThrow { Nothing, PlatformException, StdException, Integer };

void ThrowAs(TThrow kind)
{
    switch (kind) {
    case TThrow::Nothing: return;
    case TThrow::PlatformException: throw EPropertyError("The reader gave up");
    case TThrow::StdException: throw std::out_of_range("map::at");
    case TThrow::Integer: throw 42;
    }
}

// The message a failure of kind is told with.
AnsiString MessageOf(TThrow kind)
{
    return kind == TThrow::PlatformException ? AnsiString("The reader gave up") : AnsiString(UnexpectedFailureText);
}

// A component whose Brittle (a string) and Held (an object) readers throw
// what they are told to, beside well-behaved Other (an object) and Note.
class THostile : public TComponent {
    DECLARE_CLASS(THostile, TComponent)
public:
    using TComponent::TComponent;
    TThrow BrittleThrows = TThrow::Nothing;
    TThrow HeldThrows = TThrow::Nothing;
    TObject* FHeld = nullptr;
    TObject* FOther = nullptr;
    AnsiString FNote = "fine";
    AnsiString FText;

    AnsiString GetBrittle() const
    {
        ThrowAs(BrittleThrows);
        return "brittle";
    }
    TObject* GetHeld() const
    {
        ThrowAs(HeldThrows);
        return FHeld;
    }
};

IMPLEMENT_CLASS(THostile, HostilePropertiesTest)
{
    p.Property("Brittle", &THostile::GetBrittle);
    p.Property("Held", &THostile::GetHeld);
    p.Property("Note", &THostile::FNote);
    p.Property("Other", &THostile::FOther);
    p.Property("Text", &THostile::FText);
}

// An object whose property names are themselves hostile.
class TOddlyNamed : public TObject {
    DECLARE_CLASS(TOddlyNamed, TObject)
public:
    TObject* FBad = nullptr;
    TObject* FNul = nullptr;
};

IMPLEMENT_CLASS(TOddlyNamed, HostilePropertiesTest)
{
    p.Property("Bad\xFFName"sv, &TOddlyNamed::FBad);
    p.Property("Nul\0Name"sv, &TOddlyNamed::FNul);
}

const std::vector<TThrow> EveryThrow = {TThrow::PlatformException, TThrow::StdException, TThrow::Integer};

const char* NameOf(TThrow kind)
{
    switch (kind) {
    case TThrow::Nothing: return "nothing";
    case TThrow::PlatformException: return "an Exception";
    case TThrow::StdException: return "a std::exception";
    case TThrow::Integer: return "an int";
    }
    return "?";
}

// Root owns Alpha; Root.Other = Alpha.
class Hostile : public TBrowserTest {
protected:
    std::unique_ptr<THostile> Root = Make("Root", nullptr);
    THostile* Alpha = Make("Alpha", Root.get()).release();
    // Objects held by properties of hostile names.
    TOddlyNamed Odd;
    TOddlyNamed Inner;

    static std::unique_ptr<THostile> Make(const char* name, TComponent* owner)
    {
        auto c = std::make_unique<THostile>(owner);
        c->SetName(name);
        return c;
    }

    void SetUp() override { Root->FOther = Alpha; }

    // The brackets of both views are closed and Qt sees what the platform holds.
    void ExpectViewsSettled() const
    {
        EXPECT_FALSE(Nodes().Updating());
        EXPECT_FALSE(View->ListView1->Items()->Updating());
        EXPECT_EQ(ListWidget().model()->rowCount(), View->ListView1->Items()->Count());
        EXPECT_EQ(TreeWidget().model()->rowCount(), Nodes().GetFirstNode() ? 1 : 0);
        if (TTreeNode* root = Nodes().GetFirstNode()) {
            EXPECT_EQ(TreeWidget().model()->rowCount(TreeWidget().model()->index(0, 0)), root->GetCount());
        }
    }

    // The text the list shows in a cell, as its model gives it to Qt.
    QString Shown(const TListItem* row, int column) const
    {
        return ListWidget().model()->index(row->Index(), column).data(Qt::DisplayRole).toString();
    }
    QString Shown(const TTreeNode* node) const
    {
        const QAbstractItemModel& model = *TreeWidget().model();
        QModelIndex index;
        std::vector<int> rows;
        for (const TTreeNode* n = node; n; n = n->GetParent()) rows.insert(rows.begin(), n->Index());
        for (int r : rows) index = model.index(r, 0, index);
        return index.data(Qt::DisplayRole).toString();
    }
    std::string Value(const std::string& row) const
    {
        const TListItem* item = Row(row);
        return item ? item->SubItems()->Get(0) : std::string("(no row)");
    }
};

TEST_F(Hostile, ATreeBuildThatFailsIsToldOnceAndTheTreeStaysUsable)
{
    for (TThrow kind : EveryThrow) {
        SCOPED_TRACE(NameOf(kind));
        Prompts.Requests.clear();
        Root->HeldThrows = kind;
        View = std::make_unique<TPropsView>(nullptr);  // a window of its own for each showing
        Open(Root.get());

        ASSERT_EQ(Prompts.Requests.size(), 1u);
        EXPECT_EQ(Prompts.Requests[0].Kind, TPromptKind::Message);
        EXPECT_EQ(Prompts.Requests[0].Text, MessageOf(kind));
        // Root's "Objects" group was being filled when Held failed: it stays,
        // and the ownership groups were never reached.
        EXPECT_EQ(Outline(Nodes()), (std::vector<std::string>{"THostile* Root", ".Objects"}));
        EXPECT_TRUE(View->RootNode->Expanded());
        ExpectViewsSettled();

        // The next actions work: the root's properties, then a whole rebuild.
        Root->HeldThrows = TThrow::Nothing;
        Click(View->RootNode);
        EXPECT_EQ(Value("Note"), "fine");
        View->TreeView1->SetFocus();
        Choose(View->Refresh1);
        View->RootNode->Expand(true);
        EXPECT_NE(Path({"Components", "THostile* Alpha"}), nullptr);
        EXPECT_NE(Path({"Objects", "TObject* Alpha"}), nullptr);
        EXPECT_EQ(Prompts.Requests.size(), 1u);
        ExpectViewsSettled();
    }
}

TEST_F(Hostile, AFillWithFailingReadsListsEveryRowAndTellsAtMostOneFailure)
{
    struct TCase {
        const char* Name;
        TThrow Brittle;
        TThrow Held;
        // The one message of the fill; none for "".
        AnsiString Message;
    };
    const std::vector<TCase> cases = {
        // The platform's Exception is the library's word for "cannot be
        // read": the cell says "????" and nothing more is told.
        {"an Exception", TThrow::PlatformException, TThrow::Nothing, ""},
        {"a std::exception", TThrow::StdException, TThrow::Nothing, UnexpectedFailureText},
        {"an int", TThrow::Integer, TThrow::Nothing, UnexpectedFailureText},
        {"an object's read throws an int", TThrow::Nothing, TThrow::Integer, UnexpectedFailureText},
        {"an object's read throws an Exception", TThrow::Nothing, TThrow::PlatformException, ""},
        {"two rows fail, one message", TThrow::StdException, TThrow::Integer, UnexpectedFailureText},
        {"an Exception and an int", TThrow::PlatformException, TThrow::Integer, UnexpectedFailureText},
    };
    Open(Root.get());
    ASSERT_TRUE(Prompts.Requests.empty());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Prompts.Requests.clear();
        Click(Path({"Components", "THostile* Alpha"}));
        Root->BrittleThrows = c.Brittle;
        Root->HeldThrows = c.Held;
        Click(View->RootNode);

        std::vector<std::string> told;
        for (const TPromptRequest& r : Prompts.Requests) told.push_back(r.Text);
        EXPECT_EQ(told, c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message});
        EXPECT_EQ(RowNames(),
                  (std::vector<std::string>{"Brittle", "Held", "Name", "Note", "Other", "Text"}));
        EXPECT_EQ(Value("Brittle"), c.Brittle == TThrow::Nothing ? "brittle" : "????");
        EXPECT_EQ(Value("Held"), c.Held == TThrow::Nothing ? "NULL" : "????");
        // The failing row keeps its type and kind names, the rows after it their values and links.
        ASSERT_NE(Row("Held"), nullptr);
        EXPECT_EQ(Row("Held")->SubItems()->Count(), 3);
        EXPECT_EQ(Row("Held")->SubItems()->Get(1), "TObject");
        EXPECT_EQ(Row("Held")->SubItems()->Get(2), "Class");
        EXPECT_EQ(Row("Held")->Data(), nullptr);
        EXPECT_EQ(Value("Note"), "fine");
        EXPECT_EQ(Value("Other"), "Alpha");
        EXPECT_EQ(Row("Other")->Data(), Path({"Components", "THostile* Alpha"}));
        EXPECT_EQ(Shown(Row("Brittle"), 1), QString::fromStdString(Value("Brittle")));
        ExpectViewsSettled();

        // Refresh of the list is a fill of its own: told once more, no more.
        const std::size_t before = Prompts.Requests.size();
        Click(Row("Note"));
        Choose(View->Refresh2);
        EXPECT_EQ(Prompts.Requests.size(), 2 * before);
        EXPECT_EQ(RowNames().size(), 6u);
        ExpectViewsSettled();

        // Goto Object from the good link reaches Alpha, whose fill is quiet.
        Click(Row("Other"));
        Idle();
        ASSERT_TRUE(View->GotoSourceAction->Enabled());
        Choose(View->GotoObject2);
        EXPECT_EQ(View->TreeView1->Selected(), Path({"Components", "THostile* Alpha"}));
        EXPECT_EQ(Value("Note"), "fine");
        EXPECT_EQ(Prompts.Requests.size(), 2 * before);
        ExpectViewsSettled();
        Root->BrittleThrows = TThrow::Nothing;
        Root->HeldThrows = TThrow::Nothing;
    }
}

TEST_F(Hostile, TheInspectionWindowsOpenOnARowThatCannotBeRead)
{
    Open(Root.get());
    for (TThrow kind : EveryThrow) {
        SCOPED_TRACE(NameOf(kind));
        Root->BrittleThrows = kind;
        Root->HeldThrows = kind;
        Click(Path({"Components", "THostile* Alpha"}));
        Click(View->RootNode);
        Prompts.Requests.clear();

        // Class hierarchy of the class-typed row whose read fails.
        std::string hierarchyCaption;
        {
            TModalAnswer answer([&](TCustomForm& form) {
                if (dynamic_cast<TForm1*>(&form)) hierarchyCaption = form.GetText();
                form.Close();
            });
            Click(Row("Held"));
            Choose(View->Classhierarchy2);
            EXPECT_EQ(answer.Count(), 1);
        }
        EXPECT_EQ(hierarchyCaption, "\"TObject\" class hierarchy");

        // View PropInfo of the string row whose read fails: the report is whole.
        std::vector<std::string> lines;
        {
            TModalAnswer answer([&](TCustomForm& form) {
                if (auto* window = dynamic_cast<TForm2*>(&form))
                    for (int i = 0; i < window->Memo1->Lines()->Count(); ++i)
                        lines.push_back(window->Memo1->Lines()->Strings(i));
                form.Close();
            });
            Click(Row("Brittle"));
            Choose(View->ViewPropInfo2);
            EXPECT_EQ(answer.Count(), 1);
        }
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[1], "\tName = \t\tBrittle");
        EXPECT_TRUE(Prompts.Requests.empty()) << "the windows read no value";
        ExpectViewsSettled();
    }
}

// One case of a hostile string value: the bytes, what the Value cell shows.
struct TTextCase {
    const char* Name;
    AnsiString Text;
    QString Shown;
};

std::vector<TTextCase> HostileTexts()
{
    const AnsiString megabyte(1 << 20, 'm');
    const QString cut = QString(MaxDisplayLength, u'm') + QChar(DisplayEllipsis);
    return {
        {"plain", "plain", "plain"},
        {"invalid bytes in the middle", "ab\xFF\xFE" "cd", QString::fromUtf16(u"ab\uFFFD\uFFFDcd")},
        {"a sequence broken off at the end", "caf\xC3", QString::fromUtf16(u"caf\uFFFD")},
        {"an overlong form", "x\xC0\xAFy", QString::fromUtf16(u"x\uFFFD\uFFFDy")},
        {"valid UTF-8 kept", "\xCE\xA9 \xF0\x9F\x98\x80", QString::fromUtf16(u"\u03A9 \U0001F600")},
        {"NUL bytes", AnsiString("a\0b\0", 4), QString::fromUtf16(u"a\u2400b\u2400")},
        {"a megabyte", megabyte, cut},
        {"a megabyte of invalid bytes", AnsiString(1 << 20, '\xFF'),
         QString(MaxDisplayLength, QChar(0xFFFD)) + QChar(DisplayEllipsis)},
    };
}

TEST_F(Hostile, StringValuesShowBoundedWithReplacementCharactersAndTheRowKeepsThemWhole)
{
    Open(Root.get());
    for (const TTextCase& c : HostileTexts()) {
        SCOPED_TRACE(c.Name);
        Root->FText = c.Text;
        Click(Path({"Components", "THostile* Alpha"}));
        Click(View->RootNode);
        const TListItem* row = Row("Text");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Value("Text"), c.Text) << "the row holds the value whole, byte for byte";
        ASSERT_EQ(row->SubItems()->Count(), 3);
        EXPECT_EQ(row->SubItems()->Get(1), "AnsiString");
        EXPECT_EQ(Shown(row, 1), c.Shown);
        EXPECT_EQ(Shown(row, 2), "AnsiString");
        EXPECT_LE(Shown(row, 1).size(), MaxDisplayLength + 1);
        // The list paints the row (and sizes its columns) with the cut text.
        EXPECT_FALSE(ShotOfList().Image.isNull());
        EXPECT_TRUE(Prompts.Requests.empty());
        ExpectViewsSettled();
    }
}

TEST_F(Hostile, TreeTextsShowBoundedAndLookupsUseTheWholeText)
{
    // A component's name may be a megabyte long: it is a valid identifier.
    const AnsiString longName = "L" + AnsiString(1 << 20, 'n');
    THostile* held = Make(longName.c_str(), Root.get()).release();
    Odd.FBad = &Inner;
    Odd.FNul = &Inner;
    Alpha->FHeld = &Odd;
    Root->FOther = held;
    Open(Root.get());

    struct TCase {
        const char* Name;
        std::vector<std::string> Path;
        QString Shown;
    };
    const QString cutName = QString("THostile* L") + QString(MaxDisplayLength - 11, u'n') + QChar(DisplayEllipsis);
    const std::vector<TCase> cases = {
        {"an owned component of a long name", {"Components", "THostile* " + longName}, cutName},
        {"a held component of a long name", {"Objects", "TObject* " + longName},
         QString("TObject* L") + QString(MaxDisplayLength - 10, u'n') + QChar(DisplayEllipsis)},
        {"a property name of invalid UTF-8",
         {"Components", "THostile* Alpha", "Objects", "TObject* Held", "Objects", "TObject* Bad\xFFName"},
         QString::fromUtf16(u"TObject* Bad\uFFFDName")},
        {"a property name holding NUL",
         {"Components", "THostile* Alpha", "Objects", "TObject* Held", "Objects", std::string("TObject* Nul\0Name", 17)},
         QString::fromUtf16(u"TObject* Nul\u2400Name")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTreeNode* node = Path(c.Path);
        ASSERT_NE(node, nullptr) << "the node keeps its whole text";
        EXPECT_EQ(Shown(node), c.Shown);
        EXPECT_LE(Shown(node).size(), MaxDisplayLength + 1);
    }
    EXPECT_FALSE(ShotOfTree().Image.isNull());

    // The long-named component's own node is found for the link of Other.
    Click(View->RootNode);
    EXPECT_EQ(Row("Other")->Data(), Path({"Components", "THostile* " + longName}));
    EXPECT_EQ(Shown(Row("Other"), 1), QString("L") + QString(MaxDisplayLength - 1, u'n') + QChar(DisplayEllipsis));

    // The odd object's rows: the names are whole, so lookups by them work.
    Click(Path({"Components", "THostile* Alpha", "Objects", "TObject* Held"}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bad\xFFName", std::string("Nul\0Name", 8)}));
    std::vector<std::string> lines;
    std::string caption;
    {
        TModalAnswer answer([&](TCustomForm& form) {
            if (auto* window = dynamic_cast<TForm2*>(&form)) {
                caption = window->GetText();
                for (int i = 0; i < window->Memo1->Lines()->Count(); ++i)
                    lines.push_back(window->Memo1->Lines()->Strings(i));
            }
            form.Close();
        });
        Click(Row(std::string("Nul\0Name", 8)));
        Choose(View->ViewPropInfo2);
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(caption, std::string("TOddlyNamed::Nul\0Name", 21));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], std::string("\tName = \t\tNul\0Name", 18)) << "the report keeps the NUL";
    EXPECT_TRUE(Prompts.Requests.empty());
    ExpectViewsSettled();
}

}  // namespace
