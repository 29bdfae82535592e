// Comparing the expand column layouts of bills, and giving one bill's columns
// to other bills.
#include "VYNBillElementDelegate.h"

#include "VYNLog.h"

void VYNBillElementDelegate::applyExpandColumns(const IVYNRecordPtr &, const IVYNRecordList &, const IVYNRecordList &,
                                                VYNApplyExpandColMode, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::applyExpandColumns is not built yet"));
}

bool VYNBillElementDelegate::compareBillExpandColumns(const IVYNRecordPtr &, const IVYNRecordPtr &, bool &,
                                                      QSet<int> &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::compareBillExpandColumns is not built yet"));
    return false;
}

bool VYNBillElementDelegate::isSameBillExpandColumns(const IVYNRecordPtr &, const IVYNRecordPtr &, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isSameBillExpandColumns is not built yet"));
    return false;
}

bool VYNBillElementDelegate::isSameBillExpandColumnsOfType(const IVYNRecordPtr &, const IVYNRecordPtr &, const int &,
                                                           bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::isSameBillExpandColumnsOfType is not built yet"));
    return false;
}
