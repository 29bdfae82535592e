#include "VYNSQLiteModelCommand_BatchRemoveRecords.h"

#include "IVYNRecord.h"
#include "IVYNTableSchema.h"
#include "VYNTable.h"
#include "VYNTableRecordStore.h"
#include "vyncommandstream.h"

#include <QDataStream>

#include <utility>

VYNSQLiteModelCommand_BatchRemoveRecords::VYNSQLiteModelCommand_BatchRemoveRecords(
    const QString &tableName, QVector<VYNRowCopy> rows, const QMap<int, int> &nextIds)
    : m_tableName(tableName)
    , m_rows(std::move(rows))
    , m_nextIds(nextIds)
{
}

QVector<QSqlRecord> VYNSQLiteModelCommand_BatchRemoveRecords::rows() const
{
    QVector<QSqlRecord> rows;
    rows.reserve(m_rows.size());
    for (const VYNRowCopy &row : m_rows)
        rows.append(row.record());
    return rows;
}

bool VYNSQLiteModelCommand_BatchRemoveRecords::redo(IVYNSQLiteModel *model)
{
    auto *table = dynamic_cast<VYNTable *>(findTable(model, m_tableName));
    if (!table)
        return false;
    const QString key = table->getTableSchema()->getKeyFieldName();
    IVYNTable::RecordList records;
    for (const VYNRowCopy &row : qAsConst(m_rows)) {
        if (const IVYNRecordPtr record = table->findByID(row.value(key).toInt()))
            records.append(record);
    }
    return table->batchRemoveRecords_Direct(records);
}

QMap<int, int> VYNSQLiteModelCommand_BatchRemoveRecords::targetPositions(const QMap<int, int> &current,
                                                                          const QMap<int, int> &nextIds)
{
    QMap<int, int> positions = current;
    const auto placeAt = [&positions](int id, int position) {
        for (auto it = positions.begin(); it != positions.end(); ++it) {
            if (it.value() >= position)
                ++it.value();
        }
        positions.insert(id, position);
    };
    bool placed = true;
    while (placed) {
        placed = false;
        for (auto it = nextIds.constBegin(); it != nextIds.constEnd(); ++it) {
            if (positions.contains(it.key()))
                continue;
            if (positions.contains(it.value())) {
                placeAt(it.key(), positions.value(it.value()));
                placed = true;
            } else if (it.value() == -1) {
                positions.insert(it.key(), positions.size());
                placed = true;
            }
        }
    }
    // Records whose successor never came back go to the end, in id order.
    for (auto it = nextIds.constBegin(); it != nextIds.constEnd(); ++it) {
        if (!positions.contains(it.key()))
            positions.insert(it.key(), positions.size());
    }
    return positions;
}

bool VYNSQLiteModelCommand_BatchRemoveRecords::undo(IVYNSQLiteModel *model)
{
    auto *table = dynamic_cast<VYNTable *>(findTable(model, m_tableName));
    if (!table)
        return false;
    IVYNTable::RecordList records;
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        const IVYNRecordPtr record = table->newRecord();
        table->restoreRecordRow(record, m_rows.at(i).record());
        records.append(record);
    }
    QMap<int, int> positions;
    if (table->getTableSchema()->hasRecnoField()) {
        QMap<int, int> current;
        const IVYNTable::RecordList held = table->recordStore()->allRecords();
        for (const IVYNRecordPtr &record : held)
            current.insert(record->id(), record->recno());
        positions = targetPositions(current, m_nextIds);
    }
    if (!table->doBatchInsertRecordsToTable(records))
        return false;
    const bool placed = positions.isEmpty() || table->batchSetRecordsRecno(positions);
    for (const IVYNRecordPtr &record : qAsConst(records))
        table->notifyAfterInsertRecord(record);
    return placed;
}

void VYNSQLiteModelCommand_BatchRemoveRecords::saveToStream(QDataStream &stream)
{
    stream << quint32(ID) << m_tableName << qint32(m_rows.size());
    for (const VYNRowCopy &row : qAsConst(m_rows))
        vyncommandstream::writeRow(stream, row);
    stream << qint32(m_nextIds.size());
    for (auto it = m_nextIds.constBegin(); it != m_nextIds.constEnd(); ++it)
        stream << qint32(it.key()) << qint32(it.value());
}

IVYNSQLiteModelCommand *VYNSQLiteModelCommand_BatchRemoveRecords::restoreFromStream(QDataStream &stream)
{
    auto *command = new VYNSQLiteModelCommand_BatchRemoveRecords;
    qint32 rowCount = 0;
    stream >> command->m_tableName >> rowCount;
    for (qint32 i = 0; i < rowCount && stream.status() == QDataStream::Ok; ++i)
        command->m_rows.append(vyncommandstream::readRow(stream));
    qint32 mapSize = 0;
    stream >> mapSize;
    for (qint32 i = 0; i < mapSize && stream.status() == QDataStream::Ok; ++i) {
        qint32 removed = 0;
        qint32 next = 0;
        stream >> removed >> next;
        command->m_nextIds.insert(removed, next);
    }
    return command;
}
