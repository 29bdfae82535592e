#pragma once

#include "vyndbcontrol_global.h"

#include <QString>

#include <memory>

class IVYNTableView;

// The column groups of a cross model: the group table and the table that puts
// columns into groups.
class VYNDBCONTROL_EXPORT VYNCrossDataModelGroupAndDetailInfo
{
public:
    VYNCrossDataModelGroupAndDetailInfo(std::shared_ptr<IVYNTableView> groupView, const QString &groupCaptionField,
                                        std::shared_ptr<IVYNTableView> groupDetailView,
                                        const QString &groupDetailGroupField,
                                        const QString &groupDetailColumnField);

    std::shared_ptr<IVYNTableView> m_groupView;
    QString m_groupCaptionField;
    std::shared_ptr<IVYNTableView> m_groupDetailView;
    QString m_groupDetailGroupField;
    QString m_groupDetailColumnField;
};
