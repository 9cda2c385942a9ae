// The property pane: its rows, the type filters, the presets and Refresh.
#include "PropViewMain.h"

namespace {

// Each kind adds its own bit by OR, so order and repeats make no difference and an empty list
// gives 0.
constexpr TTypeKinds Kinds(std::initializer_list<TTypeKind> kinds)
{
    TTypeKinds set = 0;
    for (TTypeKind k : kinds) set |= KindBit(k);
    return set;
}

// The thirteen type filters and the kinds each lets into the pane.
struct TKindFilter {
    // A pointer to member names the action without a window, which lets the table be constexpr;
    // the methods apply it with this->*.
    TAction* TPropsView::*Filter;
    TTypeKinds Kinds;
};
// No kind stands in two rows, so clearing one filter hides its kinds whatever the others say.
constexpr TKindFilter KindFilters[] = {
    {&TPropsView::UnknownAction, Kinds({tkUnknown})},
    {&TPropsView::IntegerAction, Kinds({tkInteger, tkInt64})},
    {&TPropsView::CharAction, Kinds({tkChar, tkWChar})},
    {&TPropsView::EnumAction, Kinds({tkEnumeration})},
    {&TPropsView::FloatAction, Kinds({tkFloat})},
    {&TPropsView::StringAction, Kinds({tkString, tkLString, tkWString})},
    {&TPropsView::SetAction, Kinds({tkSet})},
    {&TPropsView::ClassAction, Kinds({tkClass})},
    {&TPropsView::MethodAction, Kinds({tkMethod})},
    {&TPropsView::VariantAction, Kinds({tkVariant})},
    {&TPropsView::ArrayAction, Kinds({tkArray, tkDynArray})},
    {&TPropsView::InterfacesAction, Kinds({tkInterface})},
    {&TPropsView::RecordAction, Kinds({tkRecord})},
};

} // namespace

// The union of the checked filters' kinds: with only IntegerAction and SetAction checked it holds
// tkInteger, tkInt64 and tkSet; with none checked it is 0.
TTypeKinds TPropsView::SelectedKinds() const
{
    TTypeKinds kinds = 0;
    for (const TKindFilter& f : KindFilters)
        if ((this->*f.Filter)->Checked()) kinds |= f.Kinds;
    return kinds;
}

void TPropsView::FillPropertyList(TObject* object)
{
    if (!object) return;
    // Waiting, the fill lists what is selected once the running work ends:
    // object may be gone by then.
    if (FWork.Busy())
        FWork.Ask(TBrowserWork::TKind::Fill, [this] { RefreshPane(); });
    else
        FWork.Ask(TBrowserWork::TKind::Fill, [this, object] { FillPane(object); });
}

// The filters are read when the fill runs, so a fill that had to wait goes by the marks as they
// stand then.
void TPropsView::FillPane(const TObject* object) { FPane->Fill(object, SelectedKinds()); }

void TPropsView::RefreshPropertyList() { FWork.Ask(TBrowserWork::TKind::Fill, [this] { RefreshPane(); }); }

// The selection is looked up here and not when the refresh was asked for, so no object pointer is
// held over a wait. Without an object to show, the rows stay as they are.
void TPropsView::RefreshPane()
{
    if (TObject* object = ObjectOrParentObject(TreeView1->Selected())) FillPane(object);
}

void TPropsView::TreeView1Change(TObject*, TTreeNode* Node)
{
    if (!Node || !Node->GetSelected()) return;
    FillPropertyList(ObjectOrParentObject(Node));
}

// The toggle acts on Sender, not on UnknownAction, so any TAction bound to this handler flips its
// own mark. The mark must change before the refresh, which reads it through SelectedKinds.
void TPropsView::UnknownActionExecute(TObject* Sender)
{
    auto* filter = dynamic_cast<TAction*>(Sender);
    if (!filter) return;
    filter->SetChecked(!filter->Checked());
    RefreshPropertyList();
}

// One shared kind is enough to switch a filter on, and the filter then lets in its whole row.
// SimpleAction passes tkInteger but not tkInt64; IntegerAction goes on all the same, and the fill
// lists both.
void TPropsView::ApplyPreset(TAction* preset, TTypeKinds kinds)
{
    preset->SetChecked(true);
    // A filter is on when the preset takes its kinds.
    for (const TKindFilter& f : KindFilters) (this->*f.Filter)->SetChecked((kinds & f.Kinds) != 0);
    // A preset chosen again takes the mark back from the one chosen since.
    for (int i = 0; i < PresetFilter1->GetCount(); ++i)
        if (PresetFilter1->GetItem(i)->GetAction() == preset) PresetFilter1->GetItem(i)->SetChecked(true);
    RefreshPropertyList();
}

void TPropsView::SimpleActionExecute(TObject*)
{
    ApplyPreset(SimpleAction, Kinds({tkInteger, tkChar, tkFloat, tkString}));
}

void TPropsView::ComlexActionExecute(TObject*)
{
    ApplyPreset(ComlexAction, Kinds({tkEnumeration, tkSet, tkArray}));
}

void TPropsView::AllCalssesActionExecute(TObject*) { ApplyPreset(AllCalssesAction, Kinds({tkClass, tkMethod})); }

// These eight kinds switch on eight filters; the Unknown, Variant, Array, Interfaces and Record
// filters go off.
void TPropsView::AllPropertiesActionExecute(TObject*)
{
    ApplyPreset(AllPropertiesAction,
                Kinds({tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod}));
}

void TPropsView::SetAllKindFilters(bool on)
{
    CommonProperties1->SetChecked(true);
    // The filters are reached through the direct items of Properties1, not through KindFilters; an
    // item without an action is passed over.
    for (int i = 0; i < Properties1->GetCount(); ++i)
        if (auto* filter = dynamic_cast<TCustomAction*>(Properties1->GetItem(i)->GetAction()))
            filter->SetChecked(on);
    RefreshPropertyList();
}

void TPropsView::SelectAll1Click(TObject*) { SetAllKindFilters(true); }

void TPropsView::CearAll1Click(TObject*) { SetAllKindFilters(false); }

void TPropsView::ListView1AdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState,
                                                 TCustomDrawStage, bool&)
{
    // LinkedNode goes by the id kept for the row's index, not by the row's Data, so a row whose
    // node went loses the colour even before Settle clears its Data.
    if (FPane->LinkedNode(Item)) Sender->Canvas()->Font()->SetColor(clNavy);
}

void TPropsView::RefreshActionExecute(TObject*)
{
    // With the focus on the list only the rows are read again; anywhere else the tree is rebuilt,
    // which also clears the rows.
    if (ActiveControl() == ListView1)
        RefreshPropertyList();
    else
        RebuildTree();
}
