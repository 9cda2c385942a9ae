// The property pane: what a tree selection lists, the type filters, the
// presets, Select All and Clear All, the rows' links, colours and pictures,
// Refresh, and reads that fail.
#include "BrowserTestKit.h"

#include "EveryKind.h"

#include "ClassBuilder.h"
#include "SysUtils.h"

#include <array>
#include <map>

namespace {

using namespace browser_test;

// Every property of TKindsComponent, by name, with its kind ordinal.
const std::map<std::string, int> KindOf = {
    {"Name", 10},     {"Tag", 1},       {"PUnknown", 0},   {"PInteger", 1},  {"PChar", 2},
    {"PEnum", 3},     {"PFloat", 4},    {"PShort", 5},     {"PSet", 6},      {"PObject", 7},
    {"PEvent", 8},    {"PWChar", 9},    {"PLString", 10},  {"PWString", 11}, {"PVariant", 12},
    {"PArray", 13},   {"PRecord", 14},  {"PInterface", 15}, {"PInt64", 16},  {"PDynArray", 17},
};

TKindsComponent* NewKinds(TComponent* owner, const char* name)
{
    auto* c = new TKindsComponent(owner);
    c->SetName(name);
    return c;
}

class PaneKinds : public TBrowserTest {
protected:
    std::unique_ptr<TKindsComponent> Root{NewKinds(nullptr, "Root")};
    TKindsComponent* Child = NewKinds(Root.get(), "Child");

    void SetUp() override { Open(Root.get()); }

    // The kind ordinals the pane lists, by the rows' pictures.
    std::set<int> ListedKinds() const
    {
        std::set<int> kinds;
        for (int i = 0; i < View->ListView1->Items()->Count(); ++i)
            kinds.insert(View->ListView1->Items()->Item(i)->ImageIndex());
        return kinds;
    }
    // The thirteen type filters, in the order of their table.
    std::vector<TAction*> Filters() const
    {
        return {View->UnknownAction, View->IntegerAction, View->CharAction,     View->EnumAction, View->FloatAction,
                View->StringAction,  View->SetAction,     View->ClassAction,    View->MethodAction, View->VariantAction,
                View->ArrayAction,   View->InterfacesAction, View->RecordAction};
    }
    std::vector<bool> FilterStates() const
    {
        std::vector<bool> states;
        for (const TAction* a : Filters()) states.push_back(a->Checked());
        return states;
    }
    // The preset items under "Preset Filters..." that carry a mark.
    std::vector<TMenuItem*> MarkedPresets() const
    {
        std::vector<TMenuItem*> marked;
        for (int i = 0; i < View->PresetFilter1->GetCount(); ++i)
            if (View->PresetFilter1->GetItem(i)->Checked()) marked.push_back(View->PresetFilter1->GetItem(i));
        return marked;
    }
};

TEST_F(PaneKinds, SelectAllListsEveryPublishedPropertyEachWithThePictureOfItsKind)
{
    Click(Nodes().GetFirstNode());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Name", "PEvent", "PLString", "PObject", "PShort", "PVariant",
                                                     "PWString"}))
        << "at start: strings, classes, methods and variants";
    EXPECT_TRUE(MarkedPresets().empty()) << "no preset is marked at start";

    Choose(View->SelectAll1);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Name", "PArray", "PChar", "PDynArray", "PEnum", "PEvent", "PFloat",
                                                     "PInt64", "PInteger", "PInterface", "PLString", "PObject",
                                                     "PRecord", "PSet", "PShort", "PUnknown", "PVariant", "PWChar",
                                                     "PWString", "Tag"}));
    for (int i = 0; i < View->ListView1->Items()->Count(); ++i) {
        const TListItem* row = View->ListView1->Items()->Item(i);
        SCOPED_TRACE(row->Caption());
        // The picture is the kind ordinal, also for 9, 10, 11, 16 and 17,
        // which have no filter picture of their own.
        EXPECT_EQ(row->ImageIndex(), KindOf.at(row->Caption()));
        ASSERT_EQ(row->SubItems()->Count(), 3);
        EXPECT_EQ(row->SubItems()->Strings(2), TCPropInfoList::KindName(KindOf.at(row->Caption())));
    }
    EXPECT_EQ(FilterStates(), std::vector<bool>(13, true));
    EXPECT_EQ(MarkedPresets(), std::vector<TMenuItem*>{View->CommonProperties1});
    EXPECT_FALSE(View->AllPropertiesAction->Checked()) << "the item is marked, not its command";
    Save("PaneAllKinds.png");
}

