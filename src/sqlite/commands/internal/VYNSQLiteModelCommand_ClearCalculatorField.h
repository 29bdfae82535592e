#pragma once

#include "vynsqlite_global.h"

#include "VYNSQLiteModelSimpleCommand.h"

#include <QString>

// A cached calculated value of one record dropped; undo and redo drop it again.
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_ClearCalculatorField : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 16;

    VYNSQLiteModelCommand_ClearCalculatorField() = default;
    VYNSQLiteModelCommand_ClearCalculatorField(const QString &tableName, int id, const QString &fieldName);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    int id() const { return m_id; }
    QString fieldName() const { return m_fieldName; }

private:
    bool apply(IVYNSQLiteModel *model);

    QString m_tableName;
    qint32 m_id = -1;
    QString m_fieldName;
};
