// The objects the object tree shows: for each, the nodes that show it and
// whether it was a component when they were added. When an object is being
// destroyed the browser finds its nodes here, without scanning the tree and
// without reading the object, which is no longer whole.
//
// Adding a node only appends a record; the table by object is made at the
// first look-up (from the records, never from the objects) and kept up to
// date from then on, so a tree that nothing is destroyed under pays for
// no table.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class TComponent;
class TObject;
class TTreeNode;

class TShownObjects {
public:
    // node, just added, shows object; component is the object when it is one.
    void Add(const TObject* object, TTreeNode* node, TComponent* component);
    // node is about to go: it shows its object no more.
    void Forget(const TTreeNode* node);
    // The tree was cleared.
    void Clear();

    bool Shows(const TObject* object);
    // object is shown and was no component when its nodes were added.
    bool ShowsNonComponent(const TObject* object);
    // Calls f for each component added (once per node) since the last call.
    template <class F> void ForEachComponent(F&& f)
    {
        for (; FWatched < FRecords.size(); ++FWatched)
            if (FIsComponent[FWatched]) f(ComponentOf(FRecords[FWatched]));
    }
    // The nodes that show object, in the order they were added.
    std::vector<TTreeNode*> NodesOf(const TObject* object);

private:
    struct TRecord {
        const TObject* Object;
        TTreeNode* Node;  // none once forgotten
    };
    static TComponent* ComponentOf(const TRecord& record);
    // The records of one object, by position.
    using TPositions = std::vector<std::size_t>;
    const TPositions* Find(const TObject* object);

    std::vector<TRecord> FRecords;
    // Whether each record's object is a component: a bit beside the records
    // rather than a field in each, as there is a record for every node.
    std::vector<bool> FIsComponent;
    std::unordered_map<const TObject*, TPositions> FTable;
    bool FTableMade = false;
    std::size_t FWatched = 0;  // records passed to ForEachComponent
};
