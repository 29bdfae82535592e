#include "VYNSimpleTableCommandRecordAppend.h"

#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"

VYNSimpleTableCommandRecordAppend::VYNSimpleTableCommandRecordAppend(IVYNSimpleRecord *record)
    : VYNSimpleTableCommand(Append)
    , m_record(record)
{
}

VYNSimpleTableCommandRecordAppend::~VYNSimpleTableCommandRecordAppend() = default;

void VYNSimpleTableCommandRecordAppend::undo()
{
    if (IVYNSimpleTable *table = m_record->table())
        table->remove(&m_record);
    m_record = nullptr;
}
