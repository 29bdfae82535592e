#include "VYNSQLiteModelCommand_SetField.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "vyncommandstream.h"

#include <QDataStream>

VYNSQLiteModelCommand_SetField::VYNSQLiteModelCommand_SetField(const QString &tableName, int id,
                                                               const QString &fieldName, const QVariant &oldValue,
                                                               const QVariant &newValue)
    : m_tableName(tableName)
    , m_id(id)
    , m_fieldName(fieldName)
    , m_oldValue(oldValue)
    , m_newValue(newValue)
{
}

bool VYNSQLiteModelCommand_SetField::apply(IVYNSQLiteModel *model, const QVariant &value)
{
    const IVYNRecordPtr record = findRecord(model, m_tableName, m_id);
    if (!record)
        return false;
    record->setAsVariant(m_fieldName, value);
    // A refused or failed write leaves the old value.
    const QVariant now = record->record().value(m_fieldName);
    return now.isNull() || value.isNull() ? now.isNull() == value.isNull() : now == value;
}

bool VYNSQLiteModelCommand_SetField::undo(IVYNSQLiteModel *model)
{
    return apply(model, m_oldValue);
}

bool VYNSQLiteModelCommand_SetField::redo(IVYNSQLiteModel *model)
{
    return apply(model, m_newValue);
}

void VYNSQLiteModelCommand_SetField::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << m_id << m_fieldName;
    vyncommandstream::writeValue(stream, m_oldValue);
    vyncommandstream::writeValue(stream, m_newValue);
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_SetField::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_SetField;
    stream >> command->m_tableName >> command->m_id >> command->m_fieldName;
    command->m_oldValue = vyncommandstream::readValue(stream);
    command->m_newValue = vyncommandstream::readValue(stream);
    return command;
}
