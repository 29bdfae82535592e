#include "VYNBillItemMgr.h"

#include "VYNBillItem.h"
#include "VYNSQLiteModeEx.h"

VYNBillItemMgr::VYNBillItemMgr(VYNSQLiteModeEx *model)
    : VYNTableEx(model, IVYNBillItemMgr::tableName())
{
}

VYNBillItemMgr::~VYNBillItemMgr() = default;

IVYNRecord *VYNBillItemMgr::doCreateRecord(const QSqlRecord &row)
{
    return new VYNBillItem(this, row);
}

IVYNRecord *VYNBillItemMgr::doCreateRecord()
{
    return new VYNBillItem(this);
}
