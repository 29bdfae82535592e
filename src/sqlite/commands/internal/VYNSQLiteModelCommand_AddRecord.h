#pragma once

#include "vynsqlite_global.h"

#include "VYNRowCopy.h"
#include "VYNSQLiteModelSimpleCommand.h"

#include <QSqlRecord>
#include <QString>

// A record inserted; redo puts it back with its old id after its old predecessor.
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_AddRecord : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 13;

    VYNSQLiteModelCommand_AddRecord() = default;
    VYNSQLiteModelCommand_AddRecord(const QString &tableName, int id, int prevId, bool commandFlag,
                                    VYNRowCopy row);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    int id() const { return m_id; }
    int prevId() const { return m_prevId; }
    bool commandFlag() const { return m_commandFlag; }
    QSqlRecord row() const { return m_row.record(); }

private:
    QString m_tableName;
    qint32 m_id = -1;
    qint32 m_prevId = -1;
    bool m_commandFlag = false;
    VYNRowCopy m_row;
};
