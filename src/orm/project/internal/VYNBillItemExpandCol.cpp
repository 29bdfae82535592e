#include "VYNBillItemExpandCol.h"

#include "IVYNBillElementMgr.h"
#include "IVYNProjectModel.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"

VYNBillItemExpandCol::VYNBillItemExpandCol(IVYNTable *table)
    : VYNRecordEx(table)
{
}

VYNBillItemExpandCol::VYNBillItemExpandCol(IVYNTable *table, const QSqlRecord &row)
    : VYNRecordEx(table, row)
{
}

VYNBillItemExpandCol::~VYNBillItemExpandCol() = default;

IVYNBillElementPtr VYNBillItemExpandCol::billElement() const
{
    IVYNTable *columns = table();
    auto *projectModel = columns ? dynamic_cast<IVYNProjectModel *>(columns->model()) : nullptr;
    IVYNBillElementMgr *elements = projectModel ? projectModel->billElementMgr() : nullptr;
    if (!elements)
        return IVYNBillElementPtr();
    return elements->findElement(asInteger(QStringLiteral("BillElementID"), true));
}

int VYNBillItemExpandCol::itemType() const
{
    return asInteger(QStringLiteral("ItemType"), true);
}
