#include "VYNCrossItemDelegate.h"

#include "VYNCrossDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNTableViewHeaderColumn.h"

namespace {

const VYNCrossDataSourceModel *crossModel(const QModelIndex &index)
{
    return qobject_cast<const VYNCrossDataSourceModel *>(index.model());
}

} // namespace

VYNCrossItemDelegate::VYNCrossItemDelegate(QObject *parent) : VYNDefaultItemDelegate(parent) {}

bool VYNCrossItemDelegate::isExpandCol(const QModelIndex &index) const
{
    const VYNCrossDataSourceModel *model = index.isValid() ? crossModel(index) : nullptr;
    VYNDataSourceModelSettings *settings = model ? model->settings() : nullptr;
    return settings && settings->isExpandCol(index.column());
}

bool VYNCrossItemDelegate::isVirtualColumn(const QModelIndex &index) const
{
    const VYNCrossDataSourceModel *model = crossModel(index);
    VYNDataSourceModelSettings *settings = model ? model->settings() : nullptr;
    return settings && settings->getColumnType(index.column()) == VirtualCol;
}

int VYNCrossItemDelegate::getExpandColHorzTableID(const QModelIndex &index) const
{
    const VYNCrossDataSourceModel *model = index.isValid() ? crossModel(index) : nullptr;
    VYNDataSourceModelSettings *settings = model ? model->settings() : nullptr;
    VYNTableViewHeaderColumn *column = settings ? settings->at(index.column()) : nullptr;
    return column ? column->getHorzTablePrimaryKeyID() : -1;
}
