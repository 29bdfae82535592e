// Pages and summary links whose items carry no price, and the texts that say so.
#include "VYNBillElementDelegate.h"

#include "VYNLog.h"

bool VYNBillElementDelegate::isPagesEmptyPrice(const IVYNRecordList &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isPagesEmptyPrice is not built yet"));
    return false;
}

bool VYNBillElementDelegate::isPageEmptyPrice(const IVYNRecordPtr &, bool &, const IVYNRecordPtr &, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isPageEmptyPrice is not built yet"));
    return false;
}

bool VYNBillElementDelegate::isSummariesEmptyPrice(const IVYNRecordList &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isSummariesEmptyPrice is not built yet"));
    return false;
}

bool VYNBillElementDelegate::isSummaryLinkEmptyPrice(const IVYNRecordPtr &, bool &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isSummaryLinkEmptyPrice is not built yet"));
    return false;
}

QString VYNBillElementDelegate::getPagesEmptyPriceText(const IVYNRecordList &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getPagesEmptyPriceText is not built yet"));
    return QString();
}

QString VYNBillElementDelegate::getPageEmptyPriceText(const IVYNRecordPtr &, bool &, const IVYNRecordPtr &, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getPageEmptyPriceText is not built yet"));
    return QString();
}

QString VYNBillElementDelegate::getEmptyPriceText(const IVYNRecordPtr &, const IVYNRecordPtr &, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getEmptyPriceText is not built yet"));
    return QString();
}
