#pragma once

#include "vyncommon_global.h"

#include "VYNSimpleTableCommand.h"

class IVYNSimpleRecord;

class VYNCOMMON_EXPORT VYNSimpleTableCommandRecordAppend : public VYNSimpleTableCommand
{
public:
    explicit VYNSimpleTableCommandRecordAppend(IVYNSimpleRecord *record);
    ~VYNSimpleTableCommandRecordAppend() override;

    // Removes the record from its table, which destroys it.
    void undo() override;

private:
    IVYNSimpleRecord *m_record;
};
