#include "VYNCrossDataModelHorzAndDetailInfo.h"

#include "IVYNTableView.h"

VYNCrossDataModelHorzAndDetailInfo::VYNCrossDataModelHorzAndDetailInfo(
    std::shared_ptr<IVYNTableView> horzView, QString horzCaptionField, std::shared_ptr<IVYNTableView> detailView,
    QString detailMasterField, QString detailHorzField, QString groupTableName, const QString &detailValueField)
    : m_horzView(std::move(horzView))
    , m_horzCaptionField(std::move(horzCaptionField))
    , m_detailView(std::move(detailView))
    , m_detailMasterField(std::move(detailMasterField))
    , m_detailHorzField(std::move(detailHorzField))
    , m_groupTableName(std::move(groupTableName))
    , m_detailValueField(detailValueField)
{
}
