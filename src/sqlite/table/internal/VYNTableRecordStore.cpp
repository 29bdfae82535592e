#include "VYNTableRecordStore.h"

#include "IVYNFieldSchema.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNFieldSchema.h"
#include "VYNOwnTransaction.h"
#include "VYNRecord.h"
#include "VYNSQLiteModel.h"
#include "VYNSQLiteModelCommand_AddRecord.h"
#include "VYNSQLiteModelCommand_BatchRemoveRecords.h"
#include "VYNSQLiteModelCommand_MoveRecord.h"
#include "VYNSQLiteModelCommand_RemoveRecord.h"
#include "VYNRowCopy.h"
#include "VYNRowLayout.h"
#include "VYNSavepoint.h"
#include "VYNStatement.h"
#include "VYNTable.h"
#include "VYNTableSchema.h"
#include "vynrecordlist.h"
#include "vynrowblock.h"
#include "vynsqltext.h"

#include "VYNLog.h"
#include "VYNModelException.h"

#include <QSet>
#include <QSqlError>
#include <QSqlField>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Every record a store holds is a VYNRecord: its table checks that on insert and makes the others.
VYNRecord *rowOf(const VYNTableRecordStore::RecordPtr &record)
{
    return static_cast<VYNRecord *>(record.get());
}

VYNRecord *rowOf(VYNRecord *record)
{
    return record;
}

} // namespace

bool VYNTableRecordStore::sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

VYNTableRecordStore::VYNTableRecordStore(VYNSQLiteModel *model, VYNTableSchema *schema, VYNTable *table)
    : m_model(model)
    , m_schema(schema)
    , m_table(table)
{
}

VYNTableRecordStore::~VYNTableRecordStore()
{
    qDeleteAll(m_queries);
    for (auto it = m_insertShapes.constBegin(); it != m_insertShapes.constEnd(); ++it)
        it.key()->deref();
    if (m_loadedLayout)
        m_loadedLayout->deref();
    m_valueCache.clear();
    m_detailIndex.clear();
    m_records.clear();
}

bool VYNTableRecordStore::isRecording() const
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    return center->logCommandEnabled() && !center->inUndoRedo();
}

bool VYNTableRecordStore::hasKey() const
{
    return m_schema->getKeyFieldIndex() >= 0;
}

int VYNTableRecordStore::recnoIndex() const
{
    return m_schema->getRecnoFieldIndex();
}

QString VYNTableRecordStore::quoted(const QString &name) const
{
    return vynsqltext::identifier(m_model->getDatabase().driver(), name);
}

QString VYNTableRecordStore::quotedTable() const
{
    return quoted(m_schema->getTableName());
}

VYNStatement *VYNTableRecordStore::cachedQuery(const QString &sql)
{
    auto it = m_queries.find(sql);
    if (it != m_queries.end())
        return it.value();
    auto *query = new VYNStatement(m_model->connectionHandle(), sql);
    if (!query->isValid()) {
        m_model->showSqlError(query->lastError());
        delete query;
        return nullptr;
    }
    m_queries.insert(sql, query);
    return query;
}

void VYNTableRecordStore::setPosition(const RecordPtr &record, int position)
{
    const int index = recnoIndex();
    if (index >= 0) {
        rowOf(record)->setStoredValue(index, position);
        // A record not yet inserted is in no detail list.
        if (!record->isAlone())
            ++m_positionsGeneration;
    }
}

// ---------------------------------------------------------------- indexes

void VYNTableRecordStore::registerForeignKeyIndex(IVYNFieldSchema *field)
{
    m_detailIndex.insert(field, QHash<int, DetailList>());
}

// ---------------------------------------------------------------- loading

const VYNRowLayout *VYNTableRecordStore::loadedLayout()
{
    if (!m_loadedLayout) {
        m_loadedLayout = new VYNRowLayout;
        m_loadedLayout->ref();
        // The driver's null of a column read from the database is a null text.
        const QVariant absent(QVariant::String);
        for (int i = 0; i < m_schema->columnCount(); ++i) {
            VYNFieldSchema *field = m_schema->fieldAt(i);
            m_loadedLayout->append(field->getFieldName(), field->getFieldDataType(), true, absent);
        }
    }
    return m_loadedLayout;
}

void VYNTableRecordStore::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    const_cast<VYNTableRecordStore *>(this)->readRows();
}

void VYNTableRecordStore::readRows()
{
    const QString sql = QStringLiteral("SELECT * FROM %1").arg(quotedTable());
    sqlite3 *connection = m_model->connectionHandle();
    sqlite3_stmt *statement = nullptr;
    const int prepared = connection ? sqlite3_prepare16_v2(connection, sql.utf16(),
                                                           int((sql.size() + 1) * sizeof(QChar)), &statement, nullptr)
                                    : SQLITE_MISUSE;
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(statement);
        m_model->showSqlError(VYNStatement::prepareError(connection, prepared));
        return;
    }
    // The columns are the schema's, read from the same table; checked once, not per row.
    const int columns = sqlite3_column_count(statement);
    bool sameColumns = columns == m_schema->columnCount();
    for (int i = 0; sameColumns && i < columns; ++i)
        sameColumns = QString(reinterpret_cast<const QChar *>(sqlite3_column_name16(statement, i)))
                      == m_schema->fieldAt(i)->getFieldName();
    if (!sameColumns) {
        sqlite3_finalize(statement);
        readRowsThroughQt();
        return;
    }
    const VYNRowLayout *layout = loadedLayout();
    VYNRecord::LoadScope scope;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        int valued = 0;
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) != SQLITE_NULL)
                ++valued;
        }
        vynrowblock::Block *row = vynrowblock::create(layout, valued);
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                vynrowblock::appendInOrder(row, i, QVariant(qlonglong(sqlite3_column_int64(statement, i))));
                break;
            case SQLITE_FLOAT:
                vynrowblock::appendInOrder(row, i, QVariant(sqlite3_column_double(statement, i)));
                break;
            case SQLITE_BLOB:
                vynrowblock::appendInOrder(
                    row, i,
                    QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, i)),
                                        sqlite3_column_bytes(statement, i))));
                break;
            default:
                vynrowblock::appendInOrder(
                    row, i,
                    QVariant(QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(statement, i)),
                                     sqlite3_column_bytes16(statement, i) / int(sizeof(QChar)))));
                break;
            }
        }
        const RecordPtr record = m_table->createRecord();
        auto *target = dynamic_cast<VYNRecord *>(record.get());
        if (!target) {
            // A table whose records are no VYNRecord gets them made from Qt's row.
            QSqlRecord values = layout->emptyRecord();
            for (int i = 0; i < columns; ++i)
                values.setValue(i, vynrowblock::value(row, i));
            vynrowblock::destroy(row);
            addRecordToIndexes(m_table->createRecord(values));
            continue;
        }
        target->adoptRow(row);
        target->setAlone(false);
        addRecordToIndexes(record);
    }
    if (result != SQLITE_DONE)
        m_model->showSqlError(VYNStatement::stepError(connection, result));
    sqlite3_finalize(statement);
}

