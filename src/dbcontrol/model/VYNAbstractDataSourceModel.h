#pragma once

#include "vyndbcontrol_global.h"

#include <OstrelAbstractItemModel.h>

#include <QSet>
#include <QVector>

#include <memory>

class IVYNField;
class IVYNRecord;
class IVYNTableSchema;
class IVYNTableView;
class VYNAbstractDataSourceModelPrivate;
class VYNCustomTreeNode;
class VYNDataSourceModelSettings;

using VYNFieldDataType = int;

// The vocabulary that the record-bound grids use with every model whose rows
// are records.
class VYNDBCONTROL_EXPORT VYNAbstractDataSourceModel : public OstrelAbstractItemModel
{
    Q_OBJECT
public:
    explicit VYNAbstractDataSourceModel(QObject *parent = nullptr);
    ~VYNAbstractDataSourceModel() override;

    virtual void beginRefreshModel();
    virtual void endRefreshModel();
    virtual std::shared_ptr<IVYNTableView> getView() const = 0;
    virtual std::shared_ptr<IVYNField> getField(const QModelIndex &index) const = 0;
    virtual QString getFieldName(int column) const = 0;
    virtual QString getFieldName(const QModelIndex &index) const = 0;
    virtual QString getDisplayName(int column) = 0;
    virtual bool isExpandCol(const QModelIndex &index) const = 0;
    virtual bool isVirtualCol(const QModelIndex &index) const = 0;
    virtual VYNDataSourceModelSettings *settings() const = 0;
    virtual std::shared_ptr<IVYNRecord> getMasterRecord(const QModelIndex &index) const = 0;
    virtual std::shared_ptr<IVYNRecord> getHorzRecord(int column) const;
    virtual std::shared_ptr<IVYNRecord> getHorzRecord(const QModelIndex &index) const;
    virtual VYNCustomTreeNode *indexToNode(const QModelIndex &index) const = 0;
    virtual QModelIndex nodeToIndex(VYNCustomTreeNode *node, int column) const = 0;
    virtual VYNCustomTreeNode *getItemByRec(const std::shared_ptr<IVYNRecord> &record) = 0;
    virtual VYNCustomTreeNode *getItemByRecID(const int &id) = 0;

    VYNFieldDataType getFieldDataType(const QModelIndex &index) const;
    void showCheckBox(bool show);
    QSet<QModelIndex> getCheckedIndexes();
    QSet<QModelIndex> getPartiallyCheckedIndexes();
    void setChecked(const QModelIndex &index);
    void setUnchecked(const QModelIndex &index);
    void resetCheckStatus();

signals:
    void checkStateChanged(const QModelIndex &index);
    void dataChangeSignal(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          const QVector<int> &roles = QVector<int>());
    void editRoleDataChange(const QModelIndex &index, const QVariant &newValue, const QVariant &oldValue);

protected:
    VYNAbstractDataSourceModel(VYNAbstractDataSourceModelPrivate &d, QObject *parent);

    virtual IVYNTableSchema *getTableSchema(const QModelIndex &index) const = 0;

    VYNAbstractDataSourceModelPrivate *d_dsptr;

private:
    QSet<QModelIndex> indexesInCheckState(Qt::CheckState state);
};
