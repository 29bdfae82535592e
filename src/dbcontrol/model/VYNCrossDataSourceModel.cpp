#include "VYNCrossDataSourceModel.h"

#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModelPrivate.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNCrossDataSourceModelTreeNode.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNTableView.h"
#include "VYNSqlCondition.h"

#include <QDataStream>
#include <QMimeData>

namespace {
const char kMimeType[] = "application/x-VYNCrossDataSourceModelDataList";
} // namespace

VYNCrossDataSourceModel::VYNCrossDataSourceModel(QObject *parent)
    : VYNCrossDataSourceModel(*new VYNCrossDataSourceModelPrivate, parent)
{
}

VYNCrossDataSourceModel::VYNCrossDataSourceModel(VYNCrossDataSourceModelPrivate &d, QObject *parent)
    : VYNAbstractDataSourceModel(d, parent)
    , m_settings(new VYNCrossDataSourceModelSettings())
{
    initSettings();
}

VYNCrossDataSourceModel::~VYNCrossDataSourceModel()
{
    delete m_settings;
    d_func()->m_settings = nullptr;
}

VYNCrossDataSourceModelPrivate *VYNCrossDataSourceModel::d_func() const
{
    return static_cast<VYNCrossDataSourceModelPrivate *>(d_dsptr);
}

void VYNCrossDataSourceModel::initSettings()
{
    d_func()->m_settings = m_settings;
    connect(m_settings, SIGNAL(insertColumnSignal(int, VYNTableViewHeaderColumn *)), this,
            SLOT(insertColumSlot(int, VYNTableViewHeaderColumn *)), Qt::DirectConnection);
    connect(m_settings, SIGNAL(deleteColumnSignal(int, VYNTableViewHeaderColumn *)), this,
            SLOT(deleteColumnSlot(int, VYNTableViewHeaderColumn *)), Qt::DirectConnection);
    connect(m_settings, SIGNAL(updateColumnSignal(int, VYNTableViewHeaderColumn *)), this,
            SLOT(updateColumnSlot(int, VYNTableViewHeaderColumn *)), Qt::DirectConnection);
    connect(m_settings, SIGNAL(moveColumnSignal(int, int, bool)), this, SLOT(moveColumnSlot(int, int, bool)),
            Qt::DirectConnection);
}

void VYNCrossDataSourceModel::setMasterView(std::shared_ptr<IVYNTableView> view)
{
    d_func()->setMasterView(std::move(view));
}

std::shared_ptr<IVYNTableView> VYNCrossDataSourceModel::getMasterView() const { return d_func()->m_masterView; }
std::shared_ptr<IVYNTableView> VYNCrossDataSourceModel::getView() const { return d_func()->m_masterView; }

void VYNCrossDataSourceModel::registerHorzAndDetail(VYNCrossDataModelHorzAndDetailInfo *info)
{
    d_func()->registerHorzAndDetail(info);
}

void VYNCrossDataSourceModel::registerGroupAndDetail(VYNCrossDataModelGroupAndDetailInfo *info)
{
    d_func()->registerGroupAndDetail(info);
}

void VYNCrossDataSourceModel::registerItemDataRole(VYNDefaultItemDataRole *role) { d_func()->m_dataRole = role; }
void VYNCrossDataSourceModel::unregisterItemDataRole() { d_func()->m_dataRole = nullptr; }

void VYNCrossDataSourceModel::setActive()
{
    beginResetModel();
    d_func()->initTreeData();
    endResetModel();
    d_func()->m_active = true;
}

VYNDataSourceModelSettings *VYNCrossDataSourceModel::settings() const { return m_settings; }

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModel::indexToNode(const QModelIndex &index) const
{
    return d_func()->indexToNode(index);
}

