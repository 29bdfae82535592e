#include "VYNSQLiteModelCommand_ClearCalculatorField.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"

#include <QDataStream>

VYNSQLiteModelCommand_ClearCalculatorField::VYNSQLiteModelCommand_ClearCalculatorField(const QString &tableName,
                                                                                       int id,
                                                                                       const QString &fieldName)
    : m_tableName(tableName)
    , m_id(id)
    , m_fieldName(fieldName)
{
}

bool VYNSQLiteModelCommand_ClearCalculatorField::apply(IVYNSQLiteModel *model)
{
    const IVYNRecordPtr record = findRecord(model, m_tableName, m_id);
    if (!record)
        return false;
    record->setIsNull(m_fieldName);
    return true;
}

bool VYNSQLiteModelCommand_ClearCalculatorField::undo(IVYNSQLiteModel *model)
{
    return apply(model);
}

bool VYNSQLiteModelCommand_ClearCalculatorField::redo(IVYNSQLiteModel *model)
{
    return apply(model);
}

void VYNSQLiteModelCommand_ClearCalculatorField::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << m_id << m_fieldName;
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_ClearCalculatorField::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_ClearCalculatorField;
    stream >> command->m_tableName >> command->m_id >> command->m_fieldName;
    return command;
}
