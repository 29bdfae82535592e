#include "VYNSimpleTableCommandRecordRemove.h"

#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"

VYNSimpleTableCommandRecordRemove::VYNSimpleTableCommandRecordRemove(IVYNSimpleRecord *record)
    : VYNSimpleTableCommand(Remove)
    , m_record(record)
{
}

VYNSimpleTableCommandRecordRemove::~VYNSimpleTableCommandRecordRemove() = default;

void VYNSimpleTableCommandRecordRemove::undo()
{
    if (!m_record)
        return;
    IVYNSimpleTable *table = m_record->table();
    if (!table)
        return;
    table->append(m_record.release());
}
