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
#include "VYNSavepoint.h"
#include "VYNTable.h"
#include "VYNTableSchema.h"
#include "vynrecordlist.h"
#include "vynsqltext.h"

#include "VYNLog.h"
#include "VYNModelException.h"

#include <QSet>
#include <QSqlError>
#include <QSqlField>

#include <algorithm>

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

QSqlQuery *VYNTableRecordStore::cachedQuery(const QString &sql)
{
    auto it = m_queries.find(sql);
    if (it != m_queries.end())
        return it.value();
    auto *query = new QSqlQuery(m_model->getDatabase());
    if (!query->prepare(sql)) {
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
    if (index >= 0)
        record->record().setValue(index, position);
}

// ---------------------------------------------------------------- indexes

void VYNTableRecordStore::registerForeignKeyIndex(IVYNFieldSchema *field)
{
    m_detailIndex.insert(field, QMap<int, RecordList>());
}

void VYNTableRecordStore::addRecordToIndexes(const RecordPtr &record)
{
    if (!record)
        return;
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
        if (!record->isNull(it.key()))
            it.value()[record->asInteger(it.key(), true)].append(record);
    }
}

void VYNTableRecordStore::removeRecordFromIndexes(const RecordPtr &record)
{
    if (!record)
        return;
    if (hasKey()) {
        const auto it = m_records.constFind(record->id());
        if (it != m_records.constEnd() && it.value() == record)
            m_records.remove(record->id());
    } else {
        m_records.remove(m_keylessKeys.take(record.get()));
    }
    m_indexOrderValid = false;
    for (auto it = m_detailIndex.begin(); it != m_detailIndex.end(); ++it) {
        if (record->isNull(it.key()))
            continue;
        auto list = it.value().find(record->asInteger(it.key(), true));
        if (list != it.value().end())
            list->removeOne(record);
    }
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::findByID(int id) const
{
    if (!hasKey())
        return RecordPtr();
    return m_records.value(id);
}

VYNTableRecordStore::RecordList VYNTableRecordStore::allRecords() const
{
    return m_records.values();
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::anyRecord() const
{
    return m_records.isEmpty() ? RecordPtr() : m_records.constBegin().value();
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::recordAtIndex(int index) const
{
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
    const auto index = m_detailIndex.constFind(field);
    if (index == m_detailIndex.constEnd())
        return RecordList();
    RecordList result = index.value().value(masterId);
    if (sorted)
        sortRecordListRecno(result);
    return result;
}

VYNTableRecordStore::RecordPtr VYNTableRecordStore::getRecord(int position)
{
    if (recnoIndex() < 0)
        return recordAtIndex(position);
    if (!hasKey())
        return RecordPtr();
    QSqlQuery *query = cachedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE recno=?")
                                       .arg(quoted(m_schema->getKeyFieldName()), quotedTable()));
    if (!query)
        return RecordPtr();
    query->bindValue(0, position);
    if (!query->exec()) {
        m_model->showSqlError(query->lastError());
        return RecordPtr();
    }
    // No row at that position: no record (a record with id 0 must not answer).
    RecordPtr result = query->next() ? findByID(query->value(0).toInt()) : RecordPtr();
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
            changes.append({record, record->record().value(index)});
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
            change.record->record().setValue(index, change.oldPosition);
    }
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
    QSqlQuery *query = cachedQuery(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?")
                                       .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
    if (!query)
        return false;
    VYNSavepoint savepoint(m_model);
    if (!savepoint.isActive())
        return false;
    for (auto it = positions.constBegin(); it != positions.constEnd(); ++it) {
        query->bindValue(0, it.value());
        query->bindValue(1, it.key());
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

QSqlQuery *VYNTableRecordStore::insertQuery(const QSqlRecord &row, const QVector<int> &indexes)
{
    auto it = m_insertQueries.constFind(indexes);
    if (it != m_insertQueries.constEnd())
        return it.value();
    QStringList names;
    for (int index : indexes)
        names.append(quoted(row.fieldName(index)));
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable())
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quotedTable(), names.join(QLatin1String(", ")),
                                       QStringList(QVector<QString>(names.size(), QStringLiteral("?")).toList())
                                           .join(QLatin1String(", ")));
    QSqlQuery *query = cachedQuery(sql);
    if (query)
        m_insertQueries.insert(indexes, query);
    return query;
}

bool VYNTableRecordStore::insertRow(VYNRecord *record, bool &needsReread)
{
    QSqlRecord &row = record->record();
    QVector<int> indexes;
    indexes.reserve(row.count());
    needsReread = false;
    // Rows laid out as the schema are the rule; their statements are cached by the
    // positions written, which stand for the column names.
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
        // Let SQLite apply a default that only it can evaluate, and read the result back.
        if (field->hasDatabaseDefault() && row.isNull(i)) {
            needsReread = true;
            continue;
        }
        indexes.append(i);
    }
    QSqlQuery *query = nullptr;
    if (schemaLayout) {
        query = insertQuery(row, indexes);
    } else {
        QStringList names;
        for (int index : qAsConst(indexes))
            names.append(quoted(row.fieldName(index)));
        query = cachedQuery(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quotedTable(), names.join(QLatin1String(", ")),
                                     QStringList(QVector<QString>(names.size(), QStringLiteral("?")).toList())
                                         .join(QLatin1String(", "))));
    }
    if (!query)
        return false;
    for (int i = 0; i < indexes.size(); ++i)
        query->bindValue(i, row.value(indexes.at(i)));
    if (!query->exec()) {
        m_model->showSqlError(query->lastError());
        return false;
    }
    const int keyIndex = m_schema->getKeyFieldIndex();
    if (keyIndex >= 0 && row.isNull(keyIndex))
        row.setValue(keyIndex, query->lastInsertId().toInt());
    return true;
}

