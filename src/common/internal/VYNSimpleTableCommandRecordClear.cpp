#include "VYNSimpleTableCommandRecordClear.h"

#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTableImpl.h"

VYNSimpleTableCommandRecordClear::VYNSimpleTableCommandRecordClear(IVYNSimpleTableImpl *table,
                                                                   const QList<IVYNSimpleRecord *> &records)
    : VYNSimpleTableCommand(Clear)
    , m_table(table)
    , m_records(records)
{
}

VYNSimpleTableCommandRecordClear::~VYNSimpleTableCommandRecordClear()
{
    qDeleteAll(m_records);
}

void VYNSimpleTableCommandRecordClear::undo()
{
    const QList<IVYNSimpleRecord *> records = m_records;
    m_records.clear();
    for (IVYNSimpleRecord *record : records)
        m_table->append(record);
}
