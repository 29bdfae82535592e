#pragma once

#include "vyndbcontrol_global.h"

#include <QString>

#include <memory>

class IVYNTableView;

// One horizontal table of a cross model with the detail table that fills its
// cells; the field names travel along for the model's users.
class VYNDBCONTROL_EXPORT VYNCrossDataModelHorzAndDetailInfo
{
public:
    VYNCrossDataModelHorzAndDetailInfo(std::shared_ptr<IVYNTableView> horzView, QString horzCaptionField,
                                       std::shared_ptr<IVYNTableView> detailView, QString detailMasterField,
                                       QString detailHorzField, QString groupTableName,
                                       const QString &detailValueField);

    std::shared_ptr<IVYNTableView> m_horzView;
    QString m_horzCaptionField;
    std::shared_ptr<IVYNTableView> m_detailView;
    QString m_detailMasterField;
    QString m_detailHorzField;
    QString m_groupTableName;
    QString m_detailValueField;
};
