// The styles of e-tender cells by header type.
#include "VYNBillElementDelegate.h"

#include "VYNETenderCellStyle.h"

#include "VYNLog.h"

QMap<int, VYNETenderCellStyle> VYNBillElementDelegate::getCellStyles()
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellStyles is not built yet"));
    return QMap<int, VYNETenderCellStyle>();
}

VYNETenderCellStyle VYNBillElementDelegate::getCellStyle(int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellStyle is not built yet"));
    return VYNETenderCellStyle();
}

void VYNBillElementDelegate::setCellStyle(int, const VYNETenderCellStyle &)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::setCellStyle is not built yet"));
}

IVYNRecordPtr VYNBillElementDelegate::getCellStyleRecord(int)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::getCellStyleRecord is not built yet"));
    return IVYNRecordPtr();
}
