#pragma once

#include "kvdtableview_global.h"

#include "OstrelAbstractItemModel.h"

class OstrelFooterBodyModelPrivate;

// Every row of a source model but its last total rows; indexes keep the
// source's row, column and internal pointer.
class KVDTABLEVIEW_EXPORT OstrelFooterBodyModel : public OstrelAbstractItemModel
{
    Q_OBJECT
public:
    OstrelFooterBodyModel(QAbstractItemModel *sourceModel, QObject *parent);
    ~OstrelFooterBodyModel() override;

    int footerRowCount() const;
    void setFooterRowCount(int count);

    using QAbstractItemModel::index;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(const QModelIndex &sourceIndex) const;
    QModelIndex footerBodyIndex(const QModelIndex &sourceIndex) const;
    QModelIndex dataIndex(const QModelIndex &bodyIndex) const;

    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private slots:
    void onRowRemoved(const QModelIndex &parent, int first, int last);
    void onRowInserted(const QModelIndex &parent, int first, int last);
    void onRowMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int row);
    void onUpdate(QModelIndex &topLeft);
    void onResetModel();
    void onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    OstrelFooterBodyModelPrivate *d_func() const;
};
