#include "VYNDataSourceModel.h"

#include "VYNDataSourceModelPrivate.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNStandardModelTreeNode.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"

#include <QDataStream>
#include <QMap>
#include <QMimeData>

namespace {
const char kMimeType[] = "application/x-VYNdatasourcemodeldatalist";
}

VYNDataSourceModel::VYNDataSourceModel(QObject *parent)
    : VYNDataSourceModel(*new VYNDataSourceModelPrivate, parent)
{
}

VYNDataSourceModel::VYNDataSourceModel(VYNDataSourceModelPrivate &d, QObject *parent)
    : VYNAbstractDataSourceModel(d, parent)
    , m_settings(new VYNDataSourceModelSettings())
{
    initSettings();
}

VYNDataSourceModel::~VYNDataSourceModel()
{
    delete m_settings;
    d_func()->m_settings = nullptr;
}

VYNDataSourceModelPrivate *VYNDataSourceModel::d_func() const
{
    return static_cast<VYNDataSourceModelPrivate *>(d_dsptr);
}

void VYNDataSourceModel::initSettings()
{
    d_func()->m_settings = m_settings;
    connect(m_settings, &VYNDataSourceModelSettings::insertColumnSignal, this, &VYNDataSourceModel::addColumSlot);
    connect(m_settings, &VYNDataSourceModelSettings::deleteColumnSignal, this,
            &VYNDataSourceModel::deleteColumnSlot);
    connect(m_settings, &VYNDataSourceModelSettings::updateColumnSignal, this,
            &VYNDataSourceModel::updatecolumnSlot);
}

void VYNDataSourceModel::addColumSlot(int, VYNTableViewHeaderColumn *) {}
void VYNDataSourceModel::deleteColumnSlot(int, VYNTableViewHeaderColumn *) {}
void VYNDataSourceModel::updatecolumnSlot(int, VYNTableViewHeaderColumn *) {}

void VYNDataSourceModel::setView(std::shared_ptr<IVYNTableView> view, std::shared_ptr<IVYNTableView> compareView,
                                 bool isTree)
{
    if (!view)
        return;
    d_func()->setView(std::move(view), std::move(compareView), isTree);
}

void VYNDataSourceModel::registerItemDataRole(VYNDefaultItemDataRole *role) { d_func()->m_dataRole = role; }
std::shared_ptr<IVYNTableView> VYNDataSourceModel::getView() const { return d_func()->m_view; }
std::shared_ptr<IVYNTableView> VYNDataSourceModel::getCompareView() { return d_func()->m_compareView; }
VYNDataSourceModelSettings *VYNDataSourceModel::settings() const { return m_settings; }

QString VYNDataSourceModel::getFieldName(int column) const
{
    VYNTableViewHeaderColumn *header = m_settings->getColumn(column);
    return header ? header->getFieldName() : QString();
}

QString VYNDataSourceModel::getFieldName(const QModelIndex &index) const { return getFieldName(index.column()); }

QString VYNDataSourceModel::getDisplayName(int column)
{
    VYNTableViewHeaderColumn *header = m_settings->getColumn(column);
    return header ? header->getDisplayName() : QString();
}

bool VYNDataSourceModel::isExpandCol(const QModelIndex &) const { return false; }
bool VYNDataSourceModel::isVirtualCol(const QModelIndex &index) const
{
    return m_settings->isVirtualCol(index.column());
}

std::shared_ptr<IVYNField> VYNDataSourceModel::getField(const QModelIndex &index) const
{
    if (isVirtualCol(index))
        return nullptr;
    std::shared_ptr<IVYNRecord> record = getMasterRecord(index);
    const QString name = getFieldName(index);
    if (!record || name.isEmpty())
        return nullptr;
    return record->findField(name);
}

std::shared_ptr<IVYNRecord> VYNDataSourceModel::getMasterRecord(const QModelIndex &index) const
{
    VYNStandardModelTreeNode *node = indexToNode(index);
    return node ? node->getMasterRec() : nullptr;
}

