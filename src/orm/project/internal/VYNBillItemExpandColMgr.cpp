#include "VYNBillItemExpandColMgr.h"

#include "VYNBillItemExpandCol.h"
#include "VYNSQLiteModeEx.h"
#include "VYNSqlCondition.h"

namespace {

// Expand column types, numbered as the business delegates' beexpandcolumn::VYNItemType.
constexpr int kQuantityColumn = 0;
constexpr int kTotalColumn = 1;
constexpr int kRateColumn = 2;
constexpr int kCustomColumn = 3;
constexpr int kSubConRateColumn = 4;
constexpr int kSubConTotalColumn = 5;
constexpr int kNetRateColumn = 6;
constexpr int kNetAmountColumn = 7;

} // namespace

VYNBillItemExpandColMgr::VYNBillItemExpandColMgr(VYNSQLiteModeEx *model)
    : VYNTableEx(model, IVYNBillItemExpandColMgr::tableName())
{
}

VYNBillItemExpandColMgr::~VYNBillItemExpandColMgr() = default;

IVYNRecord *VYNBillItemExpandColMgr::doCreateRecord(const QSqlRecord &row)
{
    return new VYNBillItemExpandCol(this, row);
}

IVYNRecord *VYNBillItemExpandColMgr::doCreateRecord()
{
    return new VYNBillItemExpandCol(this);
}

bool VYNBillItemExpandColMgr::remove(int id)
{
    return deleteRecord(id);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn(int billElementId, int type,
                                                                     const QString &description)
{
    const RecordPtr record = newRecord();
    record->setAsInteger(QStringLiteral("BillElementID"), billElementId);
    record->setAsInteger(QStringLiteral("ItemType"), type);
    record->setAsString(QStringLiteral("Description"), description);
    appendRecord(record);
    return IVYNBillItemExpandColPtr(record);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn0(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kQuantityColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn1(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kTotalColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn2(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kRateColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn3(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kCustomColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn4(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kSubConRateColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn5(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kSubConTotalColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn6(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kNetRateColumn, description);
}

IVYNBillItemExpandColPtr VYNBillItemExpandColMgr::appendExpandColumn7(int billElementId, const QString &description)
{
    return appendExpandColumn(billElementId, kNetAmountColumn, description);
}

bool VYNBillItemExpandColMgr::removeExpandColumn(int id)
{
    return remove(id);
}

int VYNBillItemExpandColMgr::expandColumnType(const IVYNBillItemExpandColPtr &column)
{
    IVYNBillItemExpandCol *typed = column.get();
    return typed ? typed->itemType() : -1;
}

bool VYNBillItemExpandColMgr::hasExpandColumn(int billElementId, int type)
{
    return findByCondition(VYNSqlCondition(QStringLiteral("BillElementID"), billElementId)
                           & VYNSqlCondition(QStringLiteral("ItemType"), type))
        != nullptr;
}
