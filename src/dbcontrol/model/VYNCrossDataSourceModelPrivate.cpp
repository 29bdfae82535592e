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
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNTableView.h"
#include "VYNSqlCondition.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSize>

namespace {
QString tableNameOf(const std::shared_ptr<IVYNTableView> &view)
{
    IVYNTable *table = view ? view->getTable() : nullptr;
    return table ? table->getTableName() : QString();
}

QString tableNameOf(const IVYNRecordPtr &record)
{
    IVYNTable *table = record ? record->table() : nullptr;
    return table ? table->getTableName() : QString();
}

bool sameTable(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// A grouped caption is "group|caption"; the column's own caption is always the last part.
QString ownCaption(const QString &displayName)
{
    return displayName.split(QLatin1Char('|')).last();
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

namespace {

// A registration replaces the one over the same first view; the model watches both views of
// whichever registration it keeps.
template <typename Info, typename Views, typename Observer>
void replaceRegistration(QList<Info *> &infos, Info *info, Views views, Observer *observer)
{
    if (!info)
        return;
    for (int i = infos.size() - 1; i >= 0; --i) {
        Info *old = infos.at(i);
        if (views(old).first != views(info).first)
            continue;
        for (const auto &view : {views(old).first, views(old).second}) {
            if (view)
                view->removeObserver(observer);
        }
        infos.removeAt(i);
        delete old;
        break;
    }
    for (const auto &view : {views(info).first, views(info).second}) {
        if (view)
            view->addObserver(observer);
    }
    infos.append(info);
}

} // namespace

void VYNCrossDataSourceModelPrivate::registerHorzAndDetail(VYNCrossDataModelHorzAndDetailInfo *info)
{
    replaceRegistration(
        m_horzInfos, info,
        [](VYNCrossDataModelHorzAndDetailInfo *i) { return qMakePair(i->m_horzView, i->m_detailView); }, this);
}

void VYNCrossDataSourceModelPrivate::registerGroupAndDetail(VYNCrossDataModelGroupAndDetailInfo *info)
{
    replaceRegistration(
        m_groupInfos, info,
        [](VYNCrossDataModelGroupAndDetailInfo *i) { return qMakePair(i->m_groupView, i->m_groupDetailView); }, this);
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

void VYNCrossDataSourceModelPrivate::signalCell(VYNCrossDataSourceModelTreeNode *node, int column)
{
    const QModelIndex index = q_func()->nodeToIndex(node, column);
    emit q_func()->dataChangeSignal(index, index, QVector<int>());
}

bool VYNCrossDataSourceModelPrivate::isMasterTableRec(const IVYNRecordPtr &rec) const
{
    return sameTable(tableNameOf(rec), tableNameOf(m_masterView));
}

bool VYNCrossDataSourceModelPrivate::isHorzTableRec(const IVYNRecordPtr &rec) const
{
    const QString name = tableNameOf(rec);
    for (VYNCrossDataModelHorzAndDetailInfo *info : m_horzInfos) {
        if (sameTable(name, tableNameOf(info->m_horzView)))
            return true;
    }
    return false;
}

bool VYNCrossDataSourceModelPrivate::isGroupTableRec(const IVYNRecordPtr &rec) const
{
    const QString name = tableNameOf(rec);
    for (VYNCrossDataModelGroupAndDetailInfo *info : m_groupInfos) {
        if (sameTable(name, tableNameOf(info->m_groupView)))
            return true;
    }
    return false;
}

bool VYNCrossDataSourceModelPrivate::isGroupDetailTableRec(const IVYNRecordPtr &rec) const
{
    const QString name = tableNameOf(rec);
    for (VYNCrossDataModelGroupAndDetailInfo *info : m_groupInfos) {
        if (sameTable(name, tableNameOf(info->m_groupDetailView)))
            return true;
    }
    return false;
}

void VYNCrossDataSourceModelPrivate::AfterInsertRecord(std::shared_ptr<IVYNRecord> record)
{
    if (!m_rootNode || !m_masterView || !record)
        return;
    if (isMasterTableRec(record))
        doAfterInsertMasterTableRecord(record);
    else if (isHorzTableRec(record))
        emit q_func()->onAddHorzTableRecord(record);
    else if (isGroupDetailTableRec(record))
        doAfterInsertGroupDetailTableRecord(record);
    else
        doAfterInsertDetailTableRecord(record);
}

void VYNCrossDataSourceModelPrivate::AfterRemoveRecord(std::shared_ptr<IVYNRecord> record)
{
    if (!m_rootNode || !m_masterView || !record)
        return;
    if (isMasterTableRec(record))
        doAfterRemoveMasterTableRecord(record);
    else if (isHorzTableRec(record))
        emit q_func()->onRemoveHorzTableRecord(record);
    else if (isGroupTableRec(record))
        doAfterRemoveGroupTableRecord(record);
    else if (isGroupDetailTableRec(record))
        doAfterRemoveGroupDetailTableRecord(record);
    else
        doAfterRemoveDetailTableRecord(record);
}

void VYNCrossDataSourceModelPrivate::AfterMoveRecord(const IVYNTable *table, int from, int to)
{
    if (!m_rootNode || !m_masterView || !table)
        return;
    if (sameTable(table->getTableName(), tableNameOf(m_masterView)))
        doAfterMoveMasterTableRecord(table, from, to);
}

void VYNCrossDataSourceModelPrivate::AfterUpdateField(const std::shared_ptr<IVYNRecord> &record,
                                                      const QString &fieldName)
{
    if (!m_rootNode || !m_masterView || !record)
        return;
    switch (getUpdatedFieldTableType(record, fieldName)) {
    case ttMaster:
        doAfterUpdateMasterTableField(record, fieldName);
        break;
    case ttHorz:
        doAfterUpdateHorzTableField(record, fieldName);
        break;
    case ttDetail:
        doAfterUpdateDetailTableField(record, fieldName);
        break;
    case ttGroup:
        doAfterUpdateGroupTableField(record, fieldName);
        break;
    case ttGroupDetail:
        doAfterUpdateGroupDetailTableField(record, fieldName);
        break;
    case ttNone:
        qWarning() << " it may be a error";
        break;
    }
    if (fieldName == QLatin1String("FrontColumn"))
        emit q_func()->onFrontColChanged(record, fieldName);
}

void VYNCrossDataSourceModelPrivate::AfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                            const QStringList &fieldNames)
{
    if (!m_rootNode || !m_masterView || !record)
        return;
    if (record->table() == m_masterView->getTable()) {
        bool onlyParent = false;
        if (!m_parentFieldName.isEmpty() && fieldNames.contains(m_parentFieldName)) {
            doUpdateMasterTablePidFileld(record, m_parentFieldName);
            onlyParent = fieldNames.size() == 1;
        }
        if (!onlyParent) {
            VYNCrossDataSourceModelTreeNode *node = getTreeNode(record->id());
            if (!node)
                return;
            const int columns = m_settings ? m_settings->getColumnCount() : 0;
            if (columns > 0) {
                emit q_func()->dataChangeSignal(q_func()->nodeToIndex(node, 0),
                                                q_func()->nodeToIndex(node, columns - 1), QVector<int>());
            }
        }
    } else {
        for (const QString &name : fieldNames)
            AfterUpdateField(record, name);
    }
    if (!m_outsideEdit)
        m_pendingFieldNames.append(fieldNames);
    else if (m_dataRole)
        m_dataRole->afterUpdateField(fieldNames);
}

VYNCrossDataSourceModelPrivate::VYNTableType
VYNCrossDataSourceModelPrivate::getUpdatedFieldTableType(const IVYNRecordPtr &rec, const QString &fieldName) const
{
    if (isMasterTableRec(rec))
        return ttMaster;
    const QString name = tableNameOf(rec);
    const int count = m_settings ? m_settings->getColumnCount() : 0;
    for (int i = 0; i < count; ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (sameTable(column->getHorzTableName(), name) && column->getFieldName() == fieldName)
            return ttHorz;
        if (sameTable(column->getCrossTableName(), name))
            return ttDetail;
        if (sameTable(column->getGroupTableName(), name))
            return ttGroup;
        if (isGroupDetailTableRec(rec))
            return ttGroupDetail;
    }
    return ttNone;
}

int VYNCrossDataSourceModelPrivate::findInsertPosition(VYNCrossDataSourceModelTreeNode *parent,
                                                       const IVYNRecordPtr &rec) const
{
    const int count = parent->getChildCount();
    const int recno = rec->recno();
    if (recno == -1)
        return count;
    for (int i = 0; i < count; ++i) {
        auto *child = static_cast<VYNCrossDataSourceModelTreeNode *>(parent->getChild(i));
        IVYNRecordPtr master = child->getMasterRec();
        if (master && master->recno() > recno)
            return i;
    }
    return count;
}

int VYNCrossDataSourceModelPrivate::findAfterMovePosition(const IVYNRecordPtr &rec,
                                                          VYNCrossDataSourceModelTreeNode *parent,
                                                          bool backward) const
{
    const int count = parent->getChildCount();
    const int recno = rec->recno();
    if (recno == -1)
        return count;
    auto recnoAt = [parent, &rec](int i, int &value) {
        auto *child = static_cast<VYNCrossDataSourceModelTreeNode *>(parent->getChild(i));
        IVYNRecordPtr master = child->getMasterRec();
        if (!master || master == rec || master->id() == rec->id())
            return false;
        value = master->recno();
        return true;
    };
    int value = 0;
    if (!backward) {
        for (int i = 0; i < count; ++i) {
            if (recnoAt(i, value) && value >= recno)
                return i;
        }
        return 0;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (recnoAt(i, value) && value <= recno)
            return i;
    }
    return 0;
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::getForeinParentNode(const IVYNRecordPtr &rec,
                                                                                     bool &)
{
    VYNCrossDataSourceModelTreeNode *node = getTreeNode(rec->asInteger(m_parentFieldName, true));
    return node ? node : m_rootNode;
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModelPrivate::getForeinNewParentNode(const IVYNRecordPtr &,
                                                                                        int parentId, bool &)
{
    VYNCrossDataSourceModelTreeNode *node = parentId != -1 ? getTreeNode(parentId) : nullptr;
    return node ? node : m_rootNode;
}

void VYNCrossDataSourceModelPrivate::delayInsertNodes() {}

void VYNCrossDataSourceModelPrivate::doAfterInsertMasterTableRecord(const IVYNRecordPtr &rec)
{
    VYNCrossDataSourceModelTreeNode *parent = m_rootNode;
    if (!m_parentFieldName.isEmpty() && !rec->isNull(m_parentFieldName)) {
        bool skip = false;
        parent = getForeinParentNode(rec, skip);
        if (skip)
            return;
        if (!parent)
            parent = m_rootNode;
    }
    VYNCrossDataSourceModel *q = q_func();
    const int pos = findInsertPosition(parent, rec);
    q->beginInsertRows(q->nodeToIndex(parent, 0), pos, pos);
    VYNCrossDataSourceModelTreeNode *node = createChildByMasterRec(nullptr, rec);
    parent->insertChild(pos, node);
    m_nodes.insert(rec->id(), node);
    q->endInsertRows();
    // Detail records inserted later never enter the cache; the next row must read afresh.
    clearCache();
}

void VYNCrossDataSourceModelPrivate::doAfterRemoveMasterTableRecord(const IVYNRecordPtr &rec)
{
    if (m_batchDelete)
        return;
    VYNCrossDataSourceModelTreeNode *node = getTreeNode(rec->id());
    if (node && node->getParent())
        removeNodeByRoot(node);
}

void VYNCrossDataSourceModelPrivate::removeNodeByRoot(VYNCrossDataSourceModelTreeNode *node)
{
    auto *parent = node ? dynamic_cast<VYNCrossDataSourceModelTreeNode *>(node->getParent()) : nullptr;
    if (!parent)
        return;
    VYNCrossDataSourceModel *q = q_func();
    const int row = parent->getChildIndex(node);
    QList<VYNCustomTreeNode *> subtree{node};
    subtree.append(node->getAllChild());
    q->beginRemoveRows(q->nodeToIndex(parent, 0), row, row);
    for (int i = subtree.size() - 1; i >= 0; --i) {
        auto *gone = static_cast<VYNCrossDataSourceModelTreeNode *>(subtree.at(i));
        if (VYNCustomTreeNode *above = gone->getParent())
            above->deleteChild(gone);
        auto it = m_nodes.find(gone->getNodeID());
        if (it != m_nodes.end() && it.value() == gone)
            m_nodes.erase(it);
        delete gone;
    }
    q->endRemoveRows();
}

void VYNCrossDataSourceModelPrivate::beginBatchDelMasterTableRecord()
{
    q_func()->beginResetModel();
    m_batchDelete = true;
    m_ignoreDetailRemoval = true;
}

void VYNCrossDataSourceModelPrivate::endBatchDelMasterTableRecord()
{
    q_func()->endResetModel();
    m_batchDelete = false;
    m_ignoreDetailRemoval = false;
}

void VYNCrossDataSourceModelPrivate::doAfterMoveMasterTableRecord(const IVYNTable *table, int, int to)
{
    if (!m_rootNode)
        return;
    IVYNRecordPtr record = const_cast<IVYNTable *>(table)->getRecord(to);
    VYNCrossDataSourceModelTreeNode *node = record ? getTreeNode(record->id()) : nullptr;
    auto *parent = node ? dynamic_cast<VYNCrossDataSourceModelTreeNode *>(node->getParent()) : nullptr;
    if (!parent)
        return;
    const int oldPos = parent->getChildIndex(node);
    const int newPos = parent->getIndexByasce(record->recno());
    if (oldPos == newPos || newPos < 0 || newPos >= parent->getChildCount())
        return;
    VYNCrossDataSourceModel *q = q_func();
    const QModelIndex parentIndex = q->nodeToIndex(parent, 0);
    q->beginMoveRows(parentIndex, oldPos, oldPos, parentIndex, newPos > oldPos ? newPos + 1 : newPos);
    parent->moveChild(oldPos, newPos);
    q->endMoveRows();
}

void VYNCrossDataSourceModelPrivate::doAfterMoveDetailTableRecord(const IVYNTable *, int, int) {}

void VYNCrossDataSourceModelPrivate::doAfterUpdateMasterTableField(const IVYNRecordPtr &rec, const QString &fieldName)
{
    if (!m_rootNode)
        return;
    if (!m_parentFieldName.isEmpty() && fieldName == m_parentFieldName)
        doUpdateMasterTablePidFileld(rec, fieldName);
    else
        doUpdateMasterTableOtherFiled(rec, fieldName);
}

void VYNCrossDataSourceModelPrivate::doUpdateMasterTableOtherFiled(const IVYNRecordPtr &rec, const QString &fieldName)
{
    VYNCrossDataSourceModelTreeNode *node = getTreeNode(rec->id());
    if (!node || !m_settings)
        return;
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!column->isExpandCol() && column->getFieldName() == fieldName) {
            signalCell(node, i);
            return;
        }
    }
}

void VYNCrossDataSourceModelPrivate::doUpdateMasterTablePidFileld(const IVYNRecordPtr &rec, const QString &fieldName)
{
    VYNCrossDataSourceModelTreeNode *node = getTreeNode(rec->id());
    if (!node) {
        // A row whose insertion was put off arrives with its parent.
        doAfterInsertMasterTableRecord(rec);
        return;
    }
    auto *oldParent = dynamic_cast<VYNCrossDataSourceModelTreeNode *>(node->getParent());
    if (!oldParent)
        return;
    const int oldParentId = oldParent->getNodeID();
    const int newParentId = rec->isNull(fieldName) ? -1 : rec->asInteger(fieldName, true);
    if (newParentId == oldParentId)
        return;
    bool skip = false;
    VYNCrossDataSourceModelTreeNode *newParent = getForeinNewParentNode(rec, newParentId, skip);
    if (skip || !newParent || newParent->getNodeID() == oldParentId)
        return;
    VYNCrossDataSourceModel *q = q_func();
    const int row = oldParent->getChildIndex(node);
    q->beginRemoveRows(q->nodeToIndex(oldParent, 0), row, row);
    oldParent->deleteChild(node);
    q->endRemoveRows();
    const int pos = findInsertPosition(newParent, rec);
    q->beginInsertRows(q->nodeToIndex(newParent, 0), pos, pos);
    newParent->insertChild(pos, node);
    q->endInsertRows();
}

void VYNCrossDataSourceModelPrivate::scanDetailColumns(const IVYNRecordPtr &rec, bool put)
{
    if (!m_settings)
        return;
    const QString name = tableNameOf(rec);
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!column->isExpandCol() || !sameTable(column->getCrossTableName(), name)
            || column->getHorzTablePrimaryKeyID() != rec->asInteger(column->getCrossTablePointHorzTableFKName(), true))
            continue;
        VYNCrossDataSourceModelTreeNode *node =
            getTreeNode(rec->asInteger(column->getCrossTablePointMasterTableFKName(), true));
        if (!node)
            return;
        node->setMasterOrDetailRec(i, put ? rec : IVYNRecordPtr());
        signalCell(node, i);
    }
}

void VYNCrossDataSourceModelPrivate::doAfterInsertDetailTableRecord(const IVYNRecordPtr &rec)
{
    scanDetailColumns(rec, true);
}

void VYNCrossDataSourceModelPrivate::doAfterRemoveDetailTableRecord(const IVYNRecordPtr &rec)
{
    if (m_ignoreDetailRemoval)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->property("BatchExpandColumn").toBool())
        return;
    scanDetailColumns(rec, false);
}