void VYNTableRecordStore::readRowsThroughQt()
{
    QSqlQuery query(m_model->getDatabase());
    query.setForwardOnly(true);
    if (!m_model->execQuery(query, QStringLiteral("SELECT * FROM %1").arg(quotedTable())))
        return;
    while (query.next())
        addRecordToIndexes(m_table->createRecord(query.record()));
}

// ---------------------------------------------------------------- indexes

int VYNTableRecordStore::detailKey(const RecordPtr &record, IVYNFieldSchema *field, bool &isNull)
{
    const QVariant value = rowOf(record)->storedValue(field->getFieldIndex());
    isNull = value.isNull();
    return isNull ? 0 : value.toInt();
}

void VYNTableRecordStore::addRecordToIndexes(const RecordPtr &record)
{
    if (!record)
        return;
    load();
    int key = record->id();
    if (!hasKey()) {
        key = m_keylessKeys.value(record.get(), 0);
        if (key == 0) {
            key = m_nextKeylessKey++;
            m_keylessKeys.insert(record.get(), key);
        }
    }
    m_records.insert(key, record);
    m_indexOrderValid = false;
    for (auto it = m_detailIndex.begin(); it != m_detailIndex.end(); ++it) {
        bool isNull = false;
        const int masterId = detailKey(record, it.key(), isNull);
        if (isNull)
            continue;
        DetailList &list = it.value()[masterId];
        list.records.append(record);
        list.sortedAt = 0;
    }
}

void VYNTableRecordStore::removeRecordFromIndexes(const RecordPtr &record)
{
    if (record)
        removeFromIndexes(record, hasKey() ? record->id() : 0);
}

