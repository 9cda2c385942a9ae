/*
 * One pass fills a hash table that Find then reads without touching the tree.
 */
#include "ObjectNodeIndex.h"

#include "ComCtrls.h"

void TObjectNodeIndex::Build(TTreeNodes& nodes, const TNodeObject& objectOf, const TNodeTest& isCandidate)
{
    FFirst.clear();
    const int count = nodes.GetCount();
    FFirst.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        const TObject* object = objectOf(node);
        // With candidates at 3 and 8, node 3 stays; a rejected node leaves its object open to a
        // later one.
        if (object && !FFirst.contains(object) && isCandidate(node)) FFirst.emplace(object, node);
    }
    FValid = true;
}

TTreeNode* TObjectNodeIndex::Find(const TObject* object) const
{
    const auto it = FFirst.find(object);
    return it == FFirst.end() ? nullptr : it->second;
}
