// Excel tender cells and the bill item quantities taken from them.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"

#include "VYNLog.h"

IVYNRecordPtr VYNBillElementDelegate::getXlsTenderCellDetail(int id)
{
    IVYNTable *cells = findTable(QStringLiteral("XLSTenderCellDetail"));
    return cells ? cells->findByID(id) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::getETenderByFileName(const QString &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getETenderByFileName is not built yet"));
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::getOrCreateXlsTenderCellDetail(int, const QString &, int, int, const QString &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getOrCreateXlsTenderCellDetail is not built yet"));
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::addBillItemQtyXlsDetail(int, int, int, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::addBillItemQtyXlsDetail is not built yet"));
    return IVYNRecordPtr();
}

bool VYNBillElementDelegate::removeBillItemQtyXlsDetails(int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::removeBillItemQtyXlsDetails is not built yet"));
    return false;
}

IVYNRecordList VYNBillElementDelegate::getCellBillItemQtyXlsDetails(int, const QString &, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellBillItemQtyXlsDetails is not built yet"));
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getCellLinkedPricingItems(int, const QString &, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellLinkedPricingItems is not built yet"));
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getCellBillItems(int, const QString &, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellBillItems is not built yet"));
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getCellPricingBillItems(int, const QString &, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellPricingBillItems is not built yet"));
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getSheetQtyLinkedCells(int, const QString &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getSheetQtyLinkedCells is not built yet"));
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getSheetRateLinkedCells(int, const QString &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getSheetRateLinkedCells is not built yet"));
    return IVYNRecordList();
}

void VYNBillElementDelegate::copyBillItemQtyXlsDetails(int, int, int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::copyBillItemQtyXlsDetails is not built yet"));
}

IVYNRecordList VYNBillElementDelegate::getBillItemQtyXlsDetails(int, int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getBillItemQtyXlsDetails is not built yet"));
    return IVYNRecordList();
}

bool VYNBillElementDelegate::removeBillItemQtyXlsDetail(int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::removeBillItemQtyXlsDetail is not built yet"));
    return false;
}
