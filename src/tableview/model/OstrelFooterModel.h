#pragma once

#include "kvdtableview_global.h"

#include "OstrelAbstractItemModel.h"

class OstrelFooterModelPrivate;

// The last total rows of a source model's top level, found again from the
// source's row count at every call.
class KVDTABLEVIEW_EXPORT OstrelFooterModel : public OstrelAbstractItemModel
{
    Q_OBJECT
public:
    OstrelFooterModel(QAbstractItemModel *sourceModel, QObject *parent);
    ~OstrelFooterModel() override;

    int footerRowCount() const;
    void setFooterRowCount(int count);

    using QAbstractItemModel::index;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(const QModelIndex &footerIndex) const;
    QModelIndex dataIndex(const QModelIndex &footerIndex) const;
    QModelIndex footerIndex(const QModelIndex &sourceIndex) const;

    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &index = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private slots:
    void onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onResetModel();

private:
    OstrelFooterModelPrivate *d_func() const;
};
