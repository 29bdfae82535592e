#include "VYNSQLiteModelCommand_ClearCalculatorFields.h"

#include "IVYNTable.h"

#include <QDataStream>

VYNSQLiteModelCommand_ClearCalculatorFields::VYNSQLiteModelCommand_ClearCalculatorFields(const QString &tableName,
                                                                                         const QStringList &fieldNames)
    : m_tableName(tableName)
    , m_fieldNames(fieldNames)
{
}

bool VYNSQLiteModelCommand_ClearCalculatorFields::apply(IVYNSQLiteModel *model)
{
    IVYNTable *table = findTable(model, m_tableName);
    if (!table)
        return false;
    if (m_fieldNames.isEmpty())
        table->resetCalculatorFieldData(QString());
    else
        table->resetCalculatorFieldData(m_fieldNames);
    return true;
}

bool VYNSQLiteModelCommand_ClearCalculatorFields::undo(IVYNSQLiteModel *model)
{
    return apply(model);
}

bool VYNSQLiteModelCommand_ClearCalculatorFields::redo(IVYNSQLiteModel *model)
{
    return apply(model);
}

void VYNSQLiteModelCommand_ClearCalculatorFields::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << qint32(m_fieldNames.size());
    for (const QString &name : qAsConst(m_fieldNames))
        stream << name;
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_ClearCalculatorFields::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_ClearCalculatorFields;
    qint32 count = 0;
    stream >> command->m_tableName >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        command->m_fieldNames.append(name);
    }
    return command;
}
