#pragma once

#include "vyndbcontrol_global.h"

#include <QModelIndex>
#include <QStringList>
#include <QVariant>

#include <memory>

class IVYNField;
class IVYNRecord;
class IVYNSQLiteModel;
class VYNAbstractDataSourceModel;
class VYNTableViewHeaderColumn;

// The hooks through which a frame tailors what a record-bound model shows and
// what an edit writes; every default leaves the model's answer alone.
class VYNDBCONTROL_EXPORT VYNDefaultItemDataRole
{
public:
    VYNDefaultItemDataRole() = default;
    VYNDefaultItemDataRole(const VYNDefaultItemDataRole &) = default;
    VYNDefaultItemDataRole &operator=(const VYNDefaultItemDataRole &) = default;
    virtual ~VYNDefaultItemDataRole();

    virtual void getDisplayValue(const QModelIndex &index, std::shared_ptr<IVYNField> field, QVariant &value);
    virtual void getEditValue(const QModelIndex &index, std::shared_ptr<IVYNField> field, QVariant &value);
    virtual void getCopyCellValue(const QModelIndex &index, std::shared_ptr<IVYNField> field, QVariant &value);
    virtual void getBackGroundColorValue(const QModelIndex &index, const std::shared_ptr<IVYNField> &field,
                                         QVariant &value);
    virtual bool setData(const QModelIndex &index, std::shared_ptr<IVYNField> field, const QVariant &value,
                         bool &handled, bool &needLog, IVYNSQLiteModel **model);
    virtual QVariant getHorzHeaderIcon(int section, VYNTableViewHeaderColumn *column);
    virtual QFlags<Qt::AlignmentFlag> getHorzHeaderIconAlignment(int section, VYNTableViewHeaderColumn *column);
    virtual QFlags<Qt::AlignmentFlag> getVertHeaderIconAlignment(int section, VYNTableViewHeaderColumn *column);
    virtual QVariant getVertHeaderIcon(const QModelIndex &index, const std::shared_ptr<IVYNRecord> &record);
    virtual void logCommand(const QModelIndex &index, std::shared_ptr<IVYNField> field, const QVariant &value,
                            bool &handled, bool &needLog, IVYNSQLiteModel *model);
    virtual QVariant getHeaderGroupBackColor(int section, Qt::Orientation orientation);
    virtual QVariant getHeaderGroupStatusPixmap(int section, Qt::Orientation orientation);
    virtual QVariant getHeaderGroupHeader(int section, Qt::Orientation orientation);
    virtual QVariant getTotalRowDisplayValue(int row, int column, VYNTableViewHeaderColumn *header);
    virtual QVariant getTotalRowFontValue(int row, int column, VYNTableViewHeaderColumn *header);
    virtual QVariant getTotalRowBackGroundValue(int row, int column, VYNTableViewHeaderColumn *header);
    virtual QVariant getTotalRowForeGroundValue(int row, int column, VYNTableViewHeaderColumn *header);
    virtual QVariant getTotalRowMergeID(const QModelIndex &index);
    virtual void afterUpdateField(const QStringList &fieldNames);

    VYNAbstractDataSourceModel *getModel(const QModelIndex &index);
};
