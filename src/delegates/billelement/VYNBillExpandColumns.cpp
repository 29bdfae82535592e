#include "VYNBillExpandColumns.h"

#include "VYNBillExpandColumnData.h"

#include "VYNLog.h"

VYNBillExpandColumns::VYNBillExpandColumns(IVYNSQLiteModel *model, VYNBillData *billData)
    : m_columnData(new VYNBillExpandColumnData(model, billData))
{
}

VYNBillExpandColumns::~VYNBillExpandColumns() = default;

IVYNRecordList VYNBillExpandColumns::columnsOf(int billId, int type) const
{
    return m_columnData->getExpandColomnList(billId, type);
}

bool VYNBillExpandColumns::copyExpandColumns(const IVYNRecordPtr &, const IVYNRecordList &, const IVYNRecordPtr &, bool)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::copyExpandColumns is not built yet"));
    return false;
}
