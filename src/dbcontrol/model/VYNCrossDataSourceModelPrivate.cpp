#include "VYNCrossDataSourceModelPrivate.h"

#include "VYNCrossDataModelGroupAndDetailInfo.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNCrossDataSourceModelTreeNode.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNTableView.h"
#include "VYNSqlCondition.h"

#include <QDebug>
#include <QSize>

namespace {
QString tableNameOf(const std::shared_ptr<IVYNTableView> &view)
{
    IVYNTable *table = view ? view->getTable() : nullptr;
    return table ? table->getTableName() : QString();
}
} // namespace

VYNCrossDataSourceModelPrivate::VYNCrossDataSourceModelPrivate()
    : m_rootNode(new VYNCrossDataSourceModelTreeNode())
{
    m_nodes.insert(-1, m_rootNode);
}

VYNCrossDataSourceModelPrivate::~VYNCrossDataSourceModelPrivate()
{
    if (m_masterView)
        m_masterView->removeObserver(this);
    for (VYNCrossDataModelHorzAndDetailInfo *info : qAsConst(m_horzInfos)) {
        if (info->m_horzView)
            info->m_horzView->removeObserver(this);
        if (info->m_detailView)
            info->m_detailView->removeObserver(this);
        delete info;
    }
    for (VYNCrossDataModelGroupAndDetailInfo *info : qAsConst(m_groupInfos)) {
        if (info->m_groupView)
            info->m_groupView->removeObserver(this);
        if (info->m_groupDetailView)
            info->m_groupDetailView->removeObserver(this);
        delete info;
    }
    deleteNodes();
}

VYNCrossDataSourceModel *VYNCrossDataSourceModelPrivate::q_func() const
{
    return static_cast<VYNCrossDataSourceModel *>(q_ptr);
}

void VYNCrossDataSourceModelPrivate::deleteNodes()
{
    qDeleteAll(m_nodes);
    m_nodes.clear();
    m_rootNode = nullptr;
}

void VYNCrossDataSourceModelPrivate::setMasterView(std::shared_ptr<IVYNTableView> view)
{
    if (!view)
        return;
    if (m_masterView) {
        m_masterView->removeObserver(this);
        m_parentFieldName.clear();
        m_keyFieldName.clear();
    }
    m_masterView = std::move(view);
    m_masterView->addObserver(this);
    IVYNTable *table = m_masterView->getTable();
    IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
    m_parentFieldName = schema ? schema->getSelfForeignKeyName() : QString();
    m_keyFieldName = schema ? schema->getKeyFieldName() : QString();
}

void VYNCrossDataSourceModelPrivate::registerHorzAndDetail(VYNCrossDataModelHorzAndDetailInfo *info)
{
    if (!info)
        return;
    for (int i = m_horzInfos.size() - 1; i >= 0; --i) {
        VYNCrossDataModelHorzAndDetailInfo *old = m_horzInfos.at(i);
        if (old->m_horzView != info->m_horzView)
            continue;
        if (old->m_horzView)
            old->m_horzView->removeObserver(this);
        if (old->m_detailView)
            old->m_detailView->removeObserver(this);
        m_horzInfos.removeAt(i);
        delete old;
        break;
    }
    if (info->m_horzView)
        info->m_horzView->addObserver(this);
    if (info->m_detailView)
        info->m_detailView->addObserver(this);
    m_horzInfos.append(info);
}

