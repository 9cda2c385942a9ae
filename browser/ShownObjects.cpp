#include "ShownObjects.h"

#include "ComCtrls.h"
#include "Component.h"

#include <algorithm>

void TShownObjects::Add(const TObject* object, TTreeNode* node, TComponent* component)
{
    FRecords.push_back({object, node});
    FIsComponent.push_back(component != nullptr);
    if (FTableMade) FTable[object].push_back(FRecords.size() - 1);
}

void TShownObjects::Clear()
{
    FRecords.clear();
    FIsComponent.clear();
    FTable.clear();
    FTableMade = false;
    FWatched = 0;
}

const TShownObjects::TPositions* TShownObjects::Find(const TObject* object)
{
    if (!FTableMade) {
        FTable.reserve(FRecords.size());
        for (std::size_t i = 0; i < FRecords.size(); ++i)
            if (FRecords[i].Node) FTable[FRecords[i].Object].push_back(i);
        FTableMade = true;
    }
    const auto it = FTable.find(object);
    return it == FTable.end() ? nullptr : &it->second;
}

void TShownObjects::Forget(const TTreeNode* node)
{
    if (!node->Data() || !Find(node->Data())) return;
    const auto it = FTable.find(node->Data());
    TPositions& positions = it->second;
    const auto at = std::find_if(positions.begin(), positions.end(),
                                 [&](std::size_t i) { return FRecords[i].Node == node; });
    if (at == positions.end()) return;
    FRecords[*at].Node = nullptr;
    positions.erase(at);
    if (positions.empty()) FTable.erase(it);
}

bool TShownObjects::Shows(const TObject* object) { return Find(object) != nullptr; }

bool TShownObjects::ShowsNonComponent(const TObject* object)
{
    const TPositions* positions = Find(object);
    return positions && !FIsComponent[positions->front()];
}

// Only records of components are asked for their component: the object is
// one, so the cast is no read of it.
TComponent* TShownObjects::ComponentOf(const TRecord& record)
{
    return static_cast<TComponent*>(const_cast<TObject*>(record.Object));
}

std::vector<TTreeNode*> TShownObjects::NodesOf(const TObject* object)
{
    std::vector<TTreeNode*> nodes;
    if (const TPositions* positions = Find(object))
        for (std::size_t i : *positions) nodes.push_back(FRecords[i].Node);
    return nodes;
}
