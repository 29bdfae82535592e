#include "VYNDataSourceModelPrivate.h"

#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNStandardModelTreeNode.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNTableView.h"

VYNDataSourceModelPrivate::VYNDataSourceModelPrivate()
{
    m_rootNode = new VYNStandardModelTreeNode();
    appendTreeNode(-1, m_rootNode);
}

VYNDataSourceModelPrivate::~VYNDataSourceModelPrivate()
{
    if (m_view)
        m_view->removeObserver(this);
    clearTreeCache();
    m_view.reset();
    m_compareView.reset();
}

VYNDataSourceModel *VYNDataSourceModelPrivate::q_func() const { return static_cast<VYNDataSourceModel *>(q_ptr); }

void VYNDataSourceModelPrivate::setView(std::shared_ptr<IVYNTableView> view, std::shared_ptr<IVYNTableView> compareView,
                                        bool isTree)
{
    if (!view)
        return;
    m_isTree = isTree;
    q_func()->beginResetModel();
    doBeforeSetDbView();
    m_view = std::move(view);
    m_compareView = std::move(compareView);
    doAfterSetDbView();
    q_func()->endResetModel();
}

void VYNDataSourceModelPrivate::doBeforeSetDbView()
{
    if (m_view)
        m_view->removeObserver(this);
    clearTreeCache();
}

void VYNDataSourceModelPrivate::doAfterSetDbView()
{
    m_view->addObserver(this);
    IVYNTableSchema *schema = m_view->getTable() ? m_view->getTable()->getTableSchema() : nullptr;
    m_parentFieldName = schema ? schema->getSelfForeignKeyName() : QString();
    m_keyFieldName = schema ? schema->getKeyFieldName() : QString();
    m_rootNode = new VYNStandardModelTreeNode();
    appendTreeNode(-1, m_rootNode);
    createTree();
    creatCompareTree();
}

void VYNDataSourceModelPrivate::clearTreeCache()
{
    for (const QList<VYNStandardModelTreeNode *> &nodes : qAsConst(m_treeCache))
        qDeleteAll(nodes);
    m_treeCache.clear();
    m_rootNode = nullptr;
}

void VYNDataSourceModelPrivate::updateObserverAttach(bool attach)
{
    if (!m_view)
        return;
    m_view->removeObserver(this);
    if (attach)
        m_view->addObserver(this);
}

void VYNDataSourceModelPrivate::moveToLast(VYNStandardModelTreeNode *node)
{
    VYNCustomTreeNode *parent = node ? node->getParent() : nullptr;
    if (!parent)
        return;
    const int position = parent->indexofChild(node, false);
    parent->moveChild(position, parent->getChildCount() - 1);
}

