#include "VYNCrossDataModelGroupAndDetailInfo.h"

#include "IVYNTableView.h"

VYNCrossDataModelGroupAndDetailInfo::VYNCrossDataModelGroupAndDetailInfo(
    std::shared_ptr<IVYNTableView> groupView, const QString &groupCaptionField,
    std::shared_ptr<IVYNTableView> groupDetailView, const QString &groupDetailGroupField,
    const QString &groupDetailColumnField)
    : m_groupView(std::move(groupView))
    , m_groupCaptionField(groupCaptionField)
    , m_groupDetailView(std::move(groupDetailView))
    , m_groupDetailGroupField(groupDetailGroupField)
    , m_groupDetailColumnField(groupDetailColumnField)
{
}
