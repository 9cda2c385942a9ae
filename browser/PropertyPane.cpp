#include "PropertyPane.h"

#include "ComCtrls.h"
#include "FailureReport.h"
#include "PaneRow.h"

void TPropertyPane::Fill(const TObject* object, TTypeKinds kinds)
{
    if (!object) return;
    TFailureReport failures;
    {
        TListItems* rows = FList.Items();
        const TListItems::TUpdate update(*rows);
        FEnded = false;
        rows->Clear();
        FLinks.clear();
        FProps.Load(object, kinds);
        // Each held object is looked up while it surely lives, before the
        // next read (its row's texts are set meanwhile, which runs nothing
        // of others inside the update); the rows' nodes are found together
        // once all are read.
        std::vector<TObjectTree::TLookup> lookups;
        const auto link = [&] {
            std::vector<TTreeNode*> nodes(lookups.size());
            FTree.FindObjectNodes(lookups, nodes);
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (!nodes[i]) continue;
                FLinks[i] = nodes[i]->ItemId();
                rows->Item(int(i))->SetData(nodes[i]);
            }
        };
        try {
            for (int i = 0; i < FProps.Count; ++i) {
                // Reading may end any object, the pane's own included, or ask
                // for a fill that makes this one stale.
                const TPaneRow texts = ReadPaneRow(FProps, i, failures);
                if (FEnded || FWork.StopAsked(TBrowserWork::TKind::Fill)) break;
                TListItem* row = rows->Add();
                FLinks.push_back(NoLink);
                row->SetImageIndex(texts.Kind);
                row->SetCaption(texts.Name);
                row->SubItems()->SetText(texts.Detail);
                lookups.push_back(FTree.Lookup(texts.Held));
            }
        } catch (...) {
            link();
            throw;
        }
        link();
    }
    failures.Show();
}

void TPropertyPane::ClearRows()
{
    FEnded = false;
    FList.Items()->Clear();
    FLinks.clear();
}

void TPropertyPane::Clear()
{
    ClearRows();
    FProps.Clear();
}

TTreeNode* TPropertyPane::LinkedNode(const TListItem* row) const
{
    if (!row || row->Owner() != FList.Items()) return nullptr;
    const auto at = std::size_t(row->Index());
    if (at >= FLinks.size() || FLinks[at] == NoLink) return nullptr;
    return FTree.Node(FLinks[at]);
}

void TPropertyPane::ObjectEnded(const TObject* object)
{
    if (object && object == FProps.Instance) FEnded = true;
}

void TPropertyPane::Settle()
{
    if (FEnded) {
        Clear();
        return;
    }
    TListItems* rows = FList.Items();
    bool unlinked = false;
    for (int i = 0; i < rows->Count(); ++i) {
        TListItem* row = rows->Item(i);
        if (!row->Data() || LinkedNode(row)) continue;
        row->SetData(nullptr);
        unlinked = true;
    }
    if (unlinked) FList.Invalidate();
}