TEST_F(PaneKinds, EachPresetSetsTheFiltersOfItsTableAndTakesTheRadioMark)
{
    struct TCase {
        TMenuItem* Item;
        TAction* Preset;
        std::set<int> Kinds;
    };
    const TCase cases[] = {
        {View->SimpleProperties1, View->SimpleAction, {1, 2, 4, 5, 9, 10, 11, 16}},
        {View->ComplexProperies1, View->ComlexAction, {3, 6, 13, 17}},
        {View->ClassesProperties1, View->AllCalssesAction, {7, 8}},
        {View->CommonProperties1, View->AllPropertiesAction, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16}},
    };
    Click(Nodes().GetFirstNode());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item->Caption());
        Choose(View->SelectAll1);  // every filter on, so each preset has something to turn off
        Choose(c.Item);
        EXPECT_EQ(ListedKinds(), c.Kinds);
        EXPECT_TRUE(c.Preset->Checked());
        EXPECT_EQ(MarkedPresets(), std::vector<TMenuItem*>{c.Item});
        // The filters' own marks follow their commands.
        for (TAction* filter : Filters()) {
            bool itemChecked = false;
            for (int i = 0; i < View->Properties1->GetCount(); ++i)
                if (View->Properties1->GetItem(i)->GetAction() == filter)
                    itemChecked = View->Properties1->GetItem(i)->Checked();
            EXPECT_EQ(itemChecked, filter->Checked()) << filter->Caption();
        }
    }
    // A preset never clears another preset's command.
    for (const TCase& c : cases) EXPECT_TRUE(c.Preset->Checked());

    // Chosen again, the first preset takes its mark back.
    Choose(View->SimpleProperties1);
    EXPECT_EQ(MarkedPresets(), std::vector<TMenuItem*>{View->SimpleProperties1});
    EXPECT_EQ(ListedKinds(), cases[0].Kinds);
}

TEST_F(PaneKinds, ClearAllEmptiesThePaneAndEverySelectionUntilAToggleIsSwitchedOn)
{
    Click(Nodes().GetFirstNode());
    Choose(View->SimpleProperties1);
    ASSERT_FALSE(RowNames().empty());

    Choose(View->CearAll1);
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(ListWidget().model()->rowCount(), 0);
    EXPECT_EQ(FilterStates(), std::vector<bool>(13, false));
    EXPECT_EQ(MarkedPresets(), std::vector<TMenuItem*>{View->CommonProperties1});
    EXPECT_FALSE(View->AllPropertiesAction->Checked());
    EXPECT_TRUE(Prompts.Requests.empty()) << "an empty filter is no failure";

    for (TTreeNode* node : {Path({"Components"}), Path({"Components", "TKindsComponent* Child"}), Nodes().GetFirstNode()}) {
        Click(node);
        EXPECT_EQ(View->TreeView1->Selected(), node);
        EXPECT_TRUE(RowNames().empty()) << node->Text();
    }
    Press(Qt::Key_S, Qt::ControlModifier);  // Strings on
    EXPECT_TRUE(View->StringAction->Checked());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Name", "PLString", "PShort", "PWString"}));
}

TEST_F(PaneKinds, ATogglesWithoutATreeSelectionFlipsItsCommandAndMarksAndLeavesThePane)
{
    Click(Nodes().GetFirstNode());
    const std::vector<std::string> rows = RowNames();
    View->TreeView1->SetSelected(nullptr);
    ASSERT_EQ(View->TreeView1->Selected(), nullptr);
    ASSERT_EQ(RowNames(), rows);

    // By its shortcut and by its tool button.
    Press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(View->IntegerAction->Checked());
    EXPECT_TRUE(View->Integers1->Checked());
    EXPECT_TRUE(View->ToolButton1->Down());
    Click(View->ToolButton2);
    EXPECT_TRUE(View->FloatAction->Checked());
    EXPECT_TRUE(View->Floats1->Checked());
    EXPECT_TRUE(View->ToolButton2->Down());
    EXPECT_EQ(RowNames(), rows);

    Press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(View->IntegerAction->Checked());
    EXPECT_FALSE(View->Integers1->Checked());
    EXPECT_FALSE(View->ToolButton1->Down());
    EXPECT_EQ(RowNames(), rows);

    // The next selection reads the filters as they are now.
    Click(Path({"Components", "TKindsComponent* Child"}));
    EXPECT_NE(Row("PFloat"), nullptr);
    EXPECT_EQ(Row("PInteger"), nullptr);
}

// ---------------------------------------------------------------------------