void VYNCrossDataSourceModelPrivate::doAfterUpdateDetailTableField(const IVYNRecordPtr &rec, const QString &fieldName)
{
    const IVYNFieldPtr field = rec->findField(fieldName);
    switch (getUpdateDetailTableFieldType(field)) {
    case uftMasterFK:
        doUpdateDetailTableMasterFKField(field);
        break;
    case uftHorzFK:
        doUpdateDetailTableHorzFKField(field);
        break;
    case uftValue:
        doUpdateDetailTableNormalField(field);
        break;
    case uftNone:
        break;
    }
}

VYNCrossDataSourceModelPrivate::VYNUpdateFieldType
VYNCrossDataSourceModelPrivate::getUpdateDetailTableFieldType(const IVYNFieldPtr &field) const
{
    if (!field || !m_settings)
        return uftNone;
    const QString name = tableNameOf(field->record());
    const QString fieldName = field->getFieldName();
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!column->isExpandCol() || !sameTable(column->getCrossTableName(), name))
            continue;
        if (fieldName == column->getCrossTablePointMasterTableFKName())
            return uftMasterFK;
        if (fieldName == column->getCrossTablePointHorzTableFKName())
            return uftHorzFK;
        if (fieldName == column->getCrossTableFieldName())
            return uftValue;
    }
    return uftNone;
}

