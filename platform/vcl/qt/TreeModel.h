// The item model through which Qt sees a tree view's nodes (internal).
//
// An index names its node by the node's id, never by its address: an index
// that Qt kept from before a change finds either a live node or nothing.
// Outside update brackets TTreeNodes announces each change as it happens;
// inside one it announces nothing and the model is reset when the bracket
// closes.
#pragma once

#include <QAbstractItemModel>

class TCustomTreeView;
class TTreeNode;
class TTreeNodes;

class TTreeModel final : public QAbstractItemModel {
public:
    explicit TTreeModel(TCustomTreeView& tree);

    QModelIndex IndexOf(const TTreeNode* node) const;
    TTreeNode* NodeOf(const QModelIndex& index) const;
    // A change is being announced; what Qt reports meanwhile is its echo.
    bool Changing() const { return FChanging > 0; }

    // Announcements from TTreeNodes. parent is none for the top level.
    void BeginInsert(const TTreeNode* parent, int row);
    void EndInsert();
    // The rows first to last of parent's children go.
    void BeginRemove(const TTreeNode* parent, int first, int last);
    void EndRemove();
    void BeginReset();
    void EndReset();
    void BeginReorder();
    void EndReorder();
    void NodeChanged(const TTreeNode* node);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TTreeNode* ParentOf(const QModelIndex& index) const;
    TTreeNodes& Nodes() const;

    TCustomTreeView& FTree;
    int FChanging = 0;
};
