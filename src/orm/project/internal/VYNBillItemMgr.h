#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillItemMgr.h"
#include "VYNTableEx.h"

class VYNPROJECTORM_EXPORT VYNBillItemMgr : public VYNTableEx, public IVYNBillItemMgr
{
public:
    explicit VYNBillItemMgr(VYNSQLiteModeEx *model);
    ~VYNBillItemMgr() override;

protected:
    IVYNRecord *doCreateRecord(const QSqlRecord &row) override;
    IVYNRecord *doCreateRecord() override;
};