void VYNCrossDataSourceModelPrivate::setDetailCells(VYNCrossDataSourceModelTreeNode *node, const IVYNRecordPtr &rec,
                                                    const IVYNRecordPtr &cell)
{
    const QString name = tableNameOf(rec);
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!column->isExpandCol() || !sameTable(column->getCrossTableName(), name)
            || column->getHorzTablePrimaryKeyID() != rec->asInteger(column->getCrossTablePointHorzTableFKName(), true))
            continue;
        node->setMasterOrDetailRec(i, cell);
        signalCell(node, i);
    }
}

void VYNCrossDataSourceModelPrivate::doUpdateDetailTableMasterFKField(const IVYNFieldPtr &field)
{
    if (doUpdateOldNode(field))
        doUpdateNewMasterNode(field);
}

VYNCrossDataSourceModelTreeNode *
VYNCrossDataSourceModelPrivate::findTreeNodeByCrossTablePKField(const IVYNFieldPtr &field) const
{
    IVYNRecordPtr rec = field ? field->record() : nullptr;
    if (!rec || !m_settings)
        return nullptr;
    const QString name = tableNameOf(rec);
    QList<int> columns;
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        // Also the columns of the record's own horizontal key, so a re-pointed record leaves its old cell.
        if (column->isExpandCol() && sameTable(column->getCrossTableName(), name)
            && column->getHorzTablePrimaryKeyID()
                == rec->asInteger(column->getCrossTablePointHorzTableFKName(), true))
            columns.append(i);
    }
    if (columns.isEmpty())
        return nullptr;
    for (VYNCrossDataSourceModelTreeNode *node : m_nodes) {
        for (int i : qAsConst(columns)) {
            IVYNRecordPtr cell = node->getMasterOrDetailRec(i);
            if (cell && cell->id() == rec->id())
                return node;
        }
    }
    return nullptr;
}

