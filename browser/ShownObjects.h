// The objects the object tree shows: for each, the nodes that show it and
// whether it was a component when they were added. When an object is being
// destroyed the browser finds its nodes here, without scanning the tree and
// without reading the object, which is no longer whole.
#pragma once

#include <unordered_map>
#include <vector>

class TObject;
class TTreeNode;

class TShownObjects {
public:
    // node, just added, shows object.
    void Add(const TObject* object, TTreeNode* node, bool component);
    // node is about to go: it shows its object no more.
    void Forget(const TTreeNode* node);
    // The tree was cleared.
    void Clear() { FEntries.clear(); }

    bool Shows(const TObject* object) const { return FEntries.contains(object); }
    // object is shown and was no component when its nodes were added.
    bool ShowsNonComponent(const TObject* object) const;
    // The nodes that show object, in the order they were added.
    std::vector<TTreeNode*> NodesOf(const TObject* object) const;

private:
    struct TEntry {
        std::vector<TTreeNode*> Nodes;
        bool Component = false;
    };
    std::unordered_map<const TObject*, TEntry> FEntries;
};
