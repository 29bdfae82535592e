#include "VYNAbstractDataSourceModel.h"

#include "VYNAbstractDataSourceModelPrivate.h"

#include "IVYNFieldSchema.h"
#include "IVYNRecord.h"
#include "IVYNTableSchema.h"

#include <QDebug>

VYNAbstractDataSourceModel::VYNAbstractDataSourceModel(QObject *parent)
    : VYNAbstractDataSourceModel(*new VYNAbstractDataSourceModelPrivate, parent)
{
}

VYNAbstractDataSourceModel::VYNAbstractDataSourceModel(VYNAbstractDataSourceModelPrivate &d, QObject *parent)
    : OstrelAbstractItemModel(parent)
    , d_dsptr(&d)
{
    d_dsptr->q_ptr = this;
}

VYNAbstractDataSourceModel::~VYNAbstractDataSourceModel()
{
    delete d_dsptr;
}

void VYNAbstractDataSourceModel::beginRefreshModel() { beginResetModel(); }
void VYNAbstractDataSourceModel::endRefreshModel() { endResetModel(); }

std::shared_ptr<IVYNRecord> VYNAbstractDataSourceModel::getHorzRecord(int) const { return nullptr; }
std::shared_ptr<IVYNRecord> VYNAbstractDataSourceModel::getHorzRecord(const QModelIndex &) const { return nullptr; }

VYNFieldDataType VYNAbstractDataSourceModel::getFieldDataType(const QModelIndex &index) const
{
    const QString name = getFieldName(index);
    IVYNTableSchema *schema = getTableSchema(index);
    if (!schema)
        return QVariant::String;
    IVYNFieldSchema *field = schema->findFieldSchema(name);
    return field ? field->getFieldDataType() : static_cast<VYNFieldDataType>(QVariant::String);
}

void VYNAbstractDataSourceModel::showCheckBox(bool show)
{
    setShowCheckBox(show);
    setIsTristate(show);
    setRecursiveCheck(show);
}

// The grid library keeps its check sets to itself, so they are read back
// through its check-state answers.
QSet<QModelIndex> VYNAbstractDataSourceModel::indexesInCheckState(Qt::CheckState state)
{
    QSet<QModelIndex> result;
    QList<QModelIndex> parents{QModelIndex()};
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        const int rows = rowCount(parent);
        const int columns = columnCount(parent);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex cell = index(row, column, parent);
                const QVariant value = OstrelAbstractItemModel::data(cell, Qt::CheckStateRole);
                if (value.isValid() && value.toInt() == state)
                    result.insert(cell);
            }
            parents.append(index(row, 0, parent));
        }
    }
    return result;
}

QSet<QModelIndex> VYNAbstractDataSourceModel::getCheckedIndexes() { return indexesInCheckState(Qt::Checked); }

QSet<QModelIndex> VYNAbstractDataSourceModel::getPartiallyCheckedIndexes()
{
    return indexesInCheckState(Qt::PartiallyChecked);
}

void VYNAbstractDataSourceModel::setChecked(const QModelIndex &index) { setData(index, Qt::Checked, Qt::CheckStateRole); }

void VYNAbstractDataSourceModel::setUnchecked(const QModelIndex &index)
{
    setData(index, Qt::Unchecked, Qt::CheckStateRole);
}

void VYNAbstractDataSourceModel::resetCheckStatus()
{
    clearCheckStates();
}