// An object that is no component.
class TPaneLink : public TPersistent {
    DECLARE_CLASS(TPaneLink, TPersistent)
public:
    AnsiString FLabel = "link";
};
IMPLEMENT_CLASS(TPaneLink, PaneTest) { p.Property("Label", &TPaneLink::FLabel); }

// A component holding objects, with a multi-line text and a property whose
// read fails while Broken is set.
class TPaneHolder : public TComponent {
    DECLARE_CLASS(TPaneHolder, TComponent)
public:
    using TComponent::TComponent;
    TComponent* FHeld = nullptr;
    TComponent* FSpare = nullptr;
    TObject* FThing = nullptr;
    AnsiString FNote;
    bool Broken = false;
    TComponent* GetFragile() const
    {
        if (Broken) throw EConvertError("Fragile cannot be read");
        return FHeld;
    }
};

IMPLEMENT_CLASS(TPaneHolder, PaneTest)
{
    p.Property("Fragile", &TPaneHolder::GetFragile);
    p.Property("Held", &TPaneHolder::FHeld);
    p.Property("Note", &TPaneHolder::FNote);
    p.Property("Spare", &TPaneHolder::FSpare);
    p.Property("Thing", &TPaneHolder::FThing);
}

TPaneHolder* NewHolder(TComponent* owner, const char* name)
{
    auto* c = new TPaneHolder(owner);
    c->SetName(name);
    return c;
}

// Root owns A; Loose is owned by nothing.
//   Root.Held = A (also through Fragile), Root.Spare = Loose, Root.Thing = Link
class PaneHolder : public TBrowserTest {
protected:
    std::unique_ptr<TPaneHolder> Root{NewHolder(nullptr, "Root")};
    std::unique_ptr<TPaneHolder> Loose{NewHolder(nullptr, "Loose")};
    TPaneHolder* A = NewHolder(Root.get(), "A");
    TPaneLink Link;

    void SetUp() override
    {
        Root->FHeld = A;
        Root->FSpare = Loose.get();
        Root->FThing = &Link;
        Root->FNote = "first line\nsecond line";
        Open(Root.get());
    }
    TTreeNode* LinkOf(const char* row) const
    {
        const TListItem* r = Row(row);
        return r ? static_cast<TTreeNode*>(r->Data()) : nullptr;
    }
    std::string Value(const char* row) const
    {
        const TListItem* r = Row(row);
        return r && r->SubItems()->Count() > 0 ? std::string(r->SubItems()->Strings(0)) : "<no row>";
    }
};

TEST_F(PaneHolder, AGroupNodeListsThePropertiesOfTheObjectAboveIt)
{
    for (const char* group : {"Components", "Objects"}) {
        SCOPED_TRACE(group);
        Click(Path({group}));
        EXPECT_EQ(View->PropList->Instance, Root.get());
        EXPECT_EQ(RowNames(), (std::vector<std::string>{"Fragile", "Held", "Name", "Note", "Spare", "Thing"}));
        EXPECT_EQ(Value("Name"), "Root");
    }
    Click(Path({"Components", "TPaneHolder* A"}));
    EXPECT_EQ(Value("Name"), "A");
}

TEST_F(PaneHolder, ARowLinksToTheFirstNodeOfItsObjectThatIsNoReferenceAndOnlyLinkedRowsAreNavy)
{
    Click(Nodes().GetFirstNode());
    // A has its ownership node, found before Root's "Objects" group.
    EXPECT_EQ(LinkOf("Held"), Path({"Components", "TPaneHolder* A"}));
    EXPECT_EQ(LinkOf("Fragile"), Path({"Components", "TPaneHolder* A"}));
    // Loose is shown only by a reference node.
    ASSERT_NE(Path({"Objects", "TComponent* Loose"}), nullptr);
    EXPECT_EQ(LinkOf("Spare"), nullptr);
    EXPECT_EQ(LinkOf("Thing"), Path({"Objects", "TObject* Thing"}));
    for (const char* plain : {"Name", "Note"}) EXPECT_EQ(LinkOf(plain), nullptr);

    Click(Row("Spare"));
    View->ListView1->SetSelected(nullptr);  // no row selected: no selection colours
    const TShot shot = ShotOfList();
    Save("PaneLinks.png");
    for (const char* navy : {"Held", "Fragile", "Thing"}) EXPECT_GT(shot.Navy(Cell(Row(navy), 1)), 10) << navy;
    for (const char* plain : {"Spare", "Name", "Note"}) EXPECT_EQ(shot.Navy(Cell(Row(plain), 1)), 0) << plain;

    // A property that holds nothing: "NULL", no link, Goto Object disabled.
    Click(Path({"Components", "TPaneHolder* A"}));
    ASSERT_EQ(Value("Held"), "NULL");
    EXPECT_EQ(LinkOf("Held"), nullptr);
    Click(Row("Held"));
    Idle();
    EXPECT_FALSE(View->GotoSourceAction->Enabled());
    EXPECT_FALSE(View->GotoObject1->Enabled());
    View->ListView1->SetSelected(nullptr);
    EXPECT_EQ(ShotOfList().Navy(Cell(Row("Held"), 1)), 0);
}