void VYNDataSourceModelPrivate::createTree()
{
    const int count = m_view->recordsCount();
    for (int i = 0; i < count; ++i)
        moveToLast(createNode(m_view->getRecord(i)));
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::createNode(const std::shared_ptr<IVYNRecord> &record)
{
    return createNodeIn(record, false);
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::createCompareNode(const std::shared_ptr<IVYNRecord> &record)
{
    return createNodeIn(record, true);
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::createNodeIn(const std::shared_ptr<IVYNRecord> &record,
                                                                  bool compare)
{
    if (!record)
        return nullptr;
    const int id = record->id();
    if (VYNStandardModelTreeNode *existing = getFirstTreeNode(id))
        return existing;
    VYNStandardModelTreeNode *parent = m_rootNode;
    if (m_isTree && !m_parentFieldName.isEmpty()) {
        std::shared_ptr<IVYNRecord> parentRecord = record->masterRecord(m_parentFieldName);
        const std::shared_ptr<IVYNTableView> &view = compare ? m_compareView : m_view;
        if (parentRecord && !m_visiting.contains(parentRecord->id()) && view->contains(parentRecord)) {
            m_visiting.insert(id);
            VYNStandardModelTreeNode *made = compare ? createCompareNode(parentRecord) : createNode(parentRecord);
            m_visiting.remove(id);
            // The parent chain may have come back to this record.
            if (VYNStandardModelTreeNode *existing = getFirstTreeNode(id))
                return existing;
            if (made)
                parent = made;
        }
    }
    auto *node = new VYNStandardModelTreeNode(record, parent);
    appendTreeNode(id, node);
    return node;
}

void VYNDataSourceModelPrivate::creatCompareTree()
{
    if (!m_compareView)
        return;
    const int count = m_compareView->recordsCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<IVYNRecord> record = m_compareView->getRecord(i);
        if (!record)
            continue;
        std::shared_ptr<IVYNRecord> own = m_view->findByID(record->id());
        if (own) {
            std::shared_ptr<IVYNRecord> compareParent = record->masterRecord(m_parentFieldName);
            std::shared_ptr<IVYNRecord> ownParent = own->masterRecord(m_parentFieldName);
            if (!compareParent || !ownParent || compareParent->id() == ownParent->id())
                continue;
        }
        VYNStandardModelTreeNode *node = createCompareNode(record);
        if (!node)
            continue;
        node->setCompareViewRecord(true);
        moveToLast(node);
    }
}

int VYNDataSourceModelPrivate::getIndexByAsce(VYNStandardModelTreeNode *parent, std::shared_ptr<IVYNRecord> record)
{
    if (!parent || !record)
        return -1;
    return parent->getIndexByasce(record->recno());
}

QList<VYNStandardModelTreeNode *> VYNDataSourceModelPrivate::getParentNodes(const std::shared_ptr<IVYNRecord> &record)
{
    QList<VYNStandardModelTreeNode *> nodes;
    if (!m_parentFieldName.isEmpty() && !record->isNull(m_parentFieldName))
        nodes = getTreeNodes(record->asInteger(m_parentFieldName, true));
    if (nodes.isEmpty())
        nodes.append(m_rootNode);
    return nodes;
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::getFirstParentNode(const std::shared_ptr<IVYNRecord> &record)
{
    if (m_parentFieldName.isEmpty() || record->isNull(m_parentFieldName))
        return m_rootNode;
    VYNStandardModelTreeNode *node = getFirstTreeNode(record->asInteger(m_parentFieldName, true));
    return node ? node : m_rootNode;
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::getFirstTreeNode(int id) const
{
    auto it = m_treeCache.constFind(id);
    return it == m_treeCache.constEnd() || it->isEmpty() ? nullptr : it->first();
}

QList<VYNStandardModelTreeNode *> VYNDataSourceModelPrivate::getTreeNodes(int id) const
{
    return m_treeCache.value(id);
}

void VYNDataSourceModelPrivate::appendTreeNode(int id, VYNStandardModelTreeNode *node) { m_treeCache[id].append(node); }

void VYNDataSourceModelPrivate::appendTreeNode(VYNStandardModelTreeNode *node)
{
    appendTreeNode(node->getNodeID(), node);
    for (VYNCustomTreeNode *child : node->childs())
        appendTreeNode(static_cast<VYNStandardModelTreeNode *>(child));
}

void VYNDataSourceModelPrivate::deleteTreeNode(int id)
{
    qDeleteAll(m_treeCache.take(id));
}

void VYNDataSourceModelPrivate::deleteTreeNode(VYNStandardModelTreeNode *node)
{
    auto it = m_treeCache.find(node->getNodeID());
    if (it != m_treeCache.end()) {
        it->removeOne(node);
        // A record that no longer shows anywhere leaves the index.
        if (it->isEmpty())
            m_treeCache.erase(it);
    }
    delete node;
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::Index2Item(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<VYNStandardModelTreeNode *>(index.internalPointer()) : nullptr;
}

QModelIndex VYNDataSourceModelPrivate::Item2Index(VYNStandardModelTreeNode *node, int column) const
{
    if (!m_rootNode || !node)
        return QModelIndex();
    auto *parent = dynamic_cast<VYNStandardModelTreeNode *>(node->getParent());
    if (!parent)
        return QModelIndex();
    return q_func()->createIndex(parent->getChildIndex(node), column, node);
}

void VYNDataSourceModelPrivate::AfterInsertRecord(std::shared_ptr<IVYNRecord> record)
{
    if (!m_rootNode || !record)
        return;
    doAppendRecord(record);
}

QList<VYNStandardModelTreeNode *> VYNDataSourceModelPrivate::doAppendRecord(std::shared_ptr<IVYNRecord> record)
{
    QList<VYNStandardModelTreeNode *> made;
    const QList<VYNStandardModelTreeNode *> parents = getParentNodes(record);
    for (VYNStandardModelTreeNode *parent : parents)
        made.append(doAppendNode(record, parent));
    return made;
}

VYNStandardModelTreeNode *VYNDataSourceModelPrivate::doAppendNode(std::shared_ptr<IVYNRecord> record,
                                                                  VYNStandardModelTreeNode *parent)
{
    const int row = getIndexByAsce(parent, record);
    q_func()->beginInsertRows(Item2Index(parent, 0), row, row);
    auto *node = new VYNStandardModelTreeNode(record, nullptr);
    parent->insertChild(row, node);
    appendTreeNode(node->getNodeID(), node);
    q_func()->endInsertRows();
    return node;
}

void VYNDataSourceModelPrivate::AfterRemoveRecord(std::shared_ptr<IVYNRecord> record)
{
    if (!m_rootNode || !record)
        return;
    VYNDataSourceModelPrivate::doDeleteRecord(record);
}

void VYNDataSourceModelPrivate::doDeleteRecord(std::shared_ptr<IVYNRecord> record)
{
    QList<VYNStandardModelTreeNode *> nodes = getTreeNodes(record->id());
    if (nodes.isEmpty())
        return;
    removeNodes(nodes);
    doDeleteRecord(record);
}

void VYNDataSourceModelPrivate::removeNodes(QList<VYNStandardModelTreeNode *> &nodes)
{
    for (VYNStandardModelTreeNode *node : qAsConst(nodes))
        removeNode(node);
}

void VYNDataSourceModelPrivate::removeNode(VYNStandardModelTreeNode *node)
{
    auto *parent = dynamic_cast<VYNStandardModelTreeNode *>(node->getParent());
    if (parent) {
        const int row = parent->getChildIndex(node);
        q_func()->beginRemoveRows(Item2Index(parent, 0), row, row);
        parent->deleteChild(node);
        q_func()->endRemoveRows();
    }
    for (VYNCustomTreeNode *descendant : node->getAllChild())
        deleteTreeNode(static_cast<VYNStandardModelTreeNode *>(descendant));
    deleteTreeNode(node);
}

void VYNDataSourceModelPrivate::AfterMoveRecord(const IVYNTable *table, int from, int to)
{
    if (!m_rootNode)
        return;
    doMoveRecord(table, from, to);
}

void VYNDataSourceModelPrivate::doMoveRecord(const IVYNTable *table, int, int to)
{
    if (!table)
        return;
    std::shared_ptr<IVYNRecord> record = const_cast<IVYNTable *>(table)->getRecord(to);
    if (!record)
        return;
    const QList<VYNStandardModelTreeNode *> nodes = getTreeNodes(record->id());
    for (VYNStandardModelTreeNode *node : nodes) {
        auto *parent = dynamic_cast<VYNStandardModelTreeNode *>(node->getParent());
        if (!parent)
            return;
        const int oldRow = parent->getChildIndex(node);
        const int newRow = getIndexByAsce(parent, record);
        if (oldRow == newRow)
            return;
        const QModelIndex parentIndex = Item2Index(parent, 0);
        q_func()->beginMoveRows(parentIndex, oldRow, oldRow, parentIndex, newRow > oldRow ? newRow + 1 : newRow);
        parent->deleteChild(node);
        parent->insertChild(newRow, node);
        q_func()->endMoveRows();
    }
}

void VYNDataSourceModelPrivate::AfterUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (!m_rootNode || !record || fieldName.isEmpty())
        return;
    doUpdateField(record, fieldName);
}

void VYNDataSourceModelPrivate::doUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (!m_parentFieldName.isEmpty() && m_parentFieldName == fieldName)
        doUpdatePIDField(record, fieldName);
    else
        doUpdateOtherField(record, fieldName);
}

void VYNDataSourceModelPrivate::doUpdateOtherField(const std::shared_ptr<IVYNRecord> &record,
                                                   const QString &fieldName)
{
    int column = -1;
    for (int i = 0; i < m_settings->getColumnCount(); ++i) {
        if (m_settings->getColumn(i)->getFieldName() == fieldName) {
            column = i;
            break;
        }
    }
    if (column < 0)
        return;
    const QList<VYNStandardModelTreeNode *> nodes = getTreeNodes(record->id());
    for (VYNStandardModelTreeNode *node : nodes) {
        const QModelIndex cell = q_func()->nodeToIndex(node, column);
        emit q_func()->dataChanged(cell, cell, QVector<int>());
        emit q_func()->dataChangeSignal(cell, cell, QVector<int>());
    }
}

void VYNDataSourceModelPrivate::doUpdatePIDField(const std::shared_ptr<IVYNRecord> &record, const QString &)
{
    QList<VYNStandardModelTreeNode *> nodes = getTreeNodes(record->id());
    if (nodes.isEmpty())
        return;
    auto *pattern = static_cast<VYNStandardModelTreeNode *>(nodes.first()->clone());
    removeNodes(nodes);
    addNode(record, pattern);
    for (VYNCustomTreeNode *descendant : pattern->getAllChild())
        delete descendant;
    delete pattern;
}

void VYNDataSourceModelPrivate::addNode(std::shared_ptr<IVYNRecord> record, VYNStandardModelTreeNode *pattern)
{
    const QList<VYNStandardModelTreeNode *> parents = getParentNodes(record);
    for (VYNStandardModelTreeNode *parent : parents) {
        auto *node = static_cast<VYNStandardModelTreeNode *>(pattern->clone());
        const int row = getIndexByAsce(parent, record);
        q_func()->beginInsertRows(Item2Index(parent, 0), row, row);
        parent->insertChild(row, node);
        appendTreeNode(node);
        q_func()->endInsertRows();
    }
}

void VYNDataSourceModelPrivate::AfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                       const QStringList &fieldNames)
{
    if (!m_rootNode || !record || fieldNames.isEmpty())
        return;
    if (!m_parentFieldName.isEmpty() && fieldNames.contains(m_parentFieldName)) {
        doUpdatePIDField(record, m_parentFieldName);
        if (fieldNames.size() == 1)
            return;
    }
    VYNStandardModelTreeNode *node = getFirstTreeNode(record->id());
    if (!node)
        return;
    const QModelIndex left = q_func()->nodeToIndex(node, 0);
    const QModelIndex right = q_func()->nodeToIndex(node, m_settings->getColumnCount() - 1);
    emit q_func()->dataChanged(left, right, QVector<int>());
    emit q_func()->dataChangeSignal(left, right, QVector<int>());
}

std::shared_ptr<IVYNField> VYNDataSourceModelPrivate::getField(const QModelIndex &index) const
{
    VYNStandardModelTreeNode *node = Index2Item(index);
    std::shared_ptr<IVYNRecord> record = node ? node->getMasterRec() : nullptr;
    VYNTableViewHeaderColumn *column = m_settings ? m_settings->getColumn(index.column()) : nullptr;
    if (!record || !column || column->getFieldName().isEmpty())
        return nullptr;
    return record->findField(column->getFieldName());
}

QVariant VYNDataSourceModelPrivate::getDisplayRoleValue(const QModelIndex &index) const
{
    std::shared_ptr<IVYNField> field = getField(index);
    QVariant value = field ? field->asVariant() : QVariant();
    if (m_dataRole)
        m_dataRole->getDisplayValue(index, field, value);
    return value;
}

QVariant VYNDataSourceModelPrivate::getEditRoleValue(const QModelIndex &index) const
{
    std::shared_ptr<IVYNField> field = getField(index);
    QVariant value = field ? field->asVariant() : QVariant();
    if (m_dataRole)
        m_dataRole->getEditValue(index, field, value);
    return value;
}

QVariant VYNDataSourceModelPrivate::getCopyCellRoleValue(const QModelIndex &index) const
{
    std::shared_ptr<IVYNField> field = getField(index);
    QVariant value = field ? field->asVariant() : QVariant();
    if (m_dataRole && field)
        m_dataRole->getCopyCellValue(index, field, value);
    return value;
}

QVariant VYNDataSourceModelPrivate::getData(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return getDisplayRoleValue(index);
    case Qt::EditRole:
        return getEditRoleValue(index);
    case Qt::BackgroundRole: {
        QVariant value;
        if (m_dataRole)
            m_dataRole->getBackGroundColorValue(index, getField(index), value);
        return value;
    }
    case 270: {
        VYNStandardModelTreeNode *node = Index2Item(index);
        return m_dataRole ? m_dataRole->getVertHeaderIcon(index, node ? node->getMasterRec() : nullptr) : QVariant();
    }
    case 278: {
        VYNStandardModelTreeNode *node = Index2Item(index);
        return node && node->getMasterRec() ? QVariant(node->getMasterRec()->id()) : QVariant();
    }
    case 519:
        return getCopyCellRoleValue(index);
    default:
        return QVariant();
    }
}

QVariant VYNDataSourceModelPrivate::getHeaderData(int section, Qt::Orientation orientation, int role) const
{
    const bool inRange = section >= 0 && section < m_settings->getColumnCount();
    switch (role) {
    case Qt::DisplayRole: {
        VYNTableViewHeaderColumn *column = m_settings->getColumn(section);
        return orientation == Qt::Horizontal && column ? QVariant(column->getDisplayName()) : QVariant();
    }
    case Qt::DecorationRole:
        if (orientation == Qt::Horizontal && m_dataRole && inRange)
            return m_dataRole->getHorzHeaderIcon(section, m_settings->getColumn(section));
        return QVariant();
    case 28:
        if (m_dataRole && inRange)
            return static_cast<int>(m_dataRole->getHorzHeaderIconAlignment(section, m_settings->getColumn(section)));
        return QVariant();
    case 275:
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    case 520:
        return m_dataRole ? m_dataRole->getHeaderGroupBackColor(section, orientation) : QVariant();
    case 521:
        return m_dataRole ? m_dataRole->getHeaderGroupHeader(section, orientation) : QVariant();
    default:
        return QVariant();
    }
}

bool VYNDataSourceModelPrivate::needSetData(const QModelIndex &index, const QVariant &value)
{
    const QVariant current = getEditRoleValue(index);
    if (current.isNull() && value.isNull())
        return false;
    return current != value;
}

bool VYNDataSourceModelPrivate::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    if (role != Qt::EditRole)
        return true;
    if (!needSetData(index, value))
        return true;
    return setEditRoleData(index, value);
}

bool VYNDataSourceModelPrivate::setEditRoleData(const QModelIndex &index, const QVariant &value)
{
    std::shared_ptr<IVYNField> field = getField(index);
    bool handled = false;
    bool needLog = false;
    if (m_dataRole)
        m_dataRole->setData(index, field, value, handled, needLog, nullptr);
    const bool result = handled ? true : doSaveToDB(field, value);
    if (needLog && m_dataRole)
        m_dataRole->logCommand(index, field, value, handled, needLog, nullptr);
    return result;
}

bool VYNDataSourceModelPrivate::doSaveToDB(std::shared_ptr<IVYNField> field, const QVariant &value)
{
    if (!field)
        return false;
    if (value.isNull()) {
        field->setIsNull();
        return true;
    }
    bool ok = true;
    switch (field->getFieldDataType()) {
    case QVariant::Bool:
        field->setAsBool(value.toBool());
        break;
    case QVariant::Int: {
        const int number = value.toInt(&ok);
        if (!ok)
            return false;
        field->setAsInteger(number);
        break;
    }
    case QVariant::Double: {
        const double number = value.toDouble(&ok);
        if (!ok)
            return false;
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
    return true;
}
