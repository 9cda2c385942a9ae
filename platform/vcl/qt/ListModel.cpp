/*
 * Answers Qt's questions about rows, cells and headers straight from the list view, keeping no
 * copy of the data. Reads go through ItemOf, which turns an index into an item or null, and an
 * edit goes back through the item's caption. The Begin and End methods must be called in pairs
 * around a change to the rows; FChanging is above zero for as long as one is open.
 */
#include "ListModel.h"

#include "DisplayText.h"
#include "Guard.h"
#include "ListViews.h"

#include <QIcon>

TListItem* TListModel::ItemOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) return nullptr;
    const TListItems& items = *FList.Items();
    // The row is checked against the present count, since an index kept from before a removal may
    // point past the end.
    return index.row() < items.Count() ? items.FItems[std::size_t(index.row())].get() : nullptr;
}

QModelIndex TListModel::IndexOf(const TListItem* item, int column) const
{
    return item ? createIndex(item->Index(), column) : QModelIndex();
}

// A table has no children, so a valid parent has neither rows nor columns.
int TListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FList.Items()->Count(); }

int TListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FList.Columns()->Count();
}

QVariant TListModel::data(const QModelIndex& index, int role) const
{
    return GuardedValue(QVariant(), [&]() -> QVariant {
        const TListItem* item = ItemOf(index);
        if (!item) return {};
        const int column = index.column();
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            // The cell shows a bounded part of its text; an editor gets all of it.
            const auto text = [role](const AnsiString& s) {
                return role == Qt::DisplayRole ? DisplayText(s) : QString::fromStdString(s);
            };
            if (column == 0) return text(item->Caption());
            const TStrings& sub = *item->SubItems();
            // Column 0 is the caption, so column n reads subitem n - 1. With two subitems, column
            // 2 reads Get(1) and column 3 is an empty string.
            return column <= sub.Count() ? text(sub.Get(column - 1)) : QString();
        }
        if (role == Qt::DecorationRole && column == 0)
            if (const TCustomImageList* images = FList.SmallImages()) {
                const QIcon icon = images->Icon(item->ImageIndex());
                if (!icon.isNull()) return icon;
            }
        return {};
    });
}

bool TListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TListItem* item = ItemOf(index);
    // The same conditions under which flags() offers editing, checked again because setData can be
    // called without asking flags() first.
    if (!item || index.column() != 0 || role != Qt::EditRole || FList.ReadOnly()) return false;
    return Guarded([&] { item->SetCaption(value.toString().toStdString()); }, &FList);
}

Qt::ItemFlags TListModel::flags(const QModelIndex& index) const
{
    if (!ItemOf(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && !FList.ReadOnly()) f |= Qt::ItemIsEditable;
    return f;
}

QVariant TListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return GuardedValue(QVariant(), [&]() -> QVariant {
        const TListColumns& columns = *FList.Columns();
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns.Count())
            return {};
        return QString::fromStdString(columns[section]->Caption());
    });
}

void TListModel::BeginInsert(int row)
{
    // Raised before Qt is told and lowered only after the matching end call, so that whatever Qt
    // signals in between finds Changing() true. Being a count, it also stays true through nested
    // changes.
    ++FChanging;
    beginInsertRows(QModelIndex(), row, row);
}

void TListModel::EndInsert()
{
    endInsertRows();
    --FChanging;
}

void TListModel::BeginRemove(int row)
{
    ++FChanging;
    beginRemoveRows(QModelIndex(), row, row);
}

void TListModel::EndRemove()
{
    endRemoveRows();
    --FChanging;
}

void TListModel::BeginReset()
{
    ++FChanging;
    beginResetModel();
}

void TListModel::EndReset()
{
    endResetModel();
    --FChanging;
}

void TListModel::RowChanged(int row)
{
    const int last = columnCount() - 1;
    // Without columns there is no valid index to name the row by, so nothing is sent.
    if (last >= 0) emit dataChanged(index(row, 0), index(row, last));
}

void TListModel::HeaderChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }
