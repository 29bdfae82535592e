#pragma once

#include "vynsqlite_global.h"

#include "VYNSQLiteModelSimpleCommand.h"

#include <QString>

// A record moved to the position of another.
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_MoveRecord : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 14;

    VYNSQLiteModelCommand_MoveRecord() = default;
    VYNSQLiteModelCommand_MoveRecord(const QString &tableName, int movedId, int targetId, int nextId);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    int movedId() const { return m_movedId; }
    int targetId() const { return m_targetId; }
    int nextId() const { return m_nextId; }

private:
    QString m_tableName;
    qint32 m_movedId = -1;
    qint32 m_targetId = -1;
    qint32 m_nextId = -1;
};