void VYNTableRecordStore::removeFromIndexes(const RecordPtr &record, int id)
{
    load();
    if (hasKey()) {
        // Removed by key: erasing by iterator walks the buckets to the next entry.
        const auto it = m_records.constFind(id);
        if (it != m_records.constEnd() && it.value() == record)
            m_records.remove(id);
    } else {
        m_records.remove(m_keylessKeys.take(record.get()));
    }
    m_indexOrderValid = false;
    for (auto it = m_detailIndex.begin(); it != m_detailIndex.end(); ++it) {
        bool isNull = false;
        const int masterId = detailKey(record, it.key(), isNull);
        if (isNull)
            continue;
        auto list = it.value().find(masterId);
        if (list != it.value().end() && list->records.removeOne(record))
            list->sortedAt = 0;
    }
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::findByID(int id) const
{
    if (!hasKey())
        return RecordPtr();
    load();
    return m_records.value(id);
}

int VYNTableRecordStore::recordsCount() const
{
    load();
    return m_records.size();
}

VYNTableRecordStore::RecordList VYNTableRecordStore::allRecords() const
{
    load();
    return m_records.values();
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::anyRecord() const
{
    load();
    return m_records.isEmpty() ? RecordPtr() : m_records.constBegin().value();
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::recordAtIndex(int index) const
{
    load();
    if (index < 0 || index >= m_records.size())
        return RecordPtr();
    if (!m_indexOrderValid) {
        m_indexOrder = m_records.values();
        m_indexOrderValid = true;
    }
    return m_indexOrder.at(index);
}

VYNTableRecordStore::RecordList VYNTableRecordStore::detailRecordsFromIndex(IVYNFieldSchema *field, int masterId,
                                                                            bool sorted) const
{
    load();
    const auto index = m_detailIndex.find(field);
    if (index == m_detailIndex.end())
        return RecordList();
    const auto entry = index.value().find(masterId);
    if (entry == index.value().end())
        return RecordList();
    if (!sorted)
        return entry->records;
    // Sorted once per change of the list or of any position in the table.
    if (entry->sortedAt != m_positionsGeneration) {
        entry->sorted = entry->records;
        sortRecordListRecno(entry->sorted);
        entry->sortedAt = m_positionsGeneration;
    }
    return entry->sorted;
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::getRecord(int position)
{
    if (recnoIndex() < 0)
        return recordAtIndex(position);
    if (!hasKey())
        return RecordPtr();
    VYNStatement *query = cachedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE recno=?")
                                       .arg(quoted(m_schema->getKeyFieldName()), quotedTable()));
    if (!query)
        return RecordPtr();
    query->bind(0, position);
    if (!query->exec()) {
        m_model->showSqlError(query->lastError());
        return RecordPtr();
    }
    // No row at that position: no record (a record with id 0 must not answer).
    RecordPtr result = query->hasRow() ? findByID(int(query->int64Value(0))) : RecordPtr();
    query->finish();
    return result;
}

// ---------------------------------------------------------------- positions

QList<VYNTableRecordStore::PositionChange> VYNTableRecordStore::shiftPositions(int from, int to, bool up, bool &ok)
{
    ok = true;
    QList<PositionChange> changes;
    const int index = recnoIndex();
    if (index < 0 || to < from)
        return changes;
    for (const RecordPtr &record : qAsConst(m_records)) {
        const int position = record->recno();
        if (position >= from && position <= to) {
            changes.append({record, rowOf(record)->storedValue(index)});
            setPosition(record, up ? position + 1 : position - 1);
        }
    }
    QSqlQuery query(m_model->getDatabase());
    const QString sql = QStringLiteral("UPDATE %1 SET recno=recno%2 WHERE (recno>=%3) and (recno<=%4)")
                            .arg(quotedTable(), up ? QStringLiteral("+1") : QStringLiteral("-1"))
                            .arg(from)
                            .arg(to);
    if (!m_model->execQuery(query, sql)) {
        restorePositions(changes);
        ok = false;
        return QList<PositionChange>();
    }
    return changes;
}

void VYNTableRecordStore::restorePositions(const QList<PositionChange> &changes)
{
    const int index = recnoIndex();
    for (const PositionChange &change : changes) {
        if (change.record && index >= 0)
            rowOf(change.record)->setStoredValue(index, change.oldPosition);
    }
    ++m_positionsGeneration;
}

void VYNTableRecordStore::batchMoveRecordsRecno(int from, int to, bool up)
{
    bool ok = true;
    shiftPositions(from, to, up, ok);
}

bool VYNTableRecordStore::batchSetRecordsRecno(const QMap<int, int> &positions)
{
    if (recnoIndex() < 0 || positions.isEmpty())
        return true;
    VYNStatement *query = cachedQuery(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?")
                                       .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
    if (!query)
        return false;
    VYNSavepoint savepoint(m_model);
    if (!savepoint.isActive())
        return false;
    for (auto it = positions.constBegin(); it != positions.constEnd(); ++it) {
        query->bind(0, it.value());
        query->bind(1, it.key());
        if (!query->exec()) {
            m_model->showSqlError(query->lastError());
            return false;
        }
    }
    if (!savepoint.release())
        return false;
    for (auto it = positions.constBegin(); it != positions.constEnd(); ++it) {
        if (const RecordPtr record = findByID(it.key()))
            setPosition(record, it.value());
    }
    return true;
}

// ---------------------------------------------------------------- inserts

VYNStatement *VYNTableRecordStore::insertQuery(VYNRecord *record, const QVector<int> &indexes)
{
    auto it = m_insertQueries.constFind(indexes);
    if (it != m_insertQueries.constEnd())
        return it.value();
    QStringList names;
    for (int index : indexes)
        names.append(quoted(record->storedName(index)));
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable())
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quotedTable(), names.join(QLatin1String(", ")),
                                       QStringList(QVector<QString>(names.size(), QStringLiteral("?")).toList())
                                           .join(QLatin1String(", ")));
    VYNStatement *query = cachedQuery(sql);
    if (query)
        m_insertQueries.insert(indexes, query);
    return query;
}

const VYNTableRecordStore::InsertShape &VYNTableRecordStore::insertShape(VYNRecord *record)
{
    const VYNRowLayout *layout = record->rowLayout();
    auto it = m_insertShapes.find(layout);
    if (it != m_insertShapes.end())
        return it.value();
    InsertShape shape;
    for (int i = 0; i < layout->count(); ++i) {
        if (!layout->generated(i))
            continue;
        const QString &name = layout->name(i);
        VYNFieldSchema *field = m_schema->fieldAt(i);
        if (!field || field->getFieldName() != name) {
            shape.schemaLayout = false;
            field = dynamic_cast<VYNFieldSchema *>(m_schema->findFieldSchema(name));
        }
        if (!field || !field->isDatabaseColumn())
            continue;
        shape.columns.append(i);
        shape.databaseDefaults.append(field->hasDatabaseDefault());
        shape.anyDatabaseDefault = shape.anyDatabaseDefault || field->hasDatabaseDefault();
    }
    // The shape is keyed by the layout's address, which must not come back for another one.
    layout->ref();
    return m_insertShapes.insert(layout, shape).value();
}

bool VYNTableRecordStore::insertRow(VYNRecord *record, bool &needsReread)
{
    needsReread = false;
    if (!record->rowLayout())
        return insertRowOfQt(record, needsReread);
    const InsertShape &shape = insertShape(record);
    QVector<int> indexes;
    const QVector<int> *written = &shape.columns;
    if (shape.anyDatabaseDefault) {
        // Let SQLite apply a default that only it can evaluate, and read the result back.
        indexes.reserve(shape.columns.size());
        for (int j = 0; j < shape.columns.size(); ++j) {
            const int i = shape.columns.at(j);
            if (shape.databaseDefaults.at(j) && record->storedIsNull(i)) {
                needsReread = true;
                continue;
            }
            indexes.append(i);
        }
        written = &indexes;
    }
    VYNStatement *query = shape.schemaLayout ? insertQuery(record, *written) : insertStatement(record, *written);
    return query && runInsert(record, query, *written);
}

VYNStatement *VYNTableRecordStore::insertStatement(VYNRecord *record, const QVector<int> &indexes)
{
    QStringList names;
    for (int index : indexes)
        names.append(quoted(record->storedName(index)));
    return cachedQuery(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quotedTable(), names.join(QLatin1String(", ")),
                                QStringList(QVector<QString>(names.size(), QStringLiteral("?")).toList())
                                    .join(QLatin1String(", "))));
}

bool VYNTableRecordStore::runInsert(VYNRecord *record, VYNStatement *query, const QVector<int> &indexes)
{
    for (int i = 0; i < indexes.size(); ++i) {
        // Bound where they are kept: a copy of each value costs more than its bind.
        if (const QVariant *value = record->storedValueAt(indexes.at(i)))
            query->bind(i, *value);
        else
            query->bind(i, record->storedValue(indexes.at(i)));
    }
    if (!query->exec()) {
        m_model->showSqlError(query->lastError());
        return false;
    }
    const int keyIndex = m_schema->getKeyFieldIndex();
    if (keyIndex >= 0 && record->storedIsNull(keyIndex))
        record->setStoredValue(keyIndex, int(sqlite3_last_insert_rowid(m_model->connectionHandle())));
    return true;
}

// A record whose values were handed out as Qt's row, laid out by whoever filled it.
bool VYNTableRecordStore::insertRowOfQt(VYNRecord *record, bool &needsReread)
{
    QSqlRecord &row = record->record();
    QVector<int> indexes;
    indexes.reserve(row.count());
    bool schemaLayout = true;
    for (int i = 0; i < row.count(); ++i) {
        if (!row.isGenerated(i))
            continue;
        const QString name = row.fieldName(i);
        VYNFieldSchema *field = m_schema->fieldAt(i);
        if (!field || field->getFieldName() != name) {
            schemaLayout = false;
            field = dynamic_cast<VYNFieldSchema *>(m_schema->findFieldSchema(name));
        }
        if (!field || !field->isDatabaseColumn())
            continue;
        if (field->hasDatabaseDefault() && row.isNull(i)) {
            needsReread = true;
            continue;
        }
        indexes.append(i);
    }
    VYNStatement *query = schemaLayout ? insertQuery(record, indexes) : insertStatement(record, indexes);
    return query && runInsert(record, query, indexes);
}

VYNStatement *VYNTableRecordStore::updateQuery(IVYNFieldSchema *field)
{
    auto it = m_updateQueries.constFind(field);
    if (it != m_updateQueries.constEnd())
        return it.value();
    VYNStatement *query = cachedQuery(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                       .arg(quotedTable(), quoted(field->getFieldName()),
                                            quoted(m_schema->getKeyFieldName())));
    if (query)
        m_updateQueries.insert(field, query);
    return query;
}

VYNStatement *VYNTableRecordStore::deleteQuery()
{
    if (!m_deleteQuery)
        m_deleteQuery = cachedQuery(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                        .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
    return m_deleteQuery;
}

bool VYNTableRecordStore::rereadRow(VYNRecord *record)
{
    if (!hasKey())
        return true;
    QSqlQuery query(m_model->getDatabase());
    QSqlRecord key;
    key.append(QSqlField(m_schema->getKeyFieldName(), QVariant::Int));
    key.setValue(0, record->id());
    if (!m_model->execQuery(query,
                            QStringLiteral("SELECT * FROM %1 WHERE %2=?")
                                .arg(quotedTable(), quoted(m_schema->getKeyFieldName())),
                            true, key, QSqlRecord())
        || !query.next())
        return false;
    restoreRowValues(record, query.record());
    return true;
}

void VYNTableRecordStore::restoreRowValues(VYNRecord *target, const QSqlRecord &row)
{
    for (int i = 0; i < row.count(); ++i) {
        const int index = target->storedIndexOf(row.fieldName(i));
        if (index >= 0)
            target->setStoredValue(index, row.value(i));
    }
    ++m_positionsGeneration;
}

bool VYNTableRecordStore::doInsertRecordToTable(int position, const RecordPtr &record, bool exact,
                                                bool commandFlag)
{
    auto *row = dynamic_cast<VYNRecord *>(record.get());
    if (!row)
        return false;
    const int count = recordsCount();
    int p = position;
    if (!exact && (position < 0 || position > count))
        p = count;
    const int keyIndex = m_schema->getKeyFieldIndex();
    const QVariant oldKey = keyIndex >= 0 ? rowOf(row)->storedValue(keyIndex) : QVariant();
    const QVariant oldPosition = recnoIndex() >= 0 ? rowOf(row)->storedValue(recnoIndex()) : QVariant();

    // A plain append is one statement; shifting others or reading defaults back makes a step.
    const bool shifting = recnoIndex() >= 0 && !exact && p < count;
    std::unique_ptr<VYNSavepoint> savepoint;
    if (shifting || m_schema->hasDatabaseDefaults()) {
        savepoint.reset(new VYNSavepoint(m_model));
        if (!savepoint->isActive())
            return false;
    }
    QList<PositionChange> shifted;
    bool ok = true;
    if (shifting)
        shifted = shiftPositions(p, count, true, ok);
    if (recnoIndex() >= 0)
        setPosition(record, p);
    bool needsReread = false;
    const bool written = ok && insertRow(row, needsReread) && (!needsReread || rereadRow(row));
    if (!written || (savepoint && !savepoint->release())) {
        // Everything this step changed goes back.
        if (savepoint)
            savepoint->rollback();
        restorePositions(shifted);
        if (keyIndex >= 0)
            rowOf(row)->setStoredValue(keyIndex, oldKey);
        if (recnoIndex() >= 0)
            rowOf(row)->setStoredValue(recnoIndex(), oldPosition);
        return false;
    }
    row->setAlone(false);
    addRecordToIndexes(record);
    if (isRecording()) {
        int prevId = -1;
        if (recnoIndex() >= 0 && position == p && p > 0) {
            if (const RecordPtr previous = getRecord(p - 1))
                prevId = previous->id();
        }
        m_model->addCommand(new VYNSQLiteModelCommand_AddRecord(m_schema->getTableName(), record->id(), prevId,
                                                                commandFlag, row->storedCopy()));
    }
    return true;
}

bool VYNTableRecordStore::doBatchInsertRecordsToTable(const RecordList &records)
{
    if (records.isEmpty())
        return true;
    const int count = recordsCount();
    const int keyIndex = m_schema->getKeyFieldIndex();
    struct Previous { QVariant key, position; };
    QVector<Previous> previous;
    previous.reserve(records.size());
    for (const RecordPtr &record : records) {
        if (!dynamic_cast<VYNRecord *>(record.get()))
            return false;
        previous.append({keyIndex >= 0 ? rowOf(record)->storedValue(keyIndex) : QVariant(),
                         recnoIndex() >= 0 ? rowOf(record)->storedValue(recnoIndex()) : QVariant()});
    }

    VYNSavepoint savepoint(m_model);
    if (!savepoint.isActive())
        return false;
    bool ok = true;
    for (int j = 0; j < records.size() && ok; ++j) {
        auto *row = static_cast<VYNRecord *>(records.at(j).get());
        if (recnoIndex() >= 0)
            setPosition(records.at(j), count + j);
        bool needsReread = false;
        ok = insertRow(row, needsReread) && (!needsReread || rereadRow(row));
    }
    if (!ok || !savepoint.release()) {
        savepoint.rollback();
        for (int j = 0; j < records.size(); ++j) {
            if (keyIndex >= 0)
                rowOf(records.at(j))->setStoredValue(keyIndex, previous.at(j).key);
            if (recnoIndex() >= 0)
                rowOf(records.at(j))->setStoredValue(recnoIndex(), previous.at(j).position);
        }
        return false;
    }
    for (const RecordPtr &record : records) {
        static_cast<VYNRecord *>(record.get())->setAlone(false);
        addRecordToIndexes(record);
    }
    return true;
}

bool VYNTableRecordStore::doCopyRecord2Table(const RecordPtr &source, RecordPtr &out)
{
    if (!source)
        return true;
    if (!hasKey() || m_records.contains(source->id()))
        return false;
    const int count = recordsCount();
    const int sourcePosition = recnoIndex() >= 0 ? source->recno() : -1;

    // The new row takes the source's values by column name; its position is the end.
    RecordPtr copy = m_table->createRecord();
    auto *row = static_cast<VYNRecord *>(copy.get());
    const auto *sourceRecord = dynamic_cast<const VYNRecord *>(source.get());
    const QSqlRecord sourceRow = sourceRecord ? sourceRecord->rowCopy() : source->record();
    for (int i = 0; i < row->storedCount(); ++i) {
        const int sourceIndex = sourceRow.indexOf(row->storedName(i));
        row->setStoredValue(i, sourceIndex >= 0 && sourceRow.isGenerated(sourceIndex) ? sourceRow.value(sourceIndex)
                                                                                       : QVariant());
    }
    if (m_schema->getKeyFieldIndex() >= 0)
        row->setStoredValue(m_schema->getKeyFieldIndex(), source->id());
    if (recnoIndex() >= 0)
        setPosition(copy, count);

    VYNSavepoint savepoint(m_model);
    if (!savepoint.isActive())
        return false;
    bool needsReread = false;
    if (!insertRow(row, needsReread) || !rereadRow(row))
        return false;
    row->setAlone(false);
    addRecordToIndexes(copy);
    if (recnoIndex() >= 0 && !placeCopiedRecord(copy, sourcePosition)) {
        removeRecordFromIndexes(copy);
        return false;
    }
    if (!savepoint.release()) {
        removeRecordFromIndexes(copy);
        return false;
    }
    out = copy;
    if (isRecording()) {
        int prevId = -1;
        if (const RecordPtr previous = getRecord(copy->recno() - 1))
            prevId = previous->id();
        m_model->addCommand(new VYNSQLiteModelCommand_AddRecord(m_schema->getTableName(), copy->id(), prevId, true,
                                                                row->storedCopy()));
    }
    return true;
}

bool VYNTableRecordStore::placeCopiedRecord(const RecordPtr &record, int sourcePosition)
{
    // Memory holds exactly the table's rows, so their order is taken from there.
    RecordList list = m_records.values();
    list.removeOne(record);
    sortRecordListRecno(list);
    QList<PositionChange> changes;
    VYNStatement *update = cachedQuery(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?")
                                        .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
    if (!update)
        return false;
    const auto write = [&](const RecordPtr &target, int position) {
        changes.append({target, rowOf(target)->storedValue(recnoIndex())});
        update->bind(0, position);
        update->bind(1, target->id());
        if (!update->exec()) {
            m_model->showSqlError(update->lastError());
            return false;
        }
        setPosition(target, position);
        return true;
    };
    const int size = list.size();
    for (int i = 0; i < size; ++i) {
        if (list.at(i)->recno() < sourcePosition && i + 1 < size && list.at(i + 1)->recno() >= sourcePosition) {
            if (!write(record, list.at(i)->recno() + 1)) {
                restorePositions(changes);
                return false;
            }
            list.insert(i + 1, record);
            break;
        }
    }
    for (int j = 0; j < list.size(); ++j) {
        if (list.at(j)->recno() != j && !write(list.at(j), j)) {
            restorePositions(changes);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- move

bool VYNTableRecordStore::doMoveRecordInTable(int from, int to)
{
    if (recnoIndex() < 0)
        return false;
    if (from == to)
        return true;
    const int count = recordsCount();
    if (from < 0 || to < 0 || from >= count || to >= count)
        return false;
    const RecordPtr moved = getRecord(from);
    const RecordPtr target = getRecord(to);
    const RecordPtr next = getRecord(from + 1);
    if (!moved || !target)
        return false;

    VYNSavepoint savepoint(m_model);
    if (!savepoint.isActive())
        return false;
    bool ok = true;
    const QList<PositionChange> shifted = to < from ? shiftPositions(to, from - 1, true, ok)
                                                    : shiftPositions(from + 1, to, false, ok);
    if (!ok)
        return false;
    const QVariant oldPosition = rowOf(moved)->storedValue(recnoIndex());
    setPosition(moved, to);
    QSqlQuery query(m_model->getDatabase());
    const bool written = m_model->execQuery(query, QStringLiteral("UPDATE %1 SET recno=%2 WHERE (%3=%4)")
                                                       .arg(quotedTable())
                                                       .arg(to)
                                                       .arg(quoted(m_schema->getKeyFieldName()))
                                                       .arg(moved->id()));
    if (!written || !savepoint.release()) {
        savepoint.rollback();
        restorePositions(shifted);
        rowOf(moved)->setStoredValue(recnoIndex(), oldPosition);
        return false;
    }
    if (isRecording())
        m_model->addCommand(new VYNSQLiteModelCommand_MoveRecord(m_schema->getTableName(), moved->id(), target->id(),
                                                                 next ? next->id() : -1));
    return true;
}

// ---------------------------------------------------------------- field write

bool VYNTableRecordStore::doSetFieldValue(VYNRecord *record, IVYNFieldSchema *field, const QVariant &value)
{
    if (!hasKey()) {
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no primary key: its rows cannot be changed.")
                          .arg(m_schema->getTableName()));
        return false;
    }
    const RecordPtr held = findByID(record->id());
    if (!held)
        return false;
    if (!m_table->canUpdateField(held, field, value))
        return false;
    const int oldId = held->id();
    // A change of a link or of the key moves the record within the indexes.
    const bool indexed = m_detailIndex.contains(field) || field->getFieldIndex() == m_schema->getKeyFieldIndex();
    if (indexed)
        removeRecordFromIndexes(held);
    VYNStatement *query = updateQuery(field);
    bool ok = false;
    if (query) {
        query->bind(0, value);
        query->bind(1, oldId);
        ok = query->exec();
        if (!ok)
            m_model->showSqlError(query->lastError());
    }
    if (ok) {
        rowOf(held)->setStoredValue(field->getFieldIndex(), value);
        if (record != held.get())
            rowOf(record)->setStoredValue(field->getFieldIndex(), value);
    }
    if (indexed)
        addRecordToIndexes(held);
    return ok;
}

// ---------------------------------------------------------------- removal

VYNTableRecordStore::RecordList VYNTableRecordStore::pruneRecordList(const RecordList &records) const
{
    RecordList result;
    QSet<int> seen;
    for (int i = records.size() - 1; i >= 0; --i) {
        const RecordPtr &record = records.at(i);
        if (!record || !record->table())
            continue;
        const int id = record->id();
        if (seen.contains(id) || !record->table()->findByID(id))
            continue;
        seen.insert(id);
        result.prepend(record);
    }
    return result;
}

VYNTableRecordStore::RecordList VYNTableRecordStore::appendTreeDescendants(const RecordList &records) const
{
    RecordList copy = records;
    if (copy.isEmpty())
        return copy;
    const QString selfField = m_schema->getSelfForeignKeyName();
    if (selfField.isEmpty())
        return copy;
    QSet<int> noted;
    for (const RecordPtr &record : qAsConst(copy))
        noted.insert(record->id());
    for (int i = 0; i < copy.size(); ++i) {
        const RecordList children = copy.at(i)->getDetailRecords(selfField, QString(), true, true);
        for (const RecordPtr &child : children) {
            if (noted.contains(child->id()))
                continue;
            noted.insert(child->id());
            copy.append(child);
        }
    }
    sortRecordListPID_MasterLast(copy);
    return copy;
}

bool VYNTableRecordStore::removeRecord(const RecordPtr &record, bool asked)
{
    if (!record)
        return false;
    struct Asked
    {
        const IVYNRecord *&current;
        const IVYNRecord *previous;
        ~Asked() { current = previous; }
    } askedScope{m_askedAlone, m_askedAlone};
    VYNOwnTransaction transaction(m_model);
    RecordList list;
    const QString selfField = m_schema->getSelfForeignKeyName();
    if (!selfField.isEmpty()) {
        list.append(record);
        IVYNFieldSchema *field = m_schema->findFieldSchema(selfField);
        if (field && field->getDeleteRule() == 1) {
            list.append(record->getDetailRecords(selfField, m_schema->getTableName(), false, true));
        } else {
            const RecordList children = record->getDetailRecords(selfField, QString(), true, true);
            for (const RecordPtr &child : children) {
                child->setIsNull(selfField);
                if (!child->isNull(selfField))
                    return false;
            }
        }
    }
    // Without tables that refer to this one the removal is the record's own.
    const bool leaf = selfField.isEmpty() && !hasDetailTables();
    // The cascade asks the master again once its details are gone; a lone record is asked once.
    if (asked && leaf)
        m_askedAlone = record.get();
    if (!leaf && list.isEmpty())
        list.append(record);
    if (!(leaf ? removeLone(record, nullptr) : doRemoveDetailRecords_Cascade(list)))
        return false;
    return transaction.commit();
}

bool VYNTableRecordStore::hasDetailTables() const
{
    const QMap<IVYNFieldSchema *, IVYNTable *> &links = m_schema->getDetailLinks();
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        if (it.value() && it.value()->getTableName() != m_schema->getTableName())
            return true;
    }
    return false;
}

bool VYNTableRecordStore::removeRecords(const RecordList &records)
{
    if (records.isEmpty())
        return true;
    VYNOwnTransaction transaction(m_model);
    const QString selfField = m_schema->getSelfForeignKeyName();
    IVYNFieldSchema *field = selfField.isEmpty() ? nullptr : m_schema->findFieldSchema(selfField);
    bool ok = true;
    if (field && field->getDeleteRule() == 1) {
        RecordList work = appendTreeDescendants(records);
        reverseRecordList(work);
        ok = doRemoveDetailRecords_Cascade(work);
    } else {
        if (field) {
            QSet<int> removed;
            for (const RecordPtr &record : records)
                removed.insert(record->id());
            for (const RecordPtr &record : records) {
                const RecordList children = record->getDetailRecords(selfField, QString(), true, true);
                for (const RecordPtr &child : children) {
                    if (removed.contains(child->id()))
                        continue;
                    child->setIsNull(selfField);
                    ok = ok && child->isNull(selfField);
                }
            }
        }
        RecordList work = records;
        sortRecordListPID_MasterFirst(work);
        ok = ok && doRemoveDetailRecords_Cascade(work);
    }
    if (!ok) {
        transaction.rollback();
        throw VYNModelException(QStringLiteral("doRemoveDetailRecords_Cascade failed"));
    }
    transaction.commit();
    return true;
}

bool VYNTableRecordStore::doRemoveDetailRecords_Cascade(RecordList records)
{
    if (records.isEmpty())
        return true;
    // Records whose removal is already under way further up; a cycle of links ends here.
    static thread_local QSet<const IVYNRecord *> *inProgress = nullptr;
    QSet<const IVYNRecord *> localSet;
    const bool outermost = inProgress == nullptr;
    if (outermost)
        inProgress = &localSet;
    struct Reset { bool on; ~Reset() { if (on) inProgress = nullptr; } } reset{outermost};

    for (const RecordPtr &record : qAsConst(records))
        inProgress->insert(record.get());

    const QString masterName = m_schema->getTableName();
    const QMap<IVYNFieldSchema *, IVYNTable *> links = m_schema->getDetailLinks();
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        IVYNFieldSchema *link = it.key();
        auto *detailTable = dynamic_cast<VYNTable *>(it.value());
        if (!detailTable || detailTable->getTableName() == masterName)
            continue;
        if (link->getDeleteRule() == 1) {
            RecordList details;
            for (const RecordPtr &record : qAsConst(records))
                details.append(record->getDetailRecords(link, detailTable, false, true));
            RecordList pending;
            for (const RecordPtr &detail : qAsConst(details)) {
                if (!inProgress->contains(detail.get()))
                    pending.append(detail);
            }
            pending = detailTable->recordStore()->pruneRecordList(pending);
            sortRecordListPID_MasterFirst(pending);
            // A detail step that fails leaves the masters in place.
            if (!detailTable->recordStore()->doRemoveDetailRecords_Cascade(pending))
                return false;
        } else {
            for (const RecordPtr &record : qAsConst(records)) {
                const RecordList details = record->getDetailRecords(link, detailTable, true, true);
                for (const RecordPtr &detail : details) {
                    detail->setIsNull(link);
                    if (!detail->isNull(link))
                        return false;
                }
            }
        }
    }
    RecordList list = pruneRecordList(records);
    reverseRecordList(list);
    return batchRemoveRecords_Direct(list);
}

bool VYNTableRecordStore::batchRemoveRecords_Direct(const RecordList &records)
{
    if (records.size() == 1)
        return removeLone(records.first(), &records);
    // Only distinct records this table holds take part.
    RecordList list;
    QSet<const IVYNRecord *> seen;
    for (const RecordPtr &record : records) {
        if (!record || record->table() != m_table || seen.contains(record.get()))
            continue;
        if (!holds(record))
            continue;
        seen.insert(record.get());
        list.append(record);
    }
    if (list.isEmpty())
        return true;
    for (const RecordPtr &record : qAsConst(list)) {
        if (!m_table->canDeleteRecord(record, list))
            return false;
    }
    if (list.size() == 1)
        return removeRecordDirect(list.first());

    const bool wholeTable = list.size() == recordsCount();
    if (!wholeTable && !hasKey()) {
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no primary key: single rows cannot be removed.")
                          .arg(m_schema->getTableName()));
        return false;
    }
    const bool recording = isRecording();
    const int index = recnoIndex();
    QMap<int, int> snapshot;
    if (recording && index >= 0) {
        for (const RecordPtr &record : qAsConst(m_records))
            snapshot.insert(record->recno(), record->id());
    }

    VYNSavepoint savepoint(m_model);
    if (!savepoint.isActive())
        return false;
    bool ok = true;
    if (wholeTable) {
        QSqlQuery query(m_model->getDatabase());
        ok = m_model->execQuery(query, QStringLiteral("DELETE FROM %1").arg(quotedTable()));
    } else {
        VYNStatement *query = deleteQuery();
        ok = query != nullptr;
        for (int i = 0; ok && i < list.size(); ++i) {
            query->bind(0, list.at(i)->id());
            ok = query->exec();
            if (!ok)
                m_model->showSqlError(query->lastError());
        }
    }
    QList<PositionChange> renumbered;
    if (ok && index >= 0 && !wholeTable) {
        QMap<int, RecordPtr> remaining;
        for (const RecordPtr &record : qAsConst(m_records)) {
            if (!seen.contains(record.get()))
                remaining.insert(record->recno(), record);
        }
        VYNStatement *update = cachedQuery(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?")
                                            .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
        ok = update != nullptr;
        int j = 0;
        for (auto it = remaining.constBegin(); ok && it != remaining.constEnd(); ++it, ++j) {
            if (it.key() == j)
                continue;
            renumbered.append({it.value(), rowOf(it.value())->storedValue(index)});
            setPosition(it.value(), j);
            update->bind(0, j);
            update->bind(1, it.value()->id());
            ok = update->exec();
            if (!ok)
                m_model->showSqlError(update->lastError());
        }
    }
    if (!ok || !savepoint.release()) {
        savepoint.rollback();
        restorePositions(renumbered);
        return false;
    }
    for (const RecordPtr &record : qAsConst(list)) {
        const int id = hasKey() ? record->id() : 0;
        removeFromIndexes(record, id);
        keepRemoved(record, id);
    }
    if (recording) {
        QMap<int, int> nextIds;
        QVector<VYNRowCopy> rows;
        rows.reserve(list.size());
        for (const RecordPtr &record : qAsConst(list)) {
            rows.append(rowOf(record)->storedCopy());
            if (index >= 0)
                nextIds.insert(record->id(), snapshot.value(record->recno() + 1, -1));
        }
        m_model->addCommand(
            new VYNSQLiteModelCommand_BatchRemoveRecords(m_schema->getTableName(), std::move(rows), nextIds));
    }
    for (const RecordPtr &record : qAsConst(list))
        m_table->notifyAfterDeleteRecord(record);
    return true;
}

bool VYNTableRecordStore::holds(const RecordPtr &record) const
{
    if (!hasKey())
        return m_keylessKeys.contains(record.get());
    // Compared in place: a copy of the held pointer costs two atomic counts per removal.
    load();
    const auto it = m_records.constFind(record->id());
    return it != m_records.constEnd() && it.value() == record;
}

bool VYNTableRecordStore::removeLone(const RecordPtr &record, const RecordList *together)
{
    if (!record || record->table() != m_table)
        return true;
    if (!holds(record))
        return true;
    // Asked once: the same record alone, approved by the table just before.
    if (record.get() != m_askedAlone && !m_table->canDeleteRecord(record, together ? *together : RecordList{record}))
        return false;
    return removeRecordDirect(record);
}

bool VYNTableRecordStore::removeRecordDirect(const RecordPtr &record)
{
    const bool wholeTable = recordsCount() == 1;
    if (!hasKey() && !wholeTable) {
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no primary key: single rows cannot be removed.")
                          .arg(m_schema->getTableName()));
        return false;
    }
    int nextId = -1;
    const int position = recnoIndex() >= 0 ? record->recno() : -1;
    const bool shifting = position >= 0 && position + 1 <= recordsCount() - 1;
    std::unique_ptr<VYNSavepoint> savepoint;
    if (shifting) {
        savepoint.reset(new VYNSavepoint(m_model));
        if (!savepoint->isActive())
            return false;
    }
    QList<PositionChange> shifted;
    if (position >= 0) {
        if (const RecordPtr next = getRecord(position + 1))
            nextId = next->id();
    }
    if (shifting) {
        bool shiftedOk = true;
        shifted = shiftPositions(position + 1, recordsCount() - 1, false, shiftedOk);
        if (!shiftedOk)
            return false;
    }
    bool ok = false;
    const int id = hasKey() ? record->id() : 0;
    if (hasKey()) {
        VYNStatement *query = deleteQuery();
        if (query) {
            query->bindInt(0, id);
            ok = query->exec();
            if (!ok)
                m_model->showSqlError(query->lastError());
        }
    } else {
        QSqlQuery query(m_model->getDatabase());
        ok = m_model->execQuery(query, QStringLiteral("DELETE FROM %1").arg(quotedTable()));
    }
    if (!ok || (savepoint && !savepoint->release())) {
        if (savepoint)
            savepoint->rollback();
        restorePositions(shifted);
        return false;
    }
    removeFromIndexes(record, id);
    keepRemoved(record, id);
    if (isRecording())
        m_model->addCommand(new VYNSQLiteModelCommand_RemoveRecord(m_schema->getTableName(), id, nextId,
                                                                   rowOf(record)->storedCopy()));
    m_table->notifyAfterDeleteRecord(record);
    return true;
}

void VYNTableRecordStore::keepRemoved(const RecordPtr &record, int id)
{
    // Enough to spread the frees, few enough that a long removal holds little memory.
    constexpr size_t PendingBatch = 64;
    if (!hasKey() || !m_model->inTransaction())
        return;
    if (m_removedPending.empty())
        m_removedPending.reserve(PendingBatch);
    m_removedPending.emplace_back(id, record);
    if (m_removedPending.size() >= PendingBatch)
        settleRemoved();
}

void VYNTableRecordStore::settleRemoved()
{
    for (auto &pending : m_removedPending) {
        // Only a record held elsewhere can still be handed back as the same object;
        // the last removal of an id decides.
        if (pending.second.use_count() > 1)
            m_removedInTransaction.insert(pending.first, pending.second);
        else if (!m_removedInTransaction.isEmpty())
            m_removedInTransaction.remove(pending.first);
    }
    m_removedPending.clear();
}

void VYNTableRecordStore::forgetRemovedRecords()
{
    m_removedPending.clear();
    m_removedInTransaction.clear();
}

// ---------------------------------------------------------------- value cache

bool VYNTableRecordStore::isCached(int id, IVYNFieldSchema *field) const
{
    const auto it = m_valueCache.constFind(field);
    return it != m_valueCache.constEnd() && it->contains(id);
}

QVariant VYNTableRecordStore::cachedValue(int id, IVYNFieldSchema *field) const
{
    const auto it = m_valueCache.constFind(field);
    return it == m_valueCache.constEnd() ? QVariant() : it->value(id);
}

const QVariant *VYNTableRecordStore::findCached(int id, IVYNFieldSchema *field) const
{
    const auto it = m_valueCache.constFind(field);
    if (it == m_valueCache.constEnd())
        return nullptr;
    const auto value = it->constFind(id);
    return value == it->constEnd() ? nullptr : &value.value();
}

void VYNTableRecordStore::storeValue(int id, IVYNFieldSchema *field, const QVariant &value)
{
    m_valueCache[field].insert(id, value);
}

void VYNTableRecordStore::forgetValue(int id, IVYNFieldSchema *field)
{
    auto it = m_valueCache.find(field);
    if (it != m_valueCache.end())
        it->remove(id);
}

void VYNTableRecordStore::clearField(IVYNFieldSchema *field)
{
    m_valueCache.remove(field);
}

void VYNTableRecordStore::clearFieldForRecords(IVYNFieldSchema *field, const RecordList &records)
{
    auto it = m_valueCache.find(field);
    if (it == m_valueCache.end())
        return;
    for (const RecordPtr &record : records) {
        if (record)
            it->remove(record->id());
    }
}

// ---------------------------------------------------------------- resync

void VYNTableRecordStore::resyncFromDatabase()
{
    settleRemoved();
    struct Forget { QHash<int, std::weak_ptr<IVYNRecord>> &removed; ~Forget() { removed.clear(); } } forget{m_removedInTransaction};
    // Rows not read yet are read from the database as it is when they are needed.
    if (!m_loaded)
        return;
    QSqlQuery query(m_model->getDatabase());
    query.setForwardOnly(true);
    if (!m_model->execQuery(query, QStringLiteral("SELECT * FROM %1").arg(quotedTable())))
        return;
    m_valueCache.clear();
    QVector<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    query.finish();

    if (!hasKey()) {
        const RecordList old = m_records.values();
        for (const RecordPtr &record : old) {
            removeRecordFromIndexes(record);
            m_table->notifyAfterDeleteRecord(record);
        }
        for (const QSqlRecord &row : qAsConst(rows)) {
            const RecordPtr record = m_table->createRecord(row);
            addRecordToIndexes(record);
            m_table->notifyAfterInsertRecord(record);
        }
        return;
    }

    const QHash<int, std::weak_ptr<IVYNRecord>> removedById = m_removedInTransaction;
    const int keyIndex = m_schema->getKeyFieldIndex();
    QHash<int, QSqlRecord> byId;
    for (const QSqlRecord &row : qAsConst(rows))
        byId.insert(row.value(keyIndex).toInt(), row);
    const RecordList held = m_records.values();
    for (const RecordPtr &record : held) {
        if (!byId.contains(record->id())) {
            removeRecordFromIndexes(record);
            m_table->notifyAfterDeleteRecord(record);
        }
    }
    for (const QSqlRecord &row : qAsConst(rows)) {
        const int id = row.value(keyIndex).toInt();
        const RecordPtr record = findByID(id);
        if (!record) {
            RecordPtr added = removedById.value(id).lock();
            if (added)
                restoreRowValues(static_cast<VYNRecord *>(added.get()), row);
            else
                added = m_table->createRecord(row);
            addRecordToIndexes(added);
            m_table->notifyAfterInsertRecord(added);
            continue;
        }
        QStringList changed;
        const VYNRecord *buffer = rowOf(record);
        for (int i = 0; i < row.count(); ++i) {
            const int index = buffer->storedIndexOf(row.fieldName(i));
            if (index >= 0 && !sameValue(buffer->storedValue(index), row.value(i)))
                changed.append(row.fieldName(i));
        }
        if (changed.isEmpty())
            continue;
        removeRecordFromIndexes(record);
        restoreRowValues(static_cast<VYNRecord *>(record.get()), row);
        addRecordToIndexes(record);
        for (const QString &name : qAsConst(changed))
            m_table->notifyAfterUpdateField(record, name);
    }
}
