#pragma once

#include "vynprojectorm_global.h"

#include <QString>

// The typed "BillItem" table. The project model keeps "BillItem" a plain table;
// the business delegates reach bill items through the record model.
class VYNPROJECTORM_EXPORT IVYNBillItemMgr
{
public:
    static QString tableName() { return QStringLiteral("BillItem"); }
};
