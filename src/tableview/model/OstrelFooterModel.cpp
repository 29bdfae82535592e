#include "OstrelFooterModel.h"

#include "internal/OstrelFooterModelPrivate.h"

OstrelFooterModel::OstrelFooterModel(QAbstractItemModel *sourceModel, QObject *parent)
    : OstrelAbstractItemModel(*new OstrelFooterModelPrivate, parent)
{
    d_func()->sourceModel = sourceModel;
    if (!sourceModel)
        return;
    connect(sourceModel, &QAbstractItemModel::modelReset, this, &OstrelFooterModel::onResetModel);
    connect(sourceModel, &QAbstractItemModel::dataChanged, this,
            QOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>::of(
                &OstrelFooterModel::onDataChange));
}

OstrelFooterModel::~OstrelFooterModel() = default;

OstrelFooterModelPrivate *OstrelFooterModel::d_func() const
{
    return static_cast<OstrelFooterModelPrivate *>(d_ptr);
}

int OstrelFooterModel::footerRowCount() const { return d_func()->footerRowCount; }
void OstrelFooterModel::setFooterRowCount(int count) { d_func()->footerRowCount = count; }

QModelIndex OstrelFooterModel::index(int row, int column, const QModelIndex &parent) const
{
    const auto *d = d_func();
    void *pointer = nullptr;
    if (d->sourceModel) {
        const int first = d->sourceModel->rowCount() - d->footerRowCount;
        pointer = d->sourceModel->index(row + first, column, parent).internalPointer();
    }
    return createIndex(row, column, pointer);
}

QModelIndex OstrelFooterModel::index(const QModelIndex &footerIndex) const
{
    return index(footerIndex.row(), footerIndex.column(), footerIndex.parent());
}

QModelIndex OstrelFooterModel::dataIndex(const QModelIndex &footerIndex) const
{
    const auto *d = d_func();
    if (!footerIndex.isValid() || !d->sourceModel)
        return QModelIndex();
    const int first = d->sourceModel->rowCount() - d->footerRowCount;
    return d->sourceModel->index(footerIndex.row() + first, footerIndex.column(), footerIndex.parent());
}

QModelIndex OstrelFooterModel::footerIndex(const QModelIndex &sourceIndex) const
{
    const auto *d = d_func();
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid() || !d->sourceModel)
        return QModelIndex();
    return index(d->footerRowCount + sourceIndex.row() - d->sourceModel->rowCount(), sourceIndex.column());
}

QModelIndex OstrelFooterModel::parent(const QModelIndex &) const { return QModelIndex(); }

int OstrelFooterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d_func()->footerRowCount;
}

int OstrelFooterModel::columnCount(const QModelIndex &index) const
{
    return d_func()->sourceModel ? d_func()->sourceModel->columnCount(dataIndex(index)) : 0;
}

bool OstrelFooterModel::hasChildren(const QModelIndex &) const { return false; }

QVariant OstrelFooterModel::data(const QModelIndex &index, int role) const
{
    return d_func()->sourceModel ? d_func()->sourceModel->data(dataIndex(index), role) : QVariant();
}

bool OstrelFooterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return d_func()->sourceModel && d_func()->sourceModel->setData(dataIndex(index), value, role);
}

void OstrelFooterModel::onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QVector<int> &roles)
{
    emit dataChanged(footerIndex(topLeft), footerIndex(bottomRight), roles);
}

void OstrelFooterModel::onDataChange(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    onDataChange(topLeft, bottomRight, QVector<int>());
}

void OstrelFooterModel::onResetModel()
{
    beginResetModel();
    endResetModel();
}