VYNStandardModelTreeNode *VYNDataSourceModel::indexToNode(const QModelIndex &index) const
{
    return d_func()->Index2Item(index);
}

QModelIndex VYNDataSourceModel::nodeToIndex(VYNCustomTreeNode *node, int column) const
{
    auto *standard = dynamic_cast<VYNStandardModelTreeNode *>(node);
    if (!standard)
        return QModelIndex();
    return d_func()->Item2Index(standard, column);
}

VYNStandardModelTreeNode *VYNDataSourceModel::getItemByRec(const std::shared_ptr<IVYNRecord> &record)
{
    return record ? d_func()->getFirstTreeNode(record->id()) : nullptr;
}

VYNStandardModelTreeNode *VYNDataSourceModel::getItemByRecID(const int &id) { return d_func()->getFirstTreeNode(id); }

QList<VYNStandardModelTreeNode *> VYNDataSourceModel::getItemsByRecID(const int &id)
{
    return d_func()->getTreeNodes(id);
}

IVYNTableSchema *VYNDataSourceModel::getTableSchema(const QModelIndex &) const
{
    const std::shared_ptr<IVYNTableView> &view = d_func()->m_view;
    if (!view || !view->getTable())
        return nullptr;
    return view->getTable()->getTableSchema();
}

void VYNDataSourceModel::updateObserverAttach(bool attach) { d_func()->updateObserverAttach(attach); }

QModelIndex VYNDataSourceModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only the first column holds the children, as Qt's tree views expect.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    VYNStandardModelTreeNode *node = parent.isValid() ? indexToNode(parent) : d_func()->m_rootNode;
    if (!node || row < 0 || row >= node->getChildCount())
        return QModelIndex();
    return createIndex(row, column, node->getChild(row));
}

QModelIndex VYNDataSourceModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    VYNStandardModelTreeNode *node = indexToNode(index);
    VYNCustomTreeNode *parentNode = node ? node->getParent() : nullptr;
    if (!parentNode || parentNode == d_func()->m_rootNode)
        return QModelIndex();
    VYNCustomTreeNode *grandParent = parentNode->getParent();
    if (!grandParent)
        return QModelIndex();
    return createIndex(grandParent->getChildIndex(parentNode), 0, parentNode);
}

int VYNDataSourceModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    VYNStandardModelTreeNode *node = parent.isValid() ? indexToNode(parent) : d_func()->m_rootNode;
    return node ? node->getChildCount() : 0;
}

int VYNDataSourceModel::columnCount(const QModelIndex &) const { return m_settings->getColumnCount(); }

QVariant VYNDataSourceModel::data(const QModelIndex &index, int role) const { return d_func()->getData(index, role); }

bool VYNDataSourceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return d_func()->setData(index, value, role);
}

QVariant VYNDataSourceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d_func()->getHeaderData(section, orientation, role);
}

QStringList VYNDataSourceModel::mimeTypes() const { return {QString::fromLatin1(kMimeType)}; }

QMimeData *VYNDataSourceModel::mimeData(const QModelIndexList &indexes) const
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

void VYNDataSourceModel::encodeRecData(const QList<QModelIndex> &indexes, QDataStream &stream) const
{
    QMap<int, std::shared_ptr<IVYNRecord>> records;
    for (const QModelIndex &index : indexes) {
        VYNStandardModelTreeNode *node = indexToNode(index);
        if (node && node->getMasterRec())
            records.insert(node->getMasterRec()->id(), node->getMasterRec());
    }
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        stream << it.value()->table()->getTableName() + QLatin1Char('|') + QString::number(it.key());
}

bool VYNDataSourceModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int, const QModelIndex &)
{
    return data && (action == Qt::CopyAction || action == Qt::MoveAction);
}

Qt::ItemFlags VYNDataSourceModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = OstrelAbstractItemModel::flags(index);
    if (!d_func()->m_view)
        return base;
    if (index.row() < 0 || index.column() < 0 || index.model() != this)
        return Qt::NoItemFlags;
    return base | Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemIsDropEnabled;
}

void VYNDataSourceModel::sort(int, Qt::SortOrder) {}