bool VYNCrossDataSourceModelPrivate::doUpdateOldNode(const IVYNFieldPtr &field)
{
    VYNCrossDataSourceModelTreeNode *node = findTreeNodeByCrossTablePKField(field);
    if (!node)
        return true;
    if (field->asInteger() == node->getNodeID())
        return false;
    setDetailCells(node, field->record(), IVYNRecordPtr());
    return true;
}

void VYNCrossDataSourceModelPrivate::doUpdateNewMasterNode(const IVYNFieldPtr &field)
{
    if (!field || field->isNull())
        return;
    VYNCrossDataSourceModelTreeNode *node = getTreeNode(field->asInteger());
    if (node)
        setDetailCells(node, field->record(), field->record());
}

void VYNCrossDataSourceModelPrivate::getDetailTablePKNameByFKField(const IVYNFieldPtr &field, QString &masterKeyName,
                                                                   QString &horzKeyName) const
{
    const QString name = tableNameOf(field->record());
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (column->isExpandCol() && sameTable(column->getCrossTableName(), name)
            && column->getCrossTablePointHorzTableFKName() == field->getFieldName()) {
            masterKeyName = column->getCrossTablePointMasterTableFKName();
            horzKeyName = column->getCrossTablePointHorzTableFKName();
            return;
        }
    }
}

