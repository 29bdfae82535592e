// Breakdown data areas of page schemas and the breakdown templates set on them.
#include "VYNBillElementDelegate.h"

#include "VYNLog.h"

bool VYNBillElementDelegate::hasBreakdownDataArea(int, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::hasBreakdownDataArea is not built yet"));
    return false;
}

bool VYNBillElementDelegate::hasBreakdownDataAreaAt(const IVYNRecordPtr &, const QRectF &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::hasBreakdownDataAreaAt is not built yet"));
    return false;
}

IVYNRecordList VYNBillElementDelegate::setBreakdownTemplates(const QStringList &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::setBreakdownTemplates is not built yet"));
    return IVYNRecordList();
}

void VYNBillElementDelegate::removeBreakdownTemplates(const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::removeBreakdownTemplates is not built yet"));
}
