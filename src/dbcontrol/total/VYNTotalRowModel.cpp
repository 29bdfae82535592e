#include "VYNTotalRowModel.h"

#include "VYNAbstractDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"

#include <IVYNTableView.h>

#include <QCoreApplication>

namespace {
// The cell's merge id, as the grids ask for it.
constexpr int MergeIdRole = 268;
}

VYNTotalRowModel::VYNTotalRowModel(VYNAbstractDataSourceModel *sourceModel, VYNDefaultItemDataRole *itemDataRole,
                                   QObject *parent)
    : OstrelAbstractItemModel(parent)
    , m_sourceModel(sourceModel)
    , m_itemDataRole(itemDataRole)
{
    if (!sourceModel)
        return;
    connect(sourceModel, SIGNAL(rowsInserted(const QModelIndex &,int,int)), this,
            SLOT(onRowsInserted(const QModelIndex &,int,int)));
    connect(sourceModel, SIGNAL(rowsRemoved(const QModelIndex &,int,int)), this,
            SLOT(onRowsRemoved(const QModelIndex &,int,int)));
    connect(sourceModel, SIGNAL(rowsMoved(const QModelIndex &,int,int,const QModelIndex &,int)), this,
            SLOT(onRowsMoved(const QModelIndex &,int,int,const QModelIndex &,int)));
    connect(sourceModel, SIGNAL(columnsInserted(const QModelIndex &, int, int)), this,
            SLOT(onCloumnsInserted(const QModelIndex &, int, int)));
    connect(sourceModel, SIGNAL(columnsRemoved(const QModelIndex &, int, int)), this,
            SLOT(onCloumnsRemoved(const QModelIndex &, int, int)));
    connect(sourceModel, SIGNAL(columnsMoved(const QModelIndex &, int, int, const QModelIndex &, int)), this,
            SLOT(onCloumnsMoved(const QModelIndex &, int, int, const QModelIndex &, int)));
    connect(sourceModel, &VYNAbstractDataSourceModel::dataChangeSignal, this, &VYNTotalRowModel::onDataChangeSignal);
}

VYNTotalRowModel::~VYNTotalRowModel() = default;

void VYNTotalRowModel::setRowCount(int count)
{
    beginResetModel();
    m_rowCount = count;
    endResetModel();
}

void VYNTotalRowModel::beginRefreshModel() { beginResetModel(); }
void VYNTotalRowModel::endRefreshModel() { endResetModel(); }

void VYNTotalRowModel::doModelReset()
{
    beginResetModel();
    endResetModel();
    emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::NoLayoutChangeHint);
}

void VYNTotalRowModel::registerItemDataRole(VYNDefaultItemDataRole *itemDataRole) { m_itemDataRole = itemDataRole; }

QModelIndex VYNTotalRowModel::index(int row, int column, const QModelIndex &) const
{
    if (row < 0 || column < 0)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex VYNTotalRowModel::parent(const QModelIndex &) const { return QModelIndex(); }

int VYNTotalRowModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rowCount; }

int VYNTotalRowModel::columnCount(const QModelIndex &) const
{
    if (!m_sourceModel || !m_sourceModel->settings())
        return 0;
    return m_sourceModel->settings()->size();
}

bool VYNTotalRowModel::hasChildren(const QModelIndex &) const { return false; }

VYNTableViewHeaderColumn *VYNTotalRowModel::headerColumn(int column) const
{
    if (!m_sourceModel || !m_sourceModel->settings())
        return nullptr;
    VYNDataSourceModelSettings *settings = m_sourceModel->settings();
    return column >= 0 && column < settings->size() ? settings->at(column) : nullptr;
}

QVariant VYNTotalRowModel::data(const QModelIndex &index, int role) const
{
    if (!m_itemDataRole)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return m_itemDataRole->getTotalRowDisplayValue(row, column, headerColumn(column));
    case Qt::FontRole:
        return m_itemDataRole->getTotalRowFontValue(row, column, headerColumn(column));
    case Qt::BackgroundRole:
        return m_itemDataRole->getTotalRowBackGroundValue(row, column, headerColumn(column));
    case Qt::ForegroundRole:
        return m_itemDataRole->getTotalRowForeGroundValue(row, column, headerColumn(column));
    case MergeIdRole:
        return m_itemDataRole->getTotalRowMergeID(index);
    default:
        return QVariant();
    }
}

QVariant VYNTotalRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Horizontal)
            return QVariant();
        if (m_sourceModel) {
            if (const std::shared_ptr<IVYNTableView> view = m_sourceModel->getView())
                return section + view->recordsCount() + 1;
        }
    }
    return OstrelAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags VYNTotalRowModel::flags(const QModelIndex &) const { return Qt::NoItemFlags; }

void VYNTotalRowModel::onDisplayDataChange() { doModelReset(); }
void VYNTotalRowModel::onRowsInserted(const QModelIndex &, int, int) { doModelReset(); }
void VYNTotalRowModel::onRowsRemoved(const QModelIndex &, int, int) { doModelReset(); }
void VYNTotalRowModel::onRowsMoved(const QModelIndex &, int, int, const QModelIndex &, int) { doModelReset(); }
void VYNTotalRowModel::onDataChange(const QModelIndex &, const QModelIndex &, const QVector<int> &) { doModelReset(); }

void VYNTotalRowModel::onDataChangeSignal(const QModelIndex &, const QModelIndex &, const QVector<int> &)
{
    // Grids block the refresh for a bulk change and reset the model themselves at its end.
    if (qApp && qApp->property("blockUpLevelCalculate").toBool())
        return;
    doModelReset();
}

void VYNTotalRowModel::onCloumnsInserted(const QModelIndex &parent, int start, int end)
{
    beginInsertColumns(parent, start, end);
    endInsertColumns();
}

void VYNTotalRowModel::onCloumnsRemoved(const QModelIndex &parent, int start, int end)
{
    beginRemoveColumns(parent, start, end);
    endRemoveColumns();
}

void VYNTotalRowModel::onCloumnsMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destParent,
                                      int dest)
{
    if (beginMoveColumns(parent, start, end, destParent, dest))
        endMoveColumns();
}
