#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillItemExpandCol.h"
#include "VYNRecordEx.h"

class VYNPROJECTORM_EXPORT VYNBillItemExpandCol : public VYNRecordEx, public IVYNBillItemExpandCol
{
public:
    explicit VYNBillItemExpandCol(IVYNTable *table);
    VYNBillItemExpandCol(IVYNTable *table, const QSqlRecord &row);
    ~VYNBillItemExpandCol() override;

    IVYNBillElementPtr billElement() const override;
    int itemType() const override;
};