QModelIndex VYNCrossDataSourceModel::nodeToIndex(VYNCustomTreeNode *node, int column) const
{
    auto *cross = dynamic_cast<VYNCrossDataSourceModelTreeNode *>(node);
    if (!cross || !d_func()->m_rootNode)
        return QModelIndex();
    VYNCustomTreeNode *parent = cross->getParent();
    if (!parent)
        return QModelIndex();
    return createIndex(parent->getChildIndex(cross), column, cross);
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModel::getItemByRec(const IVYNRecordPtr &record)
{
    return record ? d_func()->getTreeNode(record->id()) : nullptr;
}

VYNCrossDataSourceModelTreeNode *VYNCrossDataSourceModel::getItemByRecID(const int &id)
{
    return d_func()->getTreeNode(id);
}

IVYNRecordPtr VYNCrossDataSourceModel::getMasterRecord(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    VYNCrossDataSourceModelTreeNode *node = indexToNode(index);
    return node ? node->getMasterRec() : nullptr;
}

IVYNRecordPtr VYNCrossDataSourceModel::getDetailRecord(const QModelIndex &index) const
{
    if (!index.isValid() || !m_settings->isExpandCol(index.column()))
        return nullptr;
    VYNCrossDataSourceModelTreeNode *node = indexToNode(index);
    return node ? node->getMasterOrDetailRec(index.column()) : nullptr;
}

IVYNRecordPtr VYNCrossDataSourceModel::getHorzRecord(int column) const { return d_func()->getHorzRecord(column); }

IVYNRecordPtr VYNCrossDataSourceModel::getHorzRecord(const QModelIndex &index) const
{
    return getHorzRecord(index.column());
}

IVYNFieldPtr VYNCrossDataSourceModel::getField(const QModelIndex &index) const { return d_func()->getField(index); }

QString VYNCrossDataSourceModel::getFieldName(int column) const
{
    VYNTableViewHeaderColumn *header = m_settings->getColumn(column);
    if (!header)
        return QString();
    return header->isExpandCol() ? header->getCrossTableFieldName() : header->getFieldName();
}

QString VYNCrossDataSourceModel::getFieldName(const QModelIndex &index) const { return getFieldName(index.column()); }

QString VYNCrossDataSourceModel::getDisplayName(int column)
{
    VYNTableViewHeaderColumn *header = m_settings->getColumn(column);
    return header ? header->getDisplayName() : QString();
}

bool VYNCrossDataSourceModel::isExpandCol(const QModelIndex &index) const
{
    return m_settings->isExpandCol(index.column());
}

bool VYNCrossDataSourceModel::isVirtualCol(const QModelIndex &index) const
{
    return m_settings->isVirtualCol(index.column());
}

IVYNTableSchema *VYNCrossDataSourceModel::getTableSchema(const QModelIndex &index) const
{
    std::shared_ptr<IVYNTableView> view =
        m_settings->isExpandCol(index.column()) ? d_func()->findCrossDetailTableView(index) : d_func()->m_masterView;
    IVYNTable *table = view ? view->getTable() : nullptr;
    return table ? table->getTableSchema() : nullptr;
}

VYNCrossDataModelHorzAndDetailInfo *VYNCrossDataSourceModel::getRegeistedInfoByHorzTableRec(
    const IVYNRecordPtr &rec) const
{
    IVYNTable *table = rec ? rec->table() : nullptr;
    IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
    if (!schema)
        return nullptr;
    for (VYNCrossDataModelHorzAndDetailInfo *info : d_func()->m_horzInfos) {
        if (info->m_horzView && info->m_horzView->findByCondition(VYNSqlCondition(schema->getKeyFieldName(), rec->id())))
            return info;
    }
    return nullptr;
}

QVariant VYNCrossDataSourceModel::getCheckState(VYNCustomTreeNode *node, int column)
{
    return data(nodeToIndex(node, column), Qt::CheckStateRole);
}

void VYNCrossDataSourceModel::setCheckState(VYNCustomTreeNode *node, int column, Qt::CheckState state)
{
    setData(nodeToIndex(node, column), static_cast<int>(state), Qt::CheckStateRole);
}

QModelIndex VYNCrossDataSourceModel::index(int row, int column, const QModelIndex &parent) const
{
    VYNCrossDataSourceModelPrivate *d = d_func();
    if (!d->m_rootNode)
        return QModelIndex();
    // Only the first column holds the children, as Qt's tree views expect.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    VYNCrossDataSourceModelTreeNode *node = parent.isValid() ? indexToNode(parent) : d->m_rootNode;
    if (!node || row < 0 || row >= node->getChildCount())
        return QModelIndex();
    return createIndex(row, column, node->getChild(row));
}

QModelIndex VYNCrossDataSourceModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    VYNCrossDataSourceModelTreeNode *node = indexToNode(index);
    VYNCustomTreeNode *parentNode = node ? node->getParent() : nullptr;
    if (!parentNode || parentNode == d_func()->m_rootNode)
        return QModelIndex();
    VYNCustomTreeNode *grandParent = parentNode->getParent();
    if (!grandParent)
        return QModelIndex();
    return createIndex(grandParent->getChildIndex(parentNode), 0, parentNode);
}

int VYNCrossDataSourceModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    VYNCrossDataSourceModelTreeNode *node = indexToNode(parent);
    return node ? node->getChildCount() : 0;
}

int VYNCrossDataSourceModel::columnCount(const QModelIndex &) const { return m_settings->getColumnCount(); }

QVariant VYNCrossDataSourceModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.column() == 0 && role == Qt::CheckStateRole)
        return OstrelAbstractItemModel::data(index, role);
    return d_func()->getData(index, role);
}

QVariant VYNCrossDataSourceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d_func()->getHeaderData(section, orientation, role);
}

Qt::ItemFlags VYNCrossDataSourceModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = OstrelAbstractItemModel::flags(index);
    if (!d_func()->m_masterView)
        return base;
    if (index.row() < 0 || index.column() < 0 || index.model() != this)
        return Qt::NoItemFlags;
    return base | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void VYNCrossDataSourceModel::getTopLevelRecList(QList<IVYNRecordPtr> &list)
{
    VYNCrossDataSourceModelPrivate *d = d_func();
    if (!d->m_masterView)
        return;
    if (d->m_parentFieldName.isEmpty()) {
        list = d->m_masterView->findRecordsByCondition(VYNSqlCondition());
        return;
    }
    const int count = d->m_masterView->recordsCount();
    for (int i = 0; i < count; ++i) {
        IVYNRecordPtr record = d->m_masterView->getRecord(i);
        if (record->isNull(d->m_parentFieldName)) {
            list.append(record);
            continue;
        }
        IVYNRecordPtr parent = d->m_masterView->findByCondition(
            VYNSqlCondition(d->m_keyFieldName, record->asInteger(d->m_parentFieldName, true)));
        if (!parent)
            list.append(record);
    }
}

void VYNCrossDataSourceModel::recurCreateChild(VYNCrossDataSourceModelTreeNode *node, const IVYNRecordPtr &rec)
{
    VYNCrossDataSourceModelPrivate *d = d_func();
    if (d->m_parentFieldName.isEmpty() || !d->m_masterView || !rec)
        return;
    const QList<IVYNRecordPtr> children =
        d->m_masterView->findRecordsByCondition(VYNSqlCondition(d->m_parentFieldName, rec->id()));
    for (const IVYNRecordPtr &child : children) {
        VYNCrossDataSourceModelTreeNode *made = d->createChildByMasterRec(node, child);
        d->m_nodes.insert(child->id(), made);
        recurCreateChild(made, child);
    }
}

QString VYNCrossDataSourceModel::getTableNameByField(const IVYNFieldPtr &field) const
{
    IVYNRecordPtr record = field ? field->record() : nullptr;
    IVYNTable *table = record ? record->table() : nullptr;
    return table ? table->getTableName() : QString();
}

