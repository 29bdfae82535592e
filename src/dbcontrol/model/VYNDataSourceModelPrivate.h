#pragma once

#include "VYNAbstractDataSourceModelPrivate.h"

#include "IVYNTableViewObserver.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

class IVYNField;
class IVYNRecord;
class IVYNTable;
class IVYNTableView;
class VYNDataSourceModel;
class VYNDataSourceModelSettings;
class VYNDefaultItemDataRole;
class VYNStandardModelTreeNode;

// The record model's binding to a table view: the node tree, the record index
// and the observer that turns record events into row notifications.
class VYNDBCONTROL_EXPORT VYNDataSourceModelPrivate : public VYNAbstractDataSourceModelPrivate,
                                                      public IVYNTableViewObserver
{
public:
    VYNDataSourceModelPrivate();
    ~VYNDataSourceModelPrivate() override;

    VYNDataSourceModel *q_func() const;

    virtual VYNStandardModelTreeNode *createNode(const std::shared_ptr<IVYNRecord> &record);
    virtual VYNStandardModelTreeNode *createCompareNode(const std::shared_ptr<IVYNRecord> &record);
    virtual void setView(std::shared_ptr<IVYNTableView> view, std::shared_ptr<IVYNTableView> compareView,
                         bool isTree);
    virtual QList<VYNStandardModelTreeNode *> getParentNodes(const std::shared_ptr<IVYNRecord> &record);
    virtual void doAfterSetDbView();
    virtual std::shared_ptr<IVYNField> getField(const QModelIndex &index) const;
    virtual void createTree();
    virtual void creatCompareTree();
    virtual QList<VYNStandardModelTreeNode *> doAppendRecord(std::shared_ptr<IVYNRecord> record);
    virtual void doDeleteRecord(std::shared_ptr<IVYNRecord> record);
    virtual void doUpdatePIDField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    virtual void doUpdateOtherField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    virtual void doMoveRecord(const IVYNTable *table, int from, int to);
    virtual int getIndexByAsce(VYNStandardModelTreeNode *parent, std::shared_ptr<IVYNRecord> record);
    virtual void removeNodes(QList<VYNStandardModelTreeNode *> &nodes);

    void AfterInsertRecord(std::shared_ptr<IVYNRecord> record) override;
    void AfterRemoveRecord(std::shared_ptr<IVYNRecord> record) override;
    void AfterMoveRecord(const IVYNTable *table, int from, int to) override;
    void AfterUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void AfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record, const QStringList &fieldNames) override;

    void doBeforeSetDbView();
    void clearTreeCache();
    void updateObserverAttach(bool attach);
    VYNStandardModelTreeNode *getFirstTreeNode(int id) const;
    QList<VYNStandardModelTreeNode *> getTreeNodes(int id) const;
    VYNStandardModelTreeNode *getFirstParentNode(const std::shared_ptr<IVYNRecord> &record);
    void appendTreeNode(int id, VYNStandardModelTreeNode *node);
    void appendTreeNode(VYNStandardModelTreeNode *node);
    void deleteTreeNode(int id);
    void deleteTreeNode(VYNStandardModelTreeNode *node);
    VYNStandardModelTreeNode *Index2Item(const QModelIndex &index) const;
    QModelIndex Item2Index(VYNStandardModelTreeNode *node, int column) const;
    VYNStandardModelTreeNode *doAppendNode(std::shared_ptr<IVYNRecord> record, VYNStandardModelTreeNode *parent);
    void removeNode(VYNStandardModelTreeNode *node);
    void addNode(std::shared_ptr<IVYNRecord> record, VYNStandardModelTreeNode *pattern);
    void doUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);

    QVariant getHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant getData(const QModelIndex &index, int role) const;
    QVariant getDisplayRoleValue(const QModelIndex &index) const;
    QVariant getEditRoleValue(const QModelIndex &index) const;
    QVariant getCopyCellRoleValue(const QModelIndex &index) const;
    bool setData(const QModelIndex &index, const QVariant &value, int role);
    bool needSetData(const QModelIndex &index, const QVariant &value);
    bool setEditRoleData(const QModelIndex &index, const QVariant &value);
    bool doSaveToDB(std::shared_ptr<IVYNField> field, const QVariant &value);

    VYNDataSourceModelSettings *m_settings = nullptr;
    VYNDefaultItemDataRole *m_dataRole = nullptr;
    VYNStandardModelTreeNode *m_rootNode = nullptr;
    QString m_parentFieldName;
    QString m_keyFieldName;
    std::shared_ptr<IVYNTableView> m_view;
    std::shared_ptr<IVYNTableView> m_compareView;
    QMap<int, QList<VYNStandardModelTreeNode *>> m_treeCache;
    bool m_isTree = false;

private:
    VYNStandardModelTreeNode *createNodeIn(const std::shared_ptr<IVYNRecord> &record, bool compare);
    void moveToLast(VYNStandardModelTreeNode *node);

    // Records whose parent chain is being followed; a chain that comes back to
    // one of them is a cycle and stops at the root.
    QSet<int> m_visiting;
};
