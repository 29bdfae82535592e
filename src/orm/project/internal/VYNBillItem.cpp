#include "VYNBillItem.h"

VYNBillItem::VYNBillItem(IVYNTable *table)
    : VYNRecordEx(table)
{
}

VYNBillItem::VYNBillItem(IVYNTable *table, const QSqlRecord &row)
    : VYNRecordEx(table, row)
{
}

VYNBillItem::~VYNBillItem() = default;
