#include "TreeModel.h"

#include "DisplayText.h"
#include "Guard.h"
#include "TreeViews.h"

#include <QIcon>

TTreeModel::TTreeModel(TCustomTreeView& tree) : FTree(tree) {}

TTreeNodes& TTreeModel::Nodes() const { return *FTree.Items(); }

QModelIndex TTreeModel::IndexOf(const TTreeNode* node) const
{
    if (!node || node == Nodes().FRoot.get()) return {};
    node->FParent->FSeenByView = true;
    return createIndex(node->FIndex, 0, quintptr(node->ItemId()));
}

TTreeNode* TTreeModel::NodeOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) return nullptr;
    return Nodes().NodeFromId(index.internalId());
}

// The node whose children index's row counts: the hidden root for the top
// level, none for an index whose node is gone.
// Whatever Qt asks about a node's children marks it seen.
const TTreeNode* TTreeModel::ParentOf(const QModelIndex& index) const
{
    const TTreeNode* node = index.isValid() ? NodeOf(index) : Nodes().FRoot.get();
    if (node) node->FSeenByView = true;
    return node;
}

QModelIndex TTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const TTreeNode* p = ParentOf(parent);
    if (!p || column != 0 || row < 0 || row >= p->Count()) return {};
    return createIndex(row, 0, quintptr(p->FChildren[std::size_t(row)]->ItemId()));
}

QModelIndex TTreeModel::parent(const QModelIndex& child) const
{
    const TTreeNode* node = NodeOf(child);
    return node ? IndexOf(node->FParent) : QModelIndex();
}

int TTreeModel::rowCount(const QModelIndex& parent) const
{
    const TTreeNode* p = ParentOf(parent);
    return p ? p->Count() : 0;
}

int TTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool TTreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant TTreeModel::data(const QModelIndex& index, int role) const
{
    return GuardedValue(QVariant(), [&]() -> QVariant {
        const TTreeNode* node = NodeOf(index);
        if (!node) return {};
        switch (role) {
        case Qt::DisplayRole:
            return DisplayText(node->TextView());  // a bounded part of it: see DisplayText.h
        case Qt::EditRole:
            return QString::fromUtf8(node->TextView());
        case Qt::DecorationRole:
            if (const TCustomImageList* images = FTree.Images()) {
                const QIcon icon = images->Icon(node->ImageIndex());
                if (!icon.isNull()) return icon;
            }
            return {};
        default:
            return {};
        }
    });
}

bool TTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TTreeNode* node = NodeOf(index);
    if (!node || role != Qt::EditRole || FTree.ReadOnly()) return false;
    return Guarded([&] { node->SetText(value.toString().toStdString()); }, &FTree);
}

Qt::ItemFlags TTreeModel::flags(const QModelIndex& index) const
{
    const TTreeNode* node = NodeOf(index);
    if (!node) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!FTree.ReadOnly()) f |= Qt::ItemIsEditable;
    // Read afresh each time, so a leaf that gains children loses the flag;
    // it spares the view a question per row when it lays out.
    if (!node->HasChildren()) f |= Qt::ItemNeverHasChildren;
    return f;
}

void TTreeModel::BeginInsert(const TTreeNode* parent, int row)
{
    ++FChanging;
    beginInsertRows(IndexOf(parent), row, row);
}

void TTreeModel::EndInsert()
{
    endInsertRows();
    --FChanging;
}

void TTreeModel::BeginRemove(const TTreeNode* parent, int first, int last)
{
    ++FChanging;
    beginRemoveRows(IndexOf(parent), first, last);
}

void TTreeModel::EndRemove()
{
    endRemoveRows();
    --FChanging;
}

void TTreeModel::BeginReset()
{
    ++FChanging;
    beginResetModel();
}

void TTreeModel::EndReset()
{
    endResetModel();
    --FChanging;
}

void TTreeModel::BeginReorder()
{
    ++FChanging;
    emit layoutAboutToBeChanged();
}

// The nodes kept their ids, so each index Qt holds finds its node's new row.
void TTreeModel::EndReorder()
{
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from) to.push_back(IndexOf(NodeOf(i)));
    changePersistentIndexList(from, to);
    emit layoutChanged();
    --FChanging;
}

void TTreeModel::NodeChanged(const TTreeNode* node)
{
    const QModelIndex i = IndexOf(node);
    emit dataChanged(i, i);
}
