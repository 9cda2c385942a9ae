// The first node, in a tree's index order, that shows each object and is
// not a reference node: what a scan of the whole tree from index 0 would
// find, kept in a table so that looking an object up costs no scan.
#pragma once

#include <functional>
#include <unordered_map>

class TObject;
class TTreeNode;
class TTreeNodes;

class TObjectNodeIndex {
public:
    using TNodeTest = std::function<bool(TTreeNode*)>;
    using TNodeObject = std::function<TObject*(const TTreeNode*)>;

    // Walks nodes once, in index order, and keeps for each object the first
    // node that carries it and passes isCandidate.
    void Build(TTreeNodes& nodes, const TNodeObject& objectOf, const TNodeTest& isCandidate);
    // The tree changed: the table is rebuilt before the next look-up.
    void Invalidate() { FValid = false; }
    bool Valid() const { return FValid; }

    // The node for object; none when no candidate carries it. Only while Valid.
    TTreeNode* Find(const TObject* object) const;

private:
    std::unordered_map<const TObject*, TTreeNode*> FFirst;
    bool FValid = false;
};
