#pragma once

#include "vynprojectorm_global.h"

#include "IVYNBillItem.h"
#include "VYNRecordEx.h"

class VYNPROJECTORM_EXPORT VYNBillItem : public VYNRecordEx, public IVYNBillItem
{
public:
    explicit VYNBillItem(IVYNTable *table);
    VYNBillItem(IVYNTable *table, const QSqlRecord &row);
    ~VYNBillItem() override;
};