void VYNCrossDataSourceModelPrivate::updateExpandColDetailCache(int horzId, int masterId, const IVYNRecordPtr &rec)
{
    auto it = m_expandDetailCache.find(horzId);
    if (it != m_expandDetailCache.end())
        it->insert(masterId, rec);
}

void VYNCrossDataSourceModelPrivate::doUpdateDetailTableHorzFKField(const IVYNFieldPtr &field)
{
    QString masterKeyName;
    QString horzKeyName;
    getDetailTablePKNameByFKField(field, masterKeyName, horzKeyName);
    if (masterKeyName.isEmpty() || horzKeyName.isEmpty())
        return;
    IVYNRecordPtr rec = field->record();
    const int masterId = rec->asInteger(masterKeyName, true);
    updateExpandColDetailCache(rec->asInteger(horzKeyName, true), masterId, rec);
    VYNCrossDataSourceModelTreeNode *node = getTreeNode(masterId);
    if (!node)
        return;
    const QString name = tableNameOf(rec);
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!column->isExpandCol() || !sameTable(column->getCrossTableName(), name))
            continue;
        IVYNRecordPtr cell = node->getMasterOrDetailRec(i);
        if (cell && cell->id() == rec->id()) {
            node->setMasterOrDetailRec(i, IVYNRecordPtr());
            signalCell(node, i);
        }
    }
    setDetailCells(node, rec, rec);
}

