#pragma once

#include "vynsqlite_global.h"

#include "VYNRowCopy.h"
#include "VYNSQLiteModelSimpleCommand.h"

#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QVector>

// Several records removed in one operation; undo puts them back at their old
// positions, each right before the record that followed it.
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_BatchRemoveRecords : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 12;

    VYNSQLiteModelCommand_BatchRemoveRecords() = default;
    VYNSQLiteModelCommand_BatchRemoveRecords(const QString &tableName, QVector<VYNRowCopy> rows,
                                             const QMap<int, int> &nextIds);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    QVector<QSqlRecord> rows() const;
    QMap<int, int> nextIds() const { return m_nextIds; }

    // The positions the removed records take back, with the positions of the
    // records that stay, by record id.
    static QMap<int, int> targetPositions(const QMap<int, int> &current, const QMap<int, int> &nextIds);

private:
    QString m_tableName;
    QVector<VYNRowCopy> m_rows;
    QMap<int, int> m_nextIds;
};
