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

    // The table a changed record belongs to.
    enum VYNTableType { ttNone = 0, ttMaster = 1, ttHorz = 2, ttDetail = 3, ttGroup = 4, ttGroupDetail = 5 };
    // What a changed detail field is to the expand columns.
    enum VYNUpdateFieldType { uftNone = 0, uftMasterFK = 1, uftHorzFK = 2, uftValue = 3 };

    void setMasterView(std::shared_ptr<IVYNTableView> view);
    std::shared_ptr<IVYNTableView> findDetailTableView(const QString &horzTableName,
                                                       const QString &crossTableName) const;
    void doUpdateMasterTablePidFileld(const IVYNRecordPtr &rec, const QString &fieldName);
    void doAfterRemoveGroupTableRecord(const IVYNRecordPtr &rec);
    void doAfterRemoveGroupDetailTableRecord(const IVYNRecordPtr &rec);
    void doAfterMoveMasterTableRecord(const IVYNTable *table, int from, int to);
    void doAfterMoveDetailTableRecord(const IVYNTable *table, int from, int to);
    void doAfterUpdateMasterTableField(const IVYNRecordPtr &rec, const QString &fieldName);
    void doAfterUpdateDetailTableField(const IVYNRecordPtr &rec, const QString &fieldName);
    void doAfterUpdateGroupDetailTableField(const IVYNRecordPtr &rec, const QString &fieldName);
    void doUpdateMasterTableOtherFiled(const IVYNRecordPtr &rec, const QString &fieldName);
    void doUpdateDetailTableMasterFKField(const IVYNFieldPtr &field);
    bool doUpdateOldNode(const IVYNFieldPtr &field);
    void doUpdateNewMasterNode(const IVYNFieldPtr &field);
    VYNCrossDataSourceModelTreeNode *findTreeNodeByCrossTablePKField(const IVYNFieldPtr &field) const;
    void doUpdateDetailTableHorzFKField(const IVYNFieldPtr &field);
    void getDetailTablePKNameByFKField(const IVYNFieldPtr &field, QString &masterKeyName, QString &horzKeyName) const;
    void updateExpandColDetailCache(int horzId, int masterId, const IVYNRecordPtr &rec);
    void doUpdateDetailTableNormalField(const IVYNFieldPtr &field);
    VYNTableType getUpdatedFieldTableType(const IVYNRecordPtr &rec, const QString &fieldName) const;
    VYNUpdateFieldType getUpdateDetailTableFieldType(const IVYNFieldPtr &field) const;
    bool isMasterTableRec(const IVYNRecordPtr &rec) const;
    bool isHorzTableRec(const IVYNRecordPtr &rec) const;
    bool isGroupTableRec(const IVYNRecordPtr &rec) const;
    bool isGroupDetailTableRec(const IVYNRecordPtr &rec) const;
    int findInsertPosition(VYNCrossDataSourceModelTreeNode *parent, const IVYNRecordPtr &rec) const;
    int findAfterMovePosition(const IVYNRecordPtr &rec, VYNCrossDataSourceModelTreeNode *parent, bool backward) const;
    void removeNodeByRoot(VYNCrossDataSourceModelTreeNode *node);
    void beginBatchDelMasterTableRecord();
    void endBatchDelMasterTableRecord();

    void addColum(int colIndex, VYNTableViewHeaderColumn *column);
    void removeColumn(int colIndex, VYNTableViewHeaderColumn *column);
    void updateColumn(VYNTableViewHeaderColumn *column);
    void moveColumn(int from, int to);
    void doAddCloum(int colIndex, VYNTableViewHeaderColumn *column);
    void doAddVirtualCloum(int colIndex);
    void doAddDataCloum(int colIndex, VYNTableViewHeaderColumn *column);
    void doDeleteCloum(int colIndex);
    void doMoveColumn(int from, int to);
    void recurInsertMasterRecForChild(int colIndex, VYNCrossDataSourceModelTreeNode *node);
    void recurInsertDetailRecForChild(int colIndex, VYNTableViewHeaderColumn *column, IVYNTable *table,
                                      VYNCrossDataSourceModelTreeNode *node);
    void recurDeleteRecForChild(int colIndex, VYNCrossDataSourceModelTreeNode *node);
    void createDetailCache(IVYNTable *table, VYNTableViewHeaderColumn *column);
    IVYNRecordPtr findRecordFromDetailCache(int masterId) const;
    void clearDetailCache();

    bool setData(const QModelIndex &index, const QVariant &value);
    bool needSetData(const QModelIndex &index, const QVariant &value) const;
    bool doSaveToDB(const IVYNFieldPtr &field, const QVariant &value);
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
    void signalCell(VYNCrossDataSourceModelTreeNode *node, int column);
    void setDetailCells(VYNCrossDataSourceModelTreeNode *node, const IVYNRecordPtr &rec, const IVYNRecordPtr &cell);
    void scanDetailColumns(const IVYNRecordPtr &rec, bool put);
    IVYNRecordPtr findGroupRecord(const IVYNRecordPtr &groupDetail) const;
    VYNTableViewHeaderColumn *findColumnByOnlyName(const QString &onlyName, int *colIndex) const;

    // Records whose parent chain is being followed; a chain that comes back to
    // one of them is a cycle and stops at the root.
    QSet<int> m_visiting;

    friend class VYNCrossDataSourceModel;
};