void VYNCrossDataSourceModelPrivate::registerGroupAndDetail(VYNCrossDataModelGroupAndDetailInfo *info)
{
    if (!info)
        return;
    for (int i = m_groupInfos.size() - 1; i >= 0; --i) {
        VYNCrossDataModelGroupAndDetailInfo *old = m_groupInfos.at(i);
        if (old->m_groupView != info->m_groupView)
            continue;
        if (old->m_groupView)
            old->m_groupView->removeObserver(this);
        if (old->m_groupDetailView)
            old->m_groupDetailView->removeObserver(this);
        m_groupInfos.removeAt(i);
        delete old;
        break;
    }
    if (info->m_groupView)
        info->m_groupView->addObserver(this);
    if (info->m_groupDetailView)
        info->m_groupDetailView->addObserver(this);
    m_groupInfos.append(info);
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::getTreeNode(int id) const
{
    return m_nodes.value(id, nullptr);
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::indexToNode(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_rootNode;
    return static_cast<VYNCrossDataSourceModelTreeNode *>(index.internalPointer());
}

void VYNCrossDataSourceModelPrivate::initTreeData()
{
    deleteNodes();
    m_rootNode = new VYNCrossDataSourceModelTreeNode();
    m_nodes.insert(-1, m_rootNode);
    clearCache();
    if (m_masterView) {
        const int count = m_masterView->recordsCount();
        for (int i = 0; i < count; ++i) {
            VYNCrossDataSourceModelTreeNode *node = createNode(m_masterView->getRecord(i));
            VYNCustomTreeNode *parent = node ? node->getParent() : nullptr;
            if (parent)
                parent->moveChild(parent->indexofChild(node, false), parent->getChildCount() - 1);
        }
    }
    clearCache();
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::createNode(const IVYNRecordPtr &rec)
{
    if (!rec)
        return nullptr;
    const int id = rec->id();
    if (VYNCrossDataSourceModelTreeNode *existing = getTreeNode(id))
        return existing;
    VYNCrossDataSourceModelTreeNode *parent = m_rootNode;
    if (!m_parentFieldName.isEmpty()) {
        IVYNRecordPtr parentRecord = rec->masterRecord(m_parentFieldName);
        if (parentRecord && !m_visiting.contains(parentRecord->id()) && m_masterView->contains(parentRecord)) {
            m_visiting.insert(id);
            VYNCrossDataSourceModelTreeNode *made = createNode(parentRecord);
            m_visiting.remove(id);
            // The parent chain may have come back to this record.
            if (VYNCrossDataSourceModelTreeNode *existing = getTreeNode(id))
                return existing;
            if (made)
                parent = made;
        }
    }
    VYNCrossDataSourceModelTreeNode *node = createChildByMasterRec(parent, rec);
    m_nodes.insert(id, node);
    return node;
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::createChildByMasterRec(
    VYNCrossDataSourceModelTreeNode *parent, const IVYNRecordPtr &rec)
{
    const int columns = m_settings ? m_settings->getColumnCount() : 0;
    auto *node = new VYNCrossDataSourceModelTreeNode(columns, rec, parent);
    for (int i = 0; i < columns; ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (column->isNormalCol()) {
            node->setMasterOrDetailRec(i, rec);
        } else if (column->isExpandCol()) {
            // A column without a registered detail table keeps its empty cell,
            // so every row stays aligned with the columns.
            std::shared_ptr<IVYNTableView> detail =
                findDetailTableView(column->getHorzTableName(), column->getCrossTableName());
            if (!detail)
                continue;
            checkAndCreateCache(detail, column);
            node->setMasterOrDetailRec(i, findRecordByCache(rec->id(), column->getHorzTablePrimaryKeyID()));
        }
    }
    return node;
}

std::shared_ptr<IVYNTableView> VYNCrossDataSourceModelPrivate::findDetailTableView(const QString &horzTableName,
                                                                                   const QString &crossTableName) const
{
    for (VYNCrossDataModelHorzAndDetailInfo *info : m_horzInfos) {
        if (tableNameOf(info->m_horzView) == horzTableName && tableNameOf(info->m_detailView) == crossTableName)
            return info->m_detailView;
    }
    return nullptr;
}

void VYNCrossDataSourceModelPrivate::checkAndCreateCache(const std::shared_ptr<IVYNTableView> &view,
                                                         VYNTableViewHeaderColumn *column)
{
    if (!column || !view || m_expandDetailCache.contains(column->getHorzTablePrimaryKeyID()))
        return;
    IVYNTable *table = view->getTable();
    if (!table)
        return;
    const QString masterKey = column->getCrossTablePointMasterTableFKName();
    QMap<int, IVYNRecordPtr> byMaster;
    const IVYNRecordList found = table->findRecordsByCondition(
        VYNSqlCondition(column->getCrossTablePointHorzTableFKName(), column->getHorzTablePrimaryKeyID()));
    for (const IVYNRecordPtr &record : found)
        byMaster.insert(record->asInteger(masterKey, true), record);
    m_expandDetailCache.insert(column->getHorzTablePrimaryKeyID(), byMaster);
}

IVYNRecordPtr VYNCrossDataSourceModelPrivate::findRecordByCache(int masterId, int horzId) const
{
    return m_expandDetailCache.value(horzId).value(masterId);
}

void VYNCrossDataSourceModelPrivate::clearCache() { m_expandDetailCache.clear(); }

std::shared_ptr<IVYNTableView> VYNCrossDataSourceModelPrivate::getDetailTableByColum(int column) const
{
    VYNTableViewHeaderColumn *header = m_settings ? m_settings->getColumn(column) : nullptr;
    if (!header)
        return nullptr;
    for (VYNCrossDataModelHorzAndDetailInfo *info : m_horzInfos) {
        if (tableNameOf(info->m_detailView) == header->getCrossTableName())
            return info->m_detailView;
    }
    return nullptr;
}

std::shared_ptr<IVYNTableView> VYNCrossDataSourceModelPrivate::findCrossDetailTableView(const QModelIndex &index) const
{
    return getDetailTableByColum(index.column());
}

IVYNRecordPtr VYNCrossDataSourceModelPrivate::getHorzRecord(int column) const
{
    if (!m_settings || column < 0 || column > m_settings->getColumnCount() || !m_settings->isExpandCol(column))
        return nullptr;
    VYNTableViewHeaderColumn *header = m_settings->getColumn(column);
    for (VYNCrossDataModelHorzAndDetailInfo *info : m_horzInfos) {
        if (tableNameOf(info->m_detailView) != header->getCrossTableName() || !info->m_horzView)
            continue;
        IVYNTable *table = info->m_horzView->getTable();
        IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
        if (!schema)
            continue;
        IVYNRecordPtr found = info->m_horzView->findByCondition(
            VYNSqlCondition(schema->getKeyFieldName(), header->getHorzTablePrimaryKeyID()));
        if (found)
            return found;
    }
    return nullptr;
}

IVYNFieldPtr VYNCrossDataSourceModelPrivate::getField(const QModelIndex &index) const
{
    VYNCrossDataSourceModelTreeNode *node = indexToNode(index);
    IVYNRecordPtr record = node ? node->getMasterOrDetailRec(index.column()) : nullptr;
    if (!record)
        return nullptr;
    const QString name = q_func()->getFieldName(index);
    return name.isEmpty() ? nullptr : record->findField(name);
}

QVariant VYNCrossDataSourceModelPrivate::getData(const QModelIndex &index, int role) const
{
    QVariant value;
    if (!index.isValid())
        return value;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case 519: {
        IVYNFieldPtr field = getField(index);
        if (field)
            value = field->record()->asVariant(q_func()->getFieldName(index));
        if (m_dataRole) {
            if (role == Qt::EditRole)
                m_dataRole->getEditValue(index, field, value);
            else if (role == Qt::DisplayRole)
                m_dataRole->getDisplayValue(index, field, value);
            else
                m_dataRole->getCopyCellValue(index, field, value);
        }
        return value;
    }
    case Qt::BackgroundRole:
        if (m_dataRole)
            m_dataRole->getBackGroundColorValue(index, getField(index), value);
        return value;
    case 270:
        if (m_dataRole)
            return m_dataRole->getVertHeaderIcon(index, q_func()->getMasterRecord(index));
        return value;
    case 28:
        return static_cast<int>(Qt::AlignCenter);
    case 278: {
        VYNCrossDataSourceModelTreeNode *node = indexToNode(index);
        IVYNRecordPtr master = node ? node->getMasterRec() : nullptr;
        return master ? QVariant(master->id()) : value;
    }
    default:
        return value;
    }
}

QVariant VYNCrossDataSourceModelPrivate::getHeaderData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return QVariant();
    const bool inRange = m_settings && section < m_settings->getColumnCount();
    VYNTableViewHeaderColumn *column = inRange ? m_settings->getColumn(section) : nullptr;
    switch (role) {
    case 275:
        if (!m_dataRole)
            return QVariant();
        if (orientation == Qt::Vertical)
            return static_cast<int>(m_dataRole->getVertHeaderIconAlignment(section, column));
        return static_cast<int>(m_dataRole->getHorzHeaderIconAlignment(section, column));
    case Qt::DisplayRole:
        if (orientation == Qt::Horizontal && inRange)
            return column->getDisplayName();
        // Sizes the vertical header for ten characters.
        return QStringLiteral("ssssssssss");
    case Qt::DecorationRole:
        if (!m_dataRole)
            return QVariant();
        if (orientation == Qt::Horizontal)
            return inRange ? m_dataRole->getHorzHeaderIcon(section, column) : QVariant();
        {
            const QModelIndex row = q_func()->index(section, 0);
            if (row.isValid() && indexToNode(row))
                return m_dataRole->getVertHeaderIcon(row, q_func()->getMasterRecord(row));
        }
        return QVariant();
    case Qt::SizeHintRole:
        if (orientation == Qt::Horizontal && section == 0)
            return QSize(100, 22);
        return QVariant();
    case 28:
        if (m_dataRole && inRange)
            return static_cast<int>(m_dataRole->getHorzHeaderIconAlignment(section, column));
        return QVariant();
    case 517:
        if (orientation == Qt::Horizontal && inRange)
            return static_cast<int>(column->getColumnType());
        return QVariant();
    case 520:
        return m_dataRole ? m_dataRole->getHeaderGroupBackColor(section, orientation) : QVariant();
    case 521:
        return m_dataRole ? m_dataRole->getHeaderGroupHeader(section, orientation) : QVariant();
    default:
        return QVariant();
    }
}

// Following record events is not built yet: the tree shows the records as of
// the last build.
void VYNCrossDataSourceModelPrivate::AfterInsertRecord(std::shared_ptr<IVYNRecord>)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::AfterInsertRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::AfterRemoveRecord(std::shared_ptr<IVYNRecord>)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::AfterRemoveRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::AfterMoveRecord(const IVYNTable *, int, int)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::AfterMoveRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::AfterUpdateField(const std::shared_ptr<IVYNRecord> &, const QString &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::AfterUpdateField: not built yet";
}

void VYNCrossDataSourceModelPrivate::AfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &, const QStringList &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::AfterUpdateField_Batch: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterInsertMasterTableRecord(const IVYNRecordPtr &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterInsertMasterTableRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterInsertDetailTableRecord(const IVYNRecordPtr &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterInsertDetailTableRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterInsertGroupDetailTableRecord(const IVYNRecordPtr &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterInsertGroupDetailTableRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterRemoveMasterTableRecord(const IVYNRecordPtr &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterRemoveMasterTableRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterRemoveDetailTableRecord(const IVYNRecordPtr &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterRemoveDetailTableRecord: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterUpdateHorzTableField(const IVYNRecordPtr &, const QString &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterUpdateHorzTableField: not built yet";
}

void VYNCrossDataSourceModelPrivate::doAfterUpdateGroupTableField(const IVYNRecordPtr &, const QString &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doAfterUpdateGroupTableField: not built yet";
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::getForeinParentNode(const IVYNRecordPtr &, bool &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::getForeinParentNode: not built yet";
    return nullptr;
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::getForeinNewParentNode(const IVYNRecordPtr &, int,
                                                                                        bool &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::getForeinNewParentNode: not built yet";
    return nullptr;
}

void VYNCrossDataSourceModelPrivate::delayInsertNodes() {}

void VYNCrossDataSourceModelPrivate::doUpdateMasterTablePidFileld(const IVYNRecordPtr &, const QString &)
{
    qWarning() << "VYNCrossDataSourceModelPrivate::doUpdateMasterTablePidFileld: not built yet";
}
