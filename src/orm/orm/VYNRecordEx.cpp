#include "VYNRecordEx.h"

VYNRecordEx::VYNRecordEx(IVYNTable *table)
    : VYNRecord(table)
{
}

VYNRecordEx::VYNRecordEx(IVYNTable *table, const QSqlRecord &row)
    : VYNRecord(table, row)
{
}

VYNRecordEx::~VYNRecordEx() = default;

int VYNRecordEx::recNo() const
{
    return recno();
}

int VYNRecordEx::itemId() const
{
    return id();
}
