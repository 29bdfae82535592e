#pragma once

#include "VYNAbstractDataSourceModelPrivate.h"

#include "IVYNTableViewObserver.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class IVYNField;
class IVYNRecord;
class IVYNTable;
class IVYNTableView;
class VYNCrossDataModelGroupAndDetailInfo;
class VYNCrossDataModelHorzAndDetailInfo;
class VYNCrossDataSourceModel;
class VYNCrossDataSourceModelSettings;
class VYNCrossDataSourceModelTreeNode;
class VYNCustomTreeNode;
class VYNDefaultItemDataRole;
class VYNTableViewHeaderColumn;

using IVYNRecordPtr = std::shared_ptr<IVYNRecord>;
using IVYNFieldPtr = std::shared_ptr<IVYNField>;

// The cross model's tree over the master view, its table registrations and the
// detail cache that keeps a build at one query per expand column.
class VYNDBCONTROL_EXPORT VYNCrossDataSourceModelPrivate : public VYNAbstractDataSourceModelPrivate,
                                                           public IVYNTableViewObserver
{
public:
    VYNCrossDataSourceModelPrivate();
    ~VYNCrossDataSourceModelPrivate() override;

    VYNCrossDataSourceModel *q_func() const;

    virtual void registerHorzAndDetail(VYNCrossDataModelHorzAndDetailInfo *info);
    virtual void registerGroupAndDetail(VYNCrossDataModelGroupAndDetailInfo *info);
    virtual IVYNRecordPtr getHorzRecord(int column) const;
    virtual IVYNFieldPtr getField(const QModelIndex &index) const;
    virtual void initTreeData();
    virtual VYNCrossDataSourceModelTreeNode *createChildByMasterRec(VYNCrossDataSourceModelTreeNode *parent,
                                                                   const IVYNRecordPtr &rec);
    virtual void doAfterInsertMasterTableRecord(const IVYNRecordPtr &rec);
    virtual void doAfterInsertDetailTableRecord(const IVYNRecordPtr &rec);
    virtual void doAfterInsertGroupDetailTableRecord(const IVYNRecordPtr &rec);
    virtual void doAfterRemoveMasterTableRecord(const IVYNRecordPtr &rec);
    virtual void doAfterRemoveDetailTableRecord(const IVYNRecordPtr &rec);
    virtual void doAfterUpdateHorzTableField(const IVYNRecordPtr &rec, const QString &fieldName);
    virtual void doAfterUpdateGroupTableField(const IVYNRecordPtr &rec, const QString &fieldName);
    virtual VYNCrossDataSourceModelTreeNode *getForeinParentNode(const IVYNRecordPtr &rec, bool &skip);
    virtual VYNCrossDataSourceModelTreeNode *getForeinNewParentNode(const IVYNRecordPtr &rec, int parentId,
                                                                    bool &skip);
    virtual void delayInsertNodes();
    virtual std::shared_ptr<IVYNTableView> getDetailTableByColum(int column) const;
    virtual std::shared_ptr<IVYNTableView> findCrossDetailTableView(const QModelIndex &index) const;
    virtual VYNCrossDataSourceModelTreeNode *createNode(const IVYNRecordPtr &rec);

    void AfterInsertRecord(std::shared_ptr<IVYNRecord> record) override;
    void AfterRemoveRecord(std::shared_ptr<IVYNRecord> record) override;
    void AfterMoveRecord(const IVYNTable *table, int from, int to) override;
    void AfterUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void AfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record, const QStringList &fieldNames) override;

    void setMasterView(std::shared_ptr<IVYNTableView> view);
    std::shared_ptr<IVYNTableView> findDetailTableView(const QString &horzTableName,
                                                       const QString &crossTableName) const;
    void doUpdateMasterTablePidFileld(const IVYNRecordPtr &rec, const QString &fieldName);
    void checkAndCreateCache(const std::shared_ptr<IVYNTableView> &view, VYNTableViewHeaderColumn *column);
    IVYNRecordPtr findRecordByCache(int masterId, int horzId) const;
    void clearCache();
    VYNCrossDataSourceModelTreeNode *indexToNode(const QModelIndex &index) const;
    QVariant getData(const QModelIndex &index, int role) const;
    QVariant getHeaderData(int section, Qt::Orientation orientation, int role) const;

    QMap<int, VYNCrossDataSourceModelTreeNode *> m_nodes;
    VYNCrossDataSourceModelSettings *m_settings = nullptr;
    VYNCrossDataSourceModelTreeNode *m_rootNode = nullptr;
    QList<VYNCrossDataModelHorzAndDetailInfo *> m_horzInfos;
    QList<VYNCrossDataModelGroupAndDetailInfo *> m_groupInfos;
    std::shared_ptr<IVYNTableView> m_masterView;
    VYNDefaultItemDataRole *m_dataRole = nullptr;
    QString m_parentFieldName;
    QString m_keyFieldName;
    bool m_active = false;
    bool m_ignoreDetailRemoval = false;
    bool m_batchDelete = false;
    QMap<int, QMap<int, IVYNRecordPtr>> m_expandDetailCache;
    QMap<int, IVYNRecordPtr> m_columnDetailCache;
    QStringList m_pendingFieldNames;
    bool m_outsideEdit = true;

protected:
    VYNCrossDataSourceModelTreeNode *getTreeNode(int id) const;

private:
    void deleteNodes();

    // Records whose parent chain is being followed; a chain that comes back to
    // one of them is a cycle and stops at the root.
    QSet<int> m_visiting;

    friend class VYNCrossDataSourceModel;
};
