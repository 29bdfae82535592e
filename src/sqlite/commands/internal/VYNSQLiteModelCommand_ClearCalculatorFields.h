#pragma once

#include "vynsqlite_global.h"

#include "VYNSQLiteModelSimpleCommand.h"

#include <QString>
#include <QStringList>

// The cached values of calculated fields of a table dropped (an empty list: all of them).
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_ClearCalculatorFields : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 17;

    VYNSQLiteModelCommand_ClearCalculatorFields() = default;
    VYNSQLiteModelCommand_ClearCalculatorFields(const QString &tableName, const QStringList &fieldNames);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    QStringList fieldNames() const { return m_fieldNames; }

private:
    bool apply(IVYNSQLiteModel *model);

    QString m_tableName;
    QStringList m_fieldNames;
};