bool VYNCrossDataSourceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.column() < 0 || index.model() != this)
        return false;
    switch (role) {
    case Qt::EditRole: {
        const QVariant old = data(index, Qt::EditRole);
        const bool ok = d_func()->setData(index, value);
        if (ok && value != old)
            emit editRoleDataChange(index, value, old);
        return ok;
    }
    case Qt::CheckStateRole:
        OstrelAbstractItemModel::setData(index, value, role);
        emit checkStateChanged(index);
        return true;
    case 257:
    case 260:
        return true;
    case 313:
    case 314:
        return OstrelAbstractItemModel::setData(index, value, role);
    default:
        return false;
    }
}

bool VYNCrossDataSourceModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int)
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_settings->getColumnCount()) {
        m_settings->getColumn(section)->setDisplayName(value.toString());
        emit headerDataChanged(Qt::Horizontal, section, section);
    }
    return true;
}

QStringList VYNCrossDataSourceModel::mimeTypes() const { return {QString::fromLatin1(kMimeType)}; }

QMimeData *VYNCrossDataSourceModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    const QStringList types = mimeTypes();
    if (types.isEmpty())
        return nullptr;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    encodeRecData(indexes, stream);
    auto *mime = new QMimeData();
    mime->setData(types.first(), bytes);
    return mime;
}

void VYNCrossDataSourceModel::encodeRecData(const QModelIndexList &indexes, QDataStream &stream) const
{
    QMap<int, VYNCrossDataSourceModelTreeNode *> nodes;
    for (const QModelIndex &index : indexes) {
        VYNCrossDataSourceModelTreeNode *node = indexToNode(index);
        IVYNRecordPtr master = node ? node->getMasterRec() : nullptr;
        if (master)
            nodes.insert(master->id(), node);
    }
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        IVYNRecordPtr master = it.value()->getMasterRec();
        stream << master->table()->getTableName() + QLatin1Char('|') + QString::number(it.key());
    }
}

// The view that accepts the drop acts on it; the model only says whether it may.
bool VYNCrossDataSourceModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                           const QModelIndex &)
{
    return data && (action == Qt::CopyAction || action == Qt::MoveAction);
}

// The rows keep the master view's order.
void VYNCrossDataSourceModel::sort(int, Qt::SortOrder) {}

void VYNCrossDataSourceModel::beginRefreshModel()
{
    beginResetModel();
    d_func()->m_active = false;
}

void VYNCrossDataSourceModel::endRefreshModel()
{
    endResetModel();
    d_func()->m_active = true;
}

void VYNCrossDataSourceModel::insertColumSlot(int colIndex, VYNTableViewHeaderColumn *columnParm)
{
    d_func()->addColum(colIndex, columnParm);
}

void VYNCrossDataSourceModel::deleteColumnSlot(int colIndex, VYNTableViewHeaderColumn *columnParm)
{
    d_func()->removeColumn(colIndex, columnParm);
}

void VYNCrossDataSourceModel::updateColumnSlot(int, VYNTableViewHeaderColumn *columnParm)
{
    d_func()->updateColumn(columnParm);
}

void VYNCrossDataSourceModel::moveColumnSlot(int fromColIndex, int toColIndex, bool)
{
    d_func()->moveColumn(fromColIndex, toColIndex);
}

void VYNCrossDataSourceModel::filterDelDetailEvent(bool on) { d_func()->m_ignoreDetailRemoval = on; }
void VYNCrossDataSourceModel::beginBatchDelMasterTableRecord() { d_func()->beginBatchDelMasterTableRecord(); }
void VYNCrossDataSourceModel::endBatchDelMasterTableRecord() { d_func()->endBatchDelMasterTableRecord(); }
void VYNCrossDataSourceModel::removeNodeByRoot(VYNCrossDataSourceModelTreeNode *node)
{
    d_func()->removeNodeByRoot(node);
}
void VYNCrossDataSourceModel::delayInsertNodes() { d_func()->delayInsertNodes(); }