void VYNCrossDataSourceModelPrivate::doUpdateDetailTableNormalField(const IVYNFieldPtr &field)
{
    IVYNRecordPtr rec = field->record();
    const QString name = tableNameOf(rec);
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!column->isExpandCol() || !sameTable(column->getCrossTableName(), name)
            || column->getHorzTablePrimaryKeyID() != rec->asInteger(column->getCrossTablePointHorzTableFKName(), true)
            || column->getCrossTableFieldName() != field->getFieldName())
            continue;
        if (VYNCrossDataSourceModelTreeNode *node =
                getTreeNode(rec->asInteger(column->getCrossTablePointMasterTableFKName(), true)))
            signalCell(node, i);
    }
}

// Captions and column groups.

VYNTableViewHeaderColumn *VYNCrossDataSourceModelPrivate::findColumnByOnlyName(const QString &onlyName,
                                                                               int *colIndex) const
{
    const int count = m_settings ? m_settings->getColumnCount() : 0;
    for (int i = 0; i < count; ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (column->getOnlyName().compare(onlyName, Qt::CaseInsensitive) == 0) {
            *colIndex = i;
            return column;
        }
    }
    return nullptr;
}

IVYNRecordPtr VYNCrossDataSourceModelPrivate::findGroupRecord(const IVYNRecordPtr &groupDetail) const
{
    VYNCrossDataModelGroupAndDetailInfo *info = m_groupInfos.value(0);
    if (!info)
        return nullptr;
    if (IVYNRecordPtr group = groupDetail->masterRecord(info->m_groupDetailGroupField))
        return group;
    // The group key need not be declared a foreign key; the group view knows the record.
    if (!info->m_groupView || groupDetail->isNull(info->m_groupDetailGroupField))
        return nullptr;
    return info->m_groupView->findByID(groupDetail->asInteger(info->m_groupDetailGroupField, true));
}

void VYNCrossDataSourceModelPrivate::doAfterUpdateHorzTableField(const IVYNRecordPtr &rec, const QString &fieldName)
{
    const QString name = tableNameOf(rec);
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (!sameTable(column->getHorzTableName(), name) || column->getHorzTablePrimaryKeyID() != rec->id()
            || column->getFieldName() != fieldName)
            continue;
        QStringList parts = column->getDisplayName().split(QLatin1Char('|'));
        if (parts.isEmpty())
            continue;
        parts.last() = rec->asString(fieldName);
        q_func()->setHeaderData(i, Qt::Horizontal, parts.join(QLatin1Char('|')), Qt::EditRole);
    }
}

void VYNCrossDataSourceModelPrivate::doAfterInsertGroupDetailTableRecord(const IVYNRecordPtr &rec)
{
    VYNCrossDataModelGroupAndDetailInfo *info = m_groupInfos.value(0);
    if (!info)
        return;
    VYNCrossDataSourceModel *q = q_func();
    const int groupId = rec->asInteger(info->m_groupDetailGroupField, true);
    IVYNRecordPtr group = findGroupRecord(rec);
    if (!group)
        return;
    const QString caption = group->asString(info->m_groupCaptionField);
    int colIndex = -1;
    VYNTableViewHeaderColumn *column = findColumnByOnlyName(rec->asString(info->m_groupDetailColumnField), &colIndex);
    if (column && !column->getDisplayName().contains(QLatin1Char('|'))) {
        emit q->newGroupDetailInserted(groupId, colIndex);
        column->setGroupID(groupId);
        column->setDisplayName(caption + QLatin1Char('|') + column->getDisplayName());
        q->setHeaderData(colIndex, Qt::Horizontal, column->getDisplayName(), Qt::EditRole);
    }
    emit q->insertGroupDetilRecord();
}

void VYNCrossDataSourceModelPrivate::doAfterRemoveGroupDetailTableRecord(const IVYNRecordPtr &rec)
{
    VYNCrossDataModelGroupAndDetailInfo *info = m_groupInfos.value(0);
    if (!info)
        return;
    int colIndex = -1;
    VYNTableViewHeaderColumn *column = findColumnByOnlyName(rec->asString(info->m_groupDetailColumnField), &colIndex);
    if (!column)
        return;
    q_func()->setHeaderData(colIndex, Qt::Horizontal, ownCaption(column->getDisplayName()), Qt::EditRole);
    column->setGroupID(0);
}

void VYNCrossDataSourceModelPrivate::doAfterUpdateGroupDetailTableField(const IVYNRecordPtr &rec,
                                                                        const QString &fieldName)
{
    VYNCrossDataModelGroupAndDetailInfo *info = m_groupInfos.value(0);
    if (!info)
        return;
    const int newGroupId = rec->asInteger(fieldName, true);
    IVYNRecordPtr group = findGroupRecord(rec);
    const QString caption = group ? group->asString(info->m_groupCaptionField) : QString();
    int colIndex = -1;
    VYNTableViewHeaderColumn *column = findColumnByOnlyName(rec->asString(info->m_groupDetailColumnField), &colIndex);
    if (!column)
        return;
    column->setGroupID(newGroupId);
    const QString name = caption + QLatin1Char('|') + ownCaption(column->getDisplayName());
    column->setDisplayName(name);
    q_func()->setHeaderData(colIndex, Qt::Horizontal, name, Qt::EditRole);
}

