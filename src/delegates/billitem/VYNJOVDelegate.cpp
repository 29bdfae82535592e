#include "VYNJOVDelegate.h"

#include "VYNLog.h"

VYNJOVDelegate::VYNJOVDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    m_jovBillItem = findTable(QStringLiteral("JOVBillItem"));
    m_billItemQtyDetail = findTable(QStringLiteral("BillItemQtyDetail"));
    m_jovBillItemQtyDetail = findTable(QStringLiteral("JOVBillItemQtyDetail"));
    m_jovBQClassifyInfo = findTable(QStringLiteral("JOVBQClassifyInfo"));
    m_jovBQWorkItem = findTable(QStringLiteral("JOVBQWorkItem"));
    m_jovBQSubConditions = findTable(QStringLiteral("JOVBQSubConditions"));
}

VYNJOVDelegate::~VYNJOVDelegate() = default;

bool VYNJOVDelegate::removeJovQuantities(int billItemId, int detailId)
{
    VYN_LOG_ERROR(QStringLiteral("VYNJOVDelegate::removeJovQuantities(%1, %2) is not built yet").arg(billItemId).arg(detailId));
    return false;
}

void VYNJOVDelegate::copyJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                                       int targetDetailId)
{
    VYN_LOG_ERROR(QStringLiteral("VYNJOVDelegate::copyJovQuantities(%1, %2, %3, %4) is not built yet")
                      .arg(sourceBillItemId)
                      .arg(sourceDetailId)
                      .arg(targetBillItemId)
                      .arg(targetDetailId));
}

void VYNJOVDelegate::moveJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                                       int targetDetailId)
{
    VYN_LOG_ERROR(QStringLiteral("VYNJOVDelegate::moveJovQuantities(%1, %2, %3, %4) is not built yet")
                      .arg(sourceBillItemId)
                      .arg(sourceDetailId)
                      .arg(targetBillItemId)
                      .arg(targetDetailId));
}
