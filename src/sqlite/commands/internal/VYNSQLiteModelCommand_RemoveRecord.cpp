#include "VYNSQLiteModelCommand_RemoveRecord.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNRecord.h"
#include "VYNTable.h"
#include "vyncommandstream.h"

#include <QDataStream>

#include <utility>

VYNSQLiteModelCommand_RemoveRecord::VYNSQLiteModelCommand_RemoveRecord(const QString &tableName, int id, int nextId,
                                                                       VYNRowCopy row)
    : m_tableName(tableName)
    , m_id(id)
    , m_nextId(nextId)
    , m_row(std::move(row))
{
}

bool VYNSQLiteModelCommand_RemoveRecord::undo(IVYNSQLiteModel *model)
{
    auto *table = dynamic_cast<VYNTable *>(findTable(model, m_tableName));
    if (!table)
        return false;
    IVYNTableSchema *schema = table->getTableSchema();
    const IVYNRecordPtr record = restoredRecord(table, m_row.record(), m_id);
    int position = -1;
    if (schema->hasRecnoField()) {
        if (auto *row = dynamic_cast<VYNRecord *>(record.get()))
            row->setStoredNull(schema->getRecnoFieldIndex());
        else
            record->record().setNull(schema->getRecnoFieldIndex());
        if (const IVYNRecordPtr next = table->findByID(m_nextId))
            position = next->recno();
    }
    return table->insertRecord(position, record, false);
}

bool VYNSQLiteModelCommand_RemoveRecord::redo(IVYNSQLiteModel *model)
{
    return removeRecord(model, m_tableName, m_id);
}

void VYNSQLiteModelCommand_RemoveRecord::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << m_id << m_nextId;
    vyncommandstream::writeRow(stream, m_row);
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_RemoveRecord::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_RemoveRecord;
    stream >> command->m_tableName >> command->m_id >> command->m_nextId;
    command->m_row = vyncommandstream::readRow(stream);
    return command;
}
