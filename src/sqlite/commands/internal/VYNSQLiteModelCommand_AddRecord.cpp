#include "VYNSQLiteModelCommand_AddRecord.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNRecord.h"
#include "VYNTable.h"
#include "vyncommandstream.h"

#include <QDataStream>

#include <utility>

VYNSQLiteModelCommand_AddRecord::VYNSQLiteModelCommand_AddRecord(const QString &tableName, int id, int prevId,
                                                                 bool commandFlag, VYNRowCopy row)
    : m_tableName(tableName)
    , m_id(id)
    , m_prevId(prevId)
    , m_commandFlag(commandFlag)
    , m_row(std::move(row))
{
}

bool VYNSQLiteModelCommand_AddRecord::undo(IVYNSQLiteModel *model)
{
    return removeRecord(model, m_tableName, m_id);
}

bool VYNSQLiteModelCommand_AddRecord::redo(IVYNSQLiteModel *model)
{
    auto *table = dynamic_cast<VYNTable *>(findTable(model, m_tableName));
    if (!table)
        return false;
    IVYNTableSchema *schema = table->getTableSchema();
    const IVYNRecordPtr record = restoredRecord(table, m_row.record(), m_id);
    int position = m_commandFlag ? 0 : -1;
    if (schema->hasRecnoField()) {
        const QVariant storedPosition = m_row.value(QStringLiteral("recno"));
        if (auto *row = dynamic_cast<VYNRecord *>(record.get()))
            row->setStoredNull(schema->getRecnoFieldIndex());
        else
            record->record().setNull(schema->getRecnoFieldIndex());
        if (m_prevId >= 0) {
            if (const IVYNRecordPtr previous = table->findByID(m_prevId))
                position = previous->recno() + 1;
        } else if (!storedPosition.isNull() && storedPosition.toInt() == 0) {
            // No predecessor and stored first: it goes back to the front.
            position = 0;
        }
    }
    return table->insertRecord(position, record, false);
}

void VYNSQLiteModelCommand_AddRecord::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << m_id << m_prevId << m_commandFlag;
    vyncommandstream::writeRow(stream, m_row);
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_AddRecord::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_AddRecord;
    stream >> command->m_tableName >> command->m_id >> command->m_prevId >> command->m_commandFlag;
    command->m_row = vyncommandstream::readRow(stream);
    return command;
}
