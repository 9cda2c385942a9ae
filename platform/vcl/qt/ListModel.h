// The item model through which Qt sees a list view's rows (internal).
//
// An index names its row by number only, so an index Qt kept from before a
// change finds a row or nothing. Outside update brackets TListItems
// announces each change as it happens; inside one it announces nothing and
// the model is reset when the bracket closes.
#pragma once

#include <QAbstractTableModel>

class TCustomListView;
class TListItem;

class TListModel final : public QAbstractTableModel {
public:
    explicit TListModel(TCustomListView& list) : FList(list) {}

    TListItem* ItemOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const TListItem* item, int column = 0) const;
    // A change is being announced; what Qt reports meanwhile is its echo.
    bool Changing() const { return FChanging > 0; }

    void BeginInsert(int row);
    void EndInsert();
    void BeginRemove(int row);
    void EndRemove();
    void BeginReset();
    void EndReset();
    void RowChanged(int row);
    void HeaderChanged(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TCustomListView& FList;
    int FChanging = 0;
};
