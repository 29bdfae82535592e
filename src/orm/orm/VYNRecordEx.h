#pragma once

#include "vynorm_global.h"

#include "IVYNRecordEx.h"
#include "VYNRecord.h"

// A record of the record model that gives its record number and id through
// IVYNRecordEx. Typed records derive from it.
class VYNORM_EXPORT VYNRecordEx : public VYNRecord, public virtual IVYNRecordEx
{
public:
    explicit VYNRecordEx(IVYNTable *table);
    VYNRecordEx(IVYNTable *table, const QSqlRecord &row);
    ~VYNRecordEx() override;

    int recNo() const override;
    int itemId() const override;
};
