#include "OstrelFooterBodyModel.h"

#include "KVDItemDataRole.h"
#include "internal/OstrelFooterBodyModelPrivate.h"

OstrelFooterBodyModel::OstrelFooterBodyModel(QAbstractItemModel *sourceModel, QObject *parent)
    : OstrelAbstractItemModel(*new OstrelFooterBodyModelPrivate, parent)
{
    d_func()->sourceModel = sourceModel;
    if (!sourceModel)
        return;
    connect(sourceModel, &QAbstractItemModel::rowsInserted, this, &OstrelFooterBodyModel::onRowInserted);
    connect(sourceModel, &QAbstractItemModel::rowsRemoved, this, &OstrelFooterBodyModel::onRowRemoved);
    connect(sourceModel, &QAbstractItemModel::rowsMoved, this, &OstrelFooterBodyModel::onRowMoved);
    connect(sourceModel, &QAbstractItemModel::modelReset, this, &OstrelFooterBodyModel::onResetModel);
    connect(sourceModel, &QAbstractItemModel::dataChanged, this,
            QOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>::of(
                &OstrelFooterBodyModel::onDataChange));
}

OstrelFooterBodyModel::~OstrelFooterBodyModel() = default;

OstrelFooterBodyModelPrivate *OstrelFooterBodyModel::d_func() const
{
    return static_cast<OstrelFooterBodyModelPrivate *>(d_ptr);
}

int OstrelFooterBodyModel::footerRowCount() const { return d_func()->footerRowCount; }
void OstrelFooterBodyModel::setFooterRowCount(int count) { d_func()->footerRowCount = count; }

QModelIndex OstrelFooterBodyModel::index(int row, int column, const QModelIndex &parent) const
{
    const auto *d = d_func();
    if (!d->sourceModel)
        return QModelIndex();
    const QModelIndex source = d->sourceModel->index(row, column, dataIndex(parent));
    return source.isValid() ? createIndex(source.row(), source.column(), source.internalPointer()) : QModelIndex();
}

QModelIndex OstrelFooterBodyModel::index(const QModelIndex &sourceIndex) const
{
    return createIndex(sourceIndex.row(), sourceIndex.column(), sourceIndex.internalPointer());
}

QModelIndex OstrelFooterBodyModel::footerBodyIndex(const QModelIndex &sourceIndex) const
{
    return sourceIndex.isValid() ? index(sourceIndex) : QModelIndex();
}

QModelIndex OstrelFooterBodyModel::dataIndex(const QModelIndex &bodyIndex) const
{
    const auto *d = d_func();
    if (!bodyIndex.isValid() || !d->sourceModel)
        return QModelIndex();
    return OstrelFooterBodyModelPrivate::sourceIndex(d->sourceModel, bodyIndex.row(), bodyIndex.column(),
                                                     bodyIndex.internalPointer());
}

QModelIndex OstrelFooterBodyModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || !d_func()->sourceModel)
        return QModelIndex();
    return footerBodyIndex(d_func()->sourceModel->parent(dataIndex(index)));
}

int OstrelFooterBodyModel::rowCount(const QModelIndex &parent) const
{
    const auto *d = d_func();
    if (!d->sourceModel)
        return 0;
    const int rows = d->sourceModel->rowCount(dataIndex(parent));
    if (parent.isValid())
        return rows;
    return rows == 0 ? 0 : qMax(0, rows - d->footerRowCount);
}

int OstrelFooterBodyModel::columnCount(const QModelIndex &parent) const
{
    return d_func()->sourceModel ? d_func()->sourceModel->columnCount(dataIndex(parent)) : 0;
}

bool OstrelFooterBodyModel::hasChildren(const QModelIndex &parent) const
{
    return d_func()->sourceModel && d_func()->sourceModel->hasChildren(dataIndex(parent));
}

QVariant OstrelFooterBodyModel::data(const QModelIndex &index, int role) const
{
    return d_func()->sourceModel ? d_func()->sourceModel->data(dataIndex(index), role) : QVariant();
}

bool OstrelFooterBodyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return d_func()->sourceModel && d_func()->sourceModel->setData(dataIndex(index), value, role);
}

QVariant OstrelFooterBodyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d_func()->sourceModel ? d_func()->sourceModel->headerData(section, orientation, role) : QVariant();
}

bool OstrelFooterBodyModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                          int role)
{
    return d_func()->sourceModel && d_func()->sourceModel->setHeaderData(section, orientation, value, role);
}

QStringList OstrelFooterBodyModel::mimeTypes() const
{
    return d_func()->sourceModel ? d_func()->sourceModel->mimeTypes() : QStringList();
}

QMimeData *OstrelFooterBodyModel::mimeData(const QModelIndexList &indexes) const
{
    if (!d_func()->sourceModel)
        return nullptr;
    QModelIndexList sources;
    sources.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        sources.append(dataIndex(index));
    return d_func()->sourceModel->mimeData(sources);
}

bool OstrelFooterBodyModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                            const QModelIndex &parent) const
{
    return d_func()->sourceModel
        && d_func()->sourceModel->canDropMimeData(data, action, row, column, dataIndex(parent));
}

bool OstrelFooterBodyModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                         const QModelIndex &parent)
{
    return d_func()->sourceModel && d_func()->sourceModel->dropMimeData(data, action, row, column, dataIndex(parent));
}

Qt::ItemFlags OstrelFooterBodyModel::flags(const QModelIndex &index) const
{
    return d_func()->sourceModel ? d_func()->sourceModel->flags(dataIndex(index)) : Qt::NoItemFlags;
}

void OstrelFooterBodyModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    if (d_func()->sourceModel)
        d_func()->sourceModel->sort(column, order);
    emit layoutChanged();
}

void OstrelFooterBodyModel::onRowRemoved(const QModelIndex &parent, int first, int last)
{
    beginRemoveRows(footerBodyIndex(parent), first, last);
    endRemoveRows();
}

void OstrelFooterBodyModel::onRowInserted(const QModelIndex &parent, int first, int last)
{
    beginInsertRows(footerBodyIndex(parent), first, last);
    endInsertRows();
}

void OstrelFooterBodyModel::onRowMoved(const QModelIndex &parent, int start, int end,
                                       const QModelIndex &destination, int row)
{
    if (beginMoveRows(footerBodyIndex(parent), start, end, footerBodyIndex(destination), row))
        endMoveRows();
}

void OstrelFooterBodyModel::onUpdate(QModelIndex &topLeft) { topLeft = index(topLeft); }

void OstrelFooterBodyModel::onResetModel()
{
    beginResetModel();
    auto *d = d_func();
    d->footerRowCount = d->sourceModel ? d->sourceModel->data(QModelIndex(), FooterRowCountRole).toInt() : 0;
    endResetModel();
}

void OstrelFooterBodyModel::onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QVector<int> &roles)
{
    emit dataChanged(index(topLeft), index(bottomRight), roles);
}

void OstrelFooterBodyModel::onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    onDataChange(topLeft, bottomRight, QVector<int>());
}
