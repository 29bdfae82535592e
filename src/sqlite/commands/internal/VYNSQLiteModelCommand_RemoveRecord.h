#pragma once

#include "vynsqlite_global.h"

#include "VYNRowCopy.h"
#include "VYNSQLiteModelSimpleCommand.h"

#include <QSqlRecord>
#include <QString>

// A record removed; undo puts it back with its old id right before its old successor.
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_RemoveRecord : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 11;

    VYNSQLiteModelCommand_RemoveRecord() = default;
    VYNSQLiteModelCommand_RemoveRecord(const QString &tableName, int id, int nextId, VYNRowCopy row);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    int id() const { return m_id; }
    int nextId() const { return m_nextId; }
    QSqlRecord row() const { return m_row.record(); }

private:
    QString m_tableName;
    qint32 m_id = -1;
    qint32 m_nextId = -1;
    VYNRowCopy m_row;
};
