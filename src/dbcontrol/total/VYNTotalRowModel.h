#pragma once

#include "vyndbcontrol_global.h"

#include <OstrelAbstractItemModel.h>

#include <QVector>

class VYNAbstractDataSourceModel;
class VYNDefaultItemDataRole;
class VYNTableViewHeaderColumn;

// The total rows under a record-bound grid: one column per header column of
// the source; every value comes from the data role, and any change of the
// source's rows or data resets the model.
class VYNDBCONTROL_EXPORT VYNTotalRowModel : public OstrelAbstractItemModel
{
    Q_OBJECT
public:
    VYNTotalRowModel(VYNAbstractDataSourceModel *sourceModel, VYNDefaultItemDataRole *itemDataRole,
                     QObject *parent = nullptr);
    ~VYNTotalRowModel() override;

    void setRowCount(int count);
    void beginRefreshModel();
    void endRefreshModel();
    void doModelReset();
    void registerItemDataRole(VYNDefaultItemDataRole *itemDataRole);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void queryNeedUpdateTotalRow(VYNTableViewHeaderColumn *column, bool &needHandle);

public slots:
    void onDisplayDataChange();

protected slots:
    void onRowsInserted(const QModelIndex &parent, int start, int end);
    void onRowsRemoved(const QModelIndex &parent, int start, int end);
    void onRowsMoved(const QModelIndex &sourceParent, int start, int end, const QModelIndex &destParent, int dest);
    void onCloumnsInserted(const QModelIndex &parent, int start, int end);
    void onCloumnsRemoved(const QModelIndex &parent, int start, int end);
    void onCloumnsMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destParent, int dest);
    void onDataChange(const QModelIndex &parent, const QModelIndex &child, const QVector<int> &roles);
    void onDataChangeSignal(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QVector<int> &roles = QVector<int>());

private:
    VYNTableViewHeaderColumn *headerColumn(int column) const;

    int m_rowCount = 1;
    VYNAbstractDataSourceModel *m_sourceModel = nullptr;
    VYNDefaultItemDataRole *m_itemDataRole = nullptr;
};
