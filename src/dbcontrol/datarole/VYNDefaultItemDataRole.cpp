#include "VYNDefaultItemDataRole.h"

#include "VYNAbstractDataSourceModel.h"

VYNDefaultItemDataRole::~VYNDefaultItemDataRole() = default;

void VYNDefaultItemDataRole::getDisplayValue(const QModelIndex &, std::shared_ptr<IVYNField>, QVariant &) {}
void VYNDefaultItemDataRole::getEditValue(const QModelIndex &, std::shared_ptr<IVYNField>, QVariant &) {}
void VYNDefaultItemDataRole::getCopyCellValue(const QModelIndex &, std::shared_ptr<IVYNField>, QVariant &) {}
void VYNDefaultItemDataRole::getBackGroundColorValue(const QModelIndex &, const std::shared_ptr<IVYNField> &,
                                                     QVariant &)
{
}

bool VYNDefaultItemDataRole::setData(const QModelIndex &, std::shared_ptr<IVYNField>, const QVariant &, bool &,
                                     bool &, IVYNSQLiteModel **)
{
    return true;
}

QVariant VYNDefaultItemDataRole::getHorzHeaderIcon(int, VYNTableViewHeaderColumn *) { return QVariant(); }

QFlags<Qt::AlignmentFlag> VYNDefaultItemDataRole::getHorzHeaderIconAlignment(int, VYNTableViewHeaderColumn *)
{
    return Qt::AlignRight | Qt::AlignBottom;
}

QFlags<Qt::AlignmentFlag> VYNDefaultItemDataRole::getVertHeaderIconAlignment(int, VYNTableViewHeaderColumn *)
{
    return Qt::AlignCenter;
}

QVariant VYNDefaultItemDataRole::getVertHeaderIcon(const QModelIndex &, const std::shared_ptr<IVYNRecord> &)
{
    return QVariant();
}

void VYNDefaultItemDataRole::logCommand(const QModelIndex &, std::shared_ptr<IVYNField>, const QVariant &, bool &,
                                        bool &, IVYNSQLiteModel *)
{
}

QVariant VYNDefaultItemDataRole::getHeaderGroupBackColor(int, Qt::Orientation) { return QVariant(); }
QVariant VYNDefaultItemDataRole::getHeaderGroupStatusPixmap(int, Qt::Orientation) { return QVariant(); }
QVariant VYNDefaultItemDataRole::getHeaderGroupHeader(int, Qt::Orientation) { return QVariant(); }
QVariant VYNDefaultItemDataRole::getTotalRowDisplayValue(int, int, VYNTableViewHeaderColumn *) { return QVariant(); }
QVariant VYNDefaultItemDataRole::getTotalRowFontValue(int, int, VYNTableViewHeaderColumn *) { return QVariant(); }
QVariant VYNDefaultItemDataRole::getTotalRowBackGroundValue(int, int, VYNTableViewHeaderColumn *)
{
    return QVariant();
}
QVariant VYNDefaultItemDataRole::getTotalRowForeGroundValue(int, int, VYNTableViewHeaderColumn *)
{
    return QVariant();
}
QVariant VYNDefaultItemDataRole::getTotalRowMergeID(const QModelIndex &) { return QVariant(); }
void VYNDefaultItemDataRole::afterUpdateField(const QStringList &) {}

VYNAbstractDataSourceModel *VYNDefaultItemDataRole::getModel(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    return qobject_cast<VYNAbstractDataSourceModel *>(const_cast<QAbstractItemModel *>(index.model()));
}
