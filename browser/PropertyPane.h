// The property pane: the rows of the published properties of one object,
// read through the window's property list, and the links from rows of
// class-typed properties to the nodes of the objects they hold.
//
// A link is the node's id: a link whose node went, or went inert, finds
// nothing. A row also carries its node as Data while the node stands. When
// the pane's object ends during a fill, the fill stops; the pane empties
// when the outermost work ends (Settle).
#pragma once

#include "BrowserWork.h"
#include "ObjectTree.h"
#include "PList.h"

#include <cstdint>
#include <vector>

class TListItem;
class TListView;

class TPropertyPane {
public:
    TPropertyPane(TListView& list, TCPropInfoList& props, TObjectTree& tree, TBrowserWork& work)
        : FList(list), FProps(props), FTree(tree), FWork(work)
    {
    }

    // The rows of object's properties of kinds, under the work's hold. A
    // property that cannot be read still gets its row; a failure other than
    // the platform's Exception is told once, after the rows are shown.
    void Fill(const TObject* object, TTypeKinds kinds);
    // No rows, and the property list empty.
    void Clear();
    // No rows; the property list stays as it is.
    void ClearRows();
    // The node row links to, or none.
    TTreeNode* LinkedNode(const TListItem* row) const;

    // object ended: when it is the pane's, the pane empties (at Settle).
    void ObjectEnded(const TObject* object);
    // The tree lost its selection: the pane empties (at Settle).
    void SelectionLost() { FEnded = true; }
    // Empties an ended pane and unlinks rows whose nodes went.
    void Settle();

private:
    TListView& FList;
    TCPropInfoList& FProps;
    TObjectTree& FTree;
    TBrowserWork& FWork;
    static constexpr std::uint64_t NoLink = ~std::uint64_t(0);  // no node has this id
    std::vector<std::uint64_t> FLinks;  // by row index
    bool FEnded = false;
};
