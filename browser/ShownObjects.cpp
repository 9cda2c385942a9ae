#include "ShownObjects.h"

#include "ComCtrls.h"

#include <algorithm>

void TShownObjects::Add(const TObject* object, TTreeNode* node, bool component)
{
    TEntry& entry = FEntries[object];
    entry.Nodes.push_back(node);
    entry.Component = component;
}

void TShownObjects::Forget(const TTreeNode* node)
{
    const auto it = FEntries.find(node->Data());
    if (it == FEntries.end()) return;
    std::vector<TTreeNode*>& nodes = it->second.Nodes;
    const auto at = std::find(nodes.begin(), nodes.end(), node);
    if (at != nodes.end()) nodes.erase(at);
    if (nodes.empty()) FEntries.erase(it);
}

bool TShownObjects::ShowsNonComponent(const TObject* object) const
{
    const auto it = FEntries.find(object);
    return it != FEntries.end() && !it->second.Component;
}

std::vector<TTreeNode*> TShownObjects::NodesOf(const TObject* object) const
{
    const auto it = FEntries.find(object);
    return it == FEntries.end() ? std::vector<TTreeNode*>{} : it->second.Nodes;
}