TEST_F(PaneHolder, WithItsBranchHiddenARowHasNoLink)
{
    Choose(View->Objects1);  // "Objects" off: the link has no node to show it
    Click(Nodes().GetFirstNode());
    EXPECT_EQ(LinkOf("Thing"), nullptr);
    EXPECT_EQ(LinkOf("Held"), Path({"Components", "TPaneHolder* A"}));

    Choose(View->Components1);  // and A's ownership node hidden as well
    Click(Nodes().GetFirstNode());
    EXPECT_EQ(LinkOf("Held"), nullptr);
    EXPECT_EQ(Nodes().Count(), 1);
}

TEST_F(PaneHolder, AValueWithLineBreaksFillsFurtherSubItems)
{
    Click(Nodes().GetFirstNode());
    const TListItem* note = Row("Note");
    ASSERT_NE(note, nullptr);
    ASSERT_EQ(note->SubItems()->Count(), 4);
    EXPECT_EQ(note->SubItems()->Strings(0), "first line");
    EXPECT_EQ(note->SubItems()->Strings(1), "second line");
    EXPECT_EQ(note->SubItems()->Strings(2), "AnsiString");
    EXPECT_EQ(note->SubItems()->Strings(3), "LString");
    // Only the first three sub-items have columns.
    const QAbstractItemModel& model = *ListWidget().model();
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(note->Index(), 1).data().toString(), "first line");
    EXPECT_EQ(model.index(note->Index(), 3).data().toString(), "AnsiString");
}

TEST_F(PaneHolder, RefreshReloadsTheRowsInThePaneAndRebuildsTheTreeFromTheTree)
{
    Click(Path({"Components", "TPaneHolder* A"}));
    TTreeNode* const selected = View->TreeView1->Selected();
    const int nodes = Nodes().Count();
    A->FNote = "changed";
    NewHolder(A, "Late");  // the tree does not show it before it is rebuilt

    // The focus in the pane: the rows are read again, the tree stays.
    Click(Row("Name"));
    ASSERT_EQ(View->ActiveControl(), View->ListView1);
    Choose(View->Refresh2);
    EXPECT_EQ(Value("Note"), "changed");
    EXPECT_EQ(View->TreeView1->Selected(), selected);
    EXPECT_EQ(Nodes().Count(), nodes);
    EXPECT_TRUE(InTree(selected));
    EXPECT_EQ(View->ActiveControl(), View->ListView1);

    // The focus in the tree: the tree is built again and the pane emptied.
    Choose(View->Refresh3);
    ASSERT_EQ(View->ActiveControl(), View->TreeView1);
    EXPECT_GT(Nodes().Count(), nodes);
    View->RootNode->Expand(true);
    EXPECT_NE(Path({"Components", "TPaneHolder* A", "Components", "TPaneHolder* Late"}), nullptr);
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(View->TreeView1->Selected(), nullptr);
}

TEST_F(PaneHolder, AReadThatFailsGivesQuestionMarksAndTheFillCompletes)
{
    Root->Broken = true;
    Click(Nodes().GetFirstNode());
    ASSERT_NE(Row("Fragile"), nullptr);
    EXPECT_EQ(Value("Fragile"), "????");
    EXPECT_EQ(LinkOf("Fragile"), nullptr);
    EXPECT_EQ(Row("Fragile")->ImageIndex(), 7);
    // The rows after it are there, and the update bracket is closed: Qt sees them.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Fragile", "Held", "Name", "Note", "Spare", "Thing"}));
    EXPECT_EQ(LinkOf("Held"), Path({"Components", "TPaneHolder* A"}));
    EXPECT_FALSE(View->ListView1->Items()->Updating());
    EXPECT_EQ(ListWidget().model()->rowCount(), 6);
    EXPECT_TRUE(Prompts.Requests.empty());

    // A following fill works.
    Click(Path({"Components", "TPaneHolder* A"}));
    EXPECT_EQ(Value("Name"), "A");
    EXPECT_EQ(ListWidget().model()->rowCount(), View->ListView1->Items()->Count());
    EXPECT_EQ(ListWidget().model()->index(Row("Name")->Index(), 1).data().toString(), "A");
}

}  // namespace