QSqlQuery *VYNTableRecordStore::updateQuery(IVYNFieldSchema *field)
{
    auto it = m_updateQueries.constFind(field);
    if (it != m_updateQueries.constEnd())
        return it.value();
    QSqlQuery *query = cachedQuery(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                       .arg(quotedTable(), quoted(field->getFieldName()),
                                            quoted(m_schema->getKeyFieldName())));
    if (query)
        m_updateQueries.insert(field, query);
    return query;
}

QSqlQuery *VYNTableRecordStore::deleteQuery()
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
    QSqlRecord &buffer = target->record();
    for (int i = 0; i < row.count(); ++i) {
        const int index = buffer.indexOf(row.fieldName(i));
        if (index >= 0)
            buffer.setValue(index, row.value(i));
    }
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
    const QVariant oldKey = keyIndex >= 0 ? row->record().value(keyIndex) : QVariant();
    const QVariant oldPosition = recnoIndex() >= 0 ? row->record().value(recnoIndex()) : QVariant();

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
            row->record().setValue(keyIndex, oldKey);
        if (recnoIndex() >= 0)
            row->record().setValue(recnoIndex(), oldPosition);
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
                                                                commandFlag, row->record()));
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
        previous.append({keyIndex >= 0 ? record->record().value(keyIndex) : QVariant(),
                         recnoIndex() >= 0 ? record->record().value(recnoIndex()) : QVariant()});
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
                records.at(j)->record().setValue(keyIndex, previous.at(j).key);
            if (recnoIndex() >= 0)
                records.at(j)->record().setValue(recnoIndex(), previous.at(j).position);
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
    const QSqlRecord &sourceRow = source->record();
    QSqlRecord &buffer = row->record();
    for (int i = 0; i < buffer.count(); ++i) {
        const int sourceIndex = sourceRow.indexOf(buffer.fieldName(i));
        buffer.setValue(i, sourceIndex >= 0 && sourceRow.isGenerated(sourceIndex) ? sourceRow.value(sourceIndex)
                                                                                   : QVariant());
    }
    if (m_schema->getKeyFieldIndex() >= 0)
        buffer.setValue(m_schema->getKeyFieldIndex(), source->id());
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
                                                                copy->record()));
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
    QSqlQuery *update = cachedQuery(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?")
                                        .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
    if (!update)
        return false;
    const auto write = [&](const RecordPtr &target, int position) {
        changes.append({target, target->record().value(recnoIndex())});
        update->bindValue(0, position);
        update->bindValue(1, target->id());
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
    const QVariant oldPosition = moved->record().value(recnoIndex());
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
        moved->record().setValue(recnoIndex(), oldPosition);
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
    QSqlQuery *query = updateQuery(field);
    bool ok = false;
    if (query) {
        query->bindValue(0, value);
        query->bindValue(1, oldId);
        ok = query->exec();
        if (!ok)
            m_model->showSqlError(query->lastError());
    }
    if (ok) {
        held->record().setValue(field->getFieldIndex(), value);
        if (record != held.get())
            record->record().setValue(field->getFieldIndex(), value);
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

bool VYNTableRecordStore::removeRecord(const RecordPtr &record)
{
    if (!record)
        return false;
    VYNOwnTransaction transaction(m_model);
    RecordList list{record};
    const QString selfField = m_schema->getSelfForeignKeyName();
    if (!selfField.isEmpty()) {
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
    if (!doRemoveDetailRecords_Cascade(list))
        return false;
    return transaction.commit();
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
    // Only distinct records this table holds take part.
    RecordList list;
    QSet<const IVYNRecord *> seen;
    for (const RecordPtr &record : records) {
        if (!record || record->table() != m_table || seen.contains(record.get()))
            continue;
        const bool held = hasKey() ? findByID(record->id()) == record : m_keylessKeys.contains(record.get());
        if (!held)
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
        QSqlQuery *query = deleteQuery();
        ok = query != nullptr;
        for (int i = 0; ok && i < list.size(); ++i) {
            query->bindValue(0, list.at(i)->id());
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
        QSqlQuery *update = cachedQuery(QStringLiteral("UPDATE %1 SET recno=? WHERE %2=?")
                                            .arg(quotedTable(), quoted(m_schema->getKeyFieldName())));
        ok = update != nullptr;
        int j = 0;
        for (auto it = remaining.constBegin(); ok && it != remaining.constEnd(); ++it, ++j) {
            if (it.key() == j)
                continue;
            renumbered.append({it.value(), it.value()->record().value(index)});
            setPosition(it.value(), j);
            update->bindValue(0, j);
            update->bindValue(1, it.value()->id());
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
        removeRecordFromIndexes(record);
        keepRemoved(record);
    }
    if (recording) {
        QMap<int, int> nextIds;
        QVector<QSqlRecord> rows;
        for (const RecordPtr &record : qAsConst(list)) {
            rows.append(record->record());
            if (index >= 0)
                nextIds.insert(record->id(), snapshot.value(record->recno() + 1, -1));
        }
        m_model->addCommand(new VYNSQLiteModelCommand_BatchRemoveRecords(m_schema->getTableName(), rows, nextIds));
    }
    for (const RecordPtr &record : qAsConst(list))
        m_table->notifyAfterDeleteRecord(record);
    return true;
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
    if (hasKey()) {
        QSqlQuery *query = deleteQuery();
        if (query) {
            query->bindValue(0, record->id());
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
    removeRecordFromIndexes(record);
    keepRemoved(record);
    if (isRecording())
        m_model->addCommand(new VYNSQLiteModelCommand_RemoveRecord(m_schema->getTableName(), record->id(), nextId,
                                                                   record->record()));
    m_table->notifyAfterDeleteRecord(record);
    return true;
}

void VYNTableRecordStore::keepRemoved(const RecordPtr &record)
{
    if (hasKey() && m_model->inTransaction())
        m_removedInTransaction.insert(record->id(), record);
}

// ---------------------------------------------------------------- value cache

bool VYNTableRecordStore::isCached(int id, const QString &field) const
{
    const auto it = m_valueCache.constFind(field);
    return it != m_valueCache.constEnd() && it->contains(id);
}

QVariant VYNTableRecordStore::cachedValue(int id, const QString &field) const
{
    const auto it = m_valueCache.constFind(field);
    return it == m_valueCache.constEnd() ? QVariant() : it->value(id);
}

void VYNTableRecordStore::storeValue(int id, const QString &field, const QVariant &value)
{
    m_valueCache[field].insert(id, value);
}

void VYNTableRecordStore::forgetValue(int id, const QString &field)
{
    auto it = m_valueCache.find(field);
    if (it != m_valueCache.end())
        it->remove(id);
}

void VYNTableRecordStore::clearField(const QString &field)
{
    m_valueCache.remove(field);
}

void VYNTableRecordStore::clearFieldForRecords(const QString &field, const RecordList &records)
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
    struct Forget { QHash<int, RecordPtr> &removed; ~Forget() { removed.clear(); } } forget{m_removedInTransaction};
    QSqlQuery query(m_model->getDatabase());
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
            RecordPtr added = m_removedInTransaction.value(id);
            if (added)
                restoreRowValues(static_cast<VYNRecord *>(added.get()), row);
            else
                added = m_table->createRecord(row);
            addRecordToIndexes(added);
            m_table->notifyAfterInsertRecord(added);
            continue;
        }
        QStringList changed;
        QSqlRecord &buffer = record->record();
        for (int i = 0; i < row.count(); ++i) {
            const int index = buffer.indexOf(row.fieldName(i));
            if (index >= 0 && !sameValue(buffer.value(index), row.value(i)))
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