void VYNCrossDataSourceModelPrivate::doAfterUpdateGroupTableField(const IVYNRecordPtr &rec, const QString &fieldName)
{
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(i);
        if (column->getGroupID() != rec->id())
            continue;
        q_func()->setHeaderData(i, Qt::Horizontal,
                                QString(rec->asString(fieldName) + QLatin1Char('|') + ownCaption(column->getDisplayName())),
                                Qt::EditRole);
    }
}

void VYNCrossDataSourceModelPrivate::doAfterRemoveGroupTableRecord(const IVYNRecordPtr &rec)
{
    IVYNTable *table = rec->table();
    IVYNSQLiteModel *model = table ? table->model() : nullptr;
    IVYNSQLiteModelCommandCenter *center = model ? model->commandCenter() : nullptr;
    if (center && center->undoRedoState() == Redo)
        return;
    q_func()->beginResetModel();
    q_func()->endResetModel();
}

// Columns.

void VYNCrossDataSourceModelPrivate::addColum(int colIndex, VYNTableViewHeaderColumn *column)
{
    if (!m_active || !column)
        return;
    VYNCrossDataSourceModel *q = q_func();
    q->beginInsertColumns(QModelIndex(), colIndex, colIndex);
    doAddCloum(colIndex, column);
    q->endInsertColumns();
}

void VYNCrossDataSourceModelPrivate::doAddCloum(int colIndex, VYNTableViewHeaderColumn *column)
{
    if (column->isVirtualCol())
        doAddVirtualCloum(colIndex);
    else
        doAddDataCloum(colIndex, column);
}

void VYNCrossDataSourceModelPrivate::doAddVirtualCloum(int colIndex)
{
    for (VYNCrossDataSourceModelTreeNode *node : qAsConst(m_nodes)) {
        if (node != m_rootNode)
            node->insertMasterOrDetailRec(colIndex, IVYNRecordPtr());
    }
}

void VYNCrossDataSourceModelPrivate::doAddDataCloum(int colIndex, VYNTableViewHeaderColumn *column)
{
    if (!m_rootNode)
        return;
    const bool masterColumn = column->getHorzTablePrimaryKeyID() == -1;
    std::shared_ptr<IVYNTableView> view = masterColumn ? nullptr : getDetailTableByColum(colIndex);
    IVYNTable *table = view ? view->getTable() : nullptr;
    if (table)
        createDetailCache(table, column);
    for (VYNCustomTreeNode *child : m_rootNode->childs()) {
        auto *node = static_cast<VYNCrossDataSourceModelTreeNode *>(child);
        if (masterColumn) {
            node->insertMasterOrDetailRec(colIndex, node->getMasterRec());
            recurInsertMasterRecForChild(colIndex, node);
        } else {
            // Without a detail table the cells stay empty, but every row still gets one.
            IVYNRecordPtr master = node->getMasterRec();
            node->insertMasterOrDetailRec(colIndex, table && master ? findRecordFromDetailCache(master->id())
                                                                    : IVYNRecordPtr());
            recurInsertDetailRecForChild(colIndex, column, table, node);
        }
    }
    clearDetailCache();
}

void VYNCrossDataSourceModelPrivate::recurInsertMasterRecForChild(int colIndex, VYNCrossDataSourceModelTreeNode *node)
{
    for (VYNCustomTreeNode *child : node->childs()) {
        auto *cross = static_cast<VYNCrossDataSourceModelTreeNode *>(child);
        cross->insertMasterOrDetailRec(colIndex, cross->getMasterRec());
        recurInsertMasterRecForChild(colIndex, cross);
    }
}

void VYNCrossDataSourceModelPrivate::recurInsertDetailRecForChild(int colIndex, VYNTableViewHeaderColumn *column,
                                                                  IVYNTable *table,
                                                                  VYNCrossDataSourceModelTreeNode *node)
{
    for (VYNCustomTreeNode *child : node->childs()) {
        auto *cross = static_cast<VYNCrossDataSourceModelTreeNode *>(child);
        IVYNRecordPtr master = cross->getMasterRec();
        cross->insertMasterOrDetailRec(colIndex, table && master ? findRecordFromDetailCache(master->id())
                                                                 : IVYNRecordPtr());
        recurInsertDetailRecForChild(colIndex, column, table, cross);
    }
}

