#pragma once

#include "kvdtableview_global.h"

#include "OstrelAbstractItemModel.h"

// The model a view holds when it has none.
class KVDTABLEVIEW_EXPORT OstrelEmptyItemModel : public OstrelAbstractItemModel
{
    Q_OBJECT
public:
    explicit OstrelEmptyItemModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
