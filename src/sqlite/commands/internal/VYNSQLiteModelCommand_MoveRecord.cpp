#include "VYNSQLiteModelCommand_MoveRecord.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"

#include <QDataStream>

VYNSQLiteModelCommand_MoveRecord::VYNSQLiteModelCommand_MoveRecord(const QString &tableName, int movedId,
                                                                   int targetId, int nextId)
    : m_tableName(tableName)
    , m_movedId(movedId)
    , m_targetId(targetId)
    , m_nextId(nextId)
{
}

bool VYNSQLiteModelCommand_MoveRecord::undo(IVYNSQLiteModel *model)
{
    IVYNTable *table = findTable(model, m_tableName);
    const IVYNRecordPtr moved = table ? table->findByID(m_movedId) : IVYNRecordPtr();
    if (!moved)
        return false;
    if (m_nextId == -1) {
        return table->move(moved->recno(), table->recordsCount() - 1);
    }
    const IVYNRecordPtr next = table->findByID(m_nextId);
    if (!next)
        return false;
    const int from = moved->recno();
    const int successor = next->recno();
    return table->move(from, from < successor ? successor - 1 : successor);
}

bool VYNSQLiteModelCommand_MoveRecord::redo(IVYNSQLiteModel *model)
{
    IVYNTable *table = findTable(model, m_tableName);
    const IVYNRecordPtr moved = table ? table->findByID(m_movedId) : IVYNRecordPtr();
    const IVYNRecordPtr target = table ? table->findByID(m_targetId) : IVYNRecordPtr();
    if (!moved || !target)
        return false;
    return table->move(moved->recno(), target->recno());
}

void VYNSQLiteModelCommand_MoveRecord::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << m_movedId << m_targetId << m_nextId;
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_MoveRecord::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_MoveRecord;
    stream >> command->m_tableName >> command->m_movedId >> command->m_targetId >> command->m_nextId;
    return command;
}