void VYNCrossDataSourceModelPrivate::createDetailCache(IVYNTable *table, VYNTableViewHeaderColumn *column)
{
    m_columnDetailCache.clear();
    const QString masterKey = column->getCrossTablePointMasterTableFKName();
    const IVYNRecordList found = table->createRecordList(
        VYNSqlCondition(column->getCrossTablePointHorzTableFKName(), column->getHorzTablePrimaryKeyID()), true);
    for (const IVYNRecordPtr &record : found)
        m_columnDetailCache.insert(record->asInteger(masterKey, true), record);
}

IVYNRecordPtr VYNCrossDataSourceModelPrivate::findRecordFromDetailCache(int masterId) const
{
    return m_columnDetailCache.value(masterId);
}

void VYNCrossDataSourceModelPrivate::clearDetailCache() { m_columnDetailCache.clear(); }

void VYNCrossDataSourceModelPrivate::removeColumn(int colIndex, VYNTableViewHeaderColumn *)
{
    if (!m_active)
        return;
    VYNCrossDataSourceModel *q = q_func();
    q->beginRemoveColumns(QModelIndex(), colIndex, colIndex);
    doDeleteCloum(colIndex);
    q->endRemoveColumns();
}

void VYNCrossDataSourceModelPrivate::doDeleteCloum(int colIndex)
{
    if (m_rootNode)
        recurDeleteRecForChild(colIndex, m_rootNode);
}

void VYNCrossDataSourceModelPrivate::recurDeleteRecForChild(int colIndex, VYNCrossDataSourceModelTreeNode *node)
{
    for (VYNCustomTreeNode *child : node->childs()) {
        auto *cross = static_cast<VYNCrossDataSourceModelTreeNode *>(child);
        cross->removeMasterOrDetailRec(colIndex);
        recurDeleteRecForChild(colIndex, cross);
    }
}

void VYNCrossDataSourceModelPrivate::updateColumn(VYNTableViewHeaderColumn *)
{
    if (!m_active)
        return;
    q_func()->beginResetModel();
    q_func()->endResetModel();
}

void VYNCrossDataSourceModelPrivate::moveColumn(int from, int to)
{
    if (!m_active)
        return;
    q_func()->beginResetModel();
    doMoveColumn(from, to);
    q_func()->endResetModel();
}

void VYNCrossDataSourceModelPrivate::doMoveColumn(int from, int to)
{
    for (VYNCrossDataSourceModelTreeNode *node : qAsConst(m_nodes))
        node->moveDataRec(from, to);
}

// Editing.

bool VYNCrossDataSourceModelPrivate::needSetData(const QModelIndex &index, const QVariant &value) const
{
    const QVariant old = getData(index, Qt::EditRole);
    if (old.isNull() && value.toString().isEmpty())
        return false;
    return value != old;
}

bool VYNCrossDataSourceModelPrivate::setData(const QModelIndex &index, const QVariant &value)
{
    if (!needSetData(index, value))
        return true;
    m_outsideEdit = false;
    bool ok = true;
    IVYNTable *masterTable = m_masterView ? m_masterView->getTable() : nullptr;
    IVYNSQLiteModel *records = masterTable ? masterTable->model() : nullptr;
    if (records)
        records->beginPauseEvent();
    IVYNFieldPtr field = getField(index);
    bool handled = false;
    bool needLog = false;
    IVYNSQLiteModel *logModel = nullptr;
    if (m_dataRole) {
        const bool hadField = field != nullptr;
        ok = m_dataRole->setData(index, field, value, handled, needLog, &logModel);
        // The role may have created the cell's detail record; its insertion put it into the cell.
        if (!hadField)
            field = getField(index);
        if (needLog)
            m_dataRole->logCommand(index, field, value, handled, needLog, logModel);
    }
    if (!handled && field)
        ok = doSaveToDB(field, value) && ok;
    if (records)
        records->endPauseEvent();
    if (m_dataRole)
        m_dataRole->afterUpdateField(m_pendingFieldNames);
    m_pendingFieldNames.clear();
    m_outsideEdit = true;
    return ok;
}

bool VYNCrossDataSourceModelPrivate::doSaveToDB(const IVYNFieldPtr &field, const QVariant &value)
{
    if (value.isNull()) {
        field->setIsNull();
        return true;
    }
    IVYNFieldSchema *schema = field->getFieldSchema();
    bool ok = true;
    switch (schema ? schema->getFieldDataType() : int(QVariant::Invalid)) {
    case QVariant::Bool:
        field->setAsBool(value.toBool());
        break;
    case QVariant::Int: {
        const int number = value.toInt(&ok);
        if (ok)
            field->setAsInteger(number);
        break;
    }
    case QVariant::Double: {
        const double number = value.toDouble(&ok);
        if (ok)
            field->setAsDouble(number);
        break;
    }
    case QVariant::String:
        field->setAsString(value.toString());
        break;
    default:
        field->setAsVariant(value);
        break;
    }
    return ok;
}
