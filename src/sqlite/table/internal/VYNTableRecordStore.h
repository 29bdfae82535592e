#pragma once

#include "vynsqlite_global.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class IVYNRecord;
class IVYNFieldSchema;
class VYNRecord;
class VYNTable;
class VYNTableSchema;
class VYNSQLiteModel;
class VYNRowLayout;
class VYNStatement;

// Holds every row of one table in memory, indexes them by id and by each
// foreign key, caches calculated values, and carries out every change of the
// table's rows in SQLite with consecutive positions kept. Each step either
// completes or leaves memory and database as they were. The rows are read
// from the database on the first request that needs them.
class VYNSQLITE_EXPORT VYNTableRecordStore
{
public:
    using RecordPtr = std::shared_ptr<IVYNRecord>;
    using RecordList = QList<std::shared_ptr<IVYNRecord>>;

    VYNTableRecordStore(VYNSQLiteModel *model, VYNTableSchema *schema, VYNTable *table);
    VYNTableRecordStore(const VYNTableRecordStore &) = delete;
    VYNTableRecordStore &operator=(const VYNTableRecordStore &) = delete;
    ~VYNTableRecordStore();

    // Two stored values are the same when both are null or both equal.
    static bool sameValue(const QVariant &a, const QVariant &b);

    // Loading.
    void registerForeignKeyIndex(IVYNFieldSchema *field);
    void addRecordToIndexes(const RecordPtr &record);
    void removeRecordFromIndexes(const RecordPtr &record);

    // Lookups.
    RecordPtr findByID(int id) const;
    int recordsCount() const;
    RecordList allRecords() const;
    RecordPtr anyRecord() const;
    RecordPtr recordAtIndex(int index) const;
    bool hasForeignKeyIndex(IVYNFieldSchema *field) const { return m_detailIndex.contains(field); }
    // Whether the rows have been read from the database yet.
    bool isLoaded() const { return m_loaded; }
    // Reads the rows now unless that happened already.
    void load() const;
    RecordList detailRecordsFromIndex(IVYNFieldSchema *field, int masterId, bool sorted) const;
    RecordPtr getRecord(int position);

    // Changes; each is the body of the table operation of the same name.
    bool doInsertRecordToTable(int position, const RecordPtr &record, bool exact, bool commandFlag);
    bool doBatchInsertRecordsToTable(const RecordList &records);
    bool doCopyRecord2Table(const RecordPtr &source, RecordPtr &out);
    bool doMoveRecordInTable(int from, int to);
    bool batchSetRecordsRecno(const QMap<int, int> &positions);
    void batchMoveRecordsRecno(int from, int to, bool up);
    bool doSetFieldValue(VYNRecord *record, IVYNFieldSchema *field, const QVariant &value);
    // `asked`: the table has asked the delete handlers about this record alone already.
    bool removeRecord(const RecordPtr &record, bool asked = false);
    bool removeRecords(const RecordList &records);
    bool batchRemoveRecords_Direct(const RecordList &records);

    // Cache of calculated values, by field name and record id.
    bool isCached(int id, IVYNFieldSchema *field) const;
    QVariant cachedValue(int id, IVYNFieldSchema *field) const;
    // Null when the value is not cached: one look-up where isCached and cachedValue take two.
    const QVariant *findCached(int id, IVYNFieldSchema *field) const;
    void storeValue(int id, IVYNFieldSchema *field, const QVariant &value);
    void forgetValue(int id, IVYNFieldSchema *field);
    void clearField(IVYNFieldSchema *field);
    void clearFieldForRecords(IVYNFieldSchema *field, const RecordList &records);

    // Reads the table again after the database was rolled back, keeping the
    // record objects of rows that still exist and telling the after-handlers
    // what changed in memory.
    void resyncFromDatabase();
    // Records removed inside a transaction and still held by someone are
    // remembered until it ends, so that a rollback brings the same objects back.
    void forgetRemovedRecords();

private:
    struct PositionChange
    {
        RecordPtr record;
        QVariant oldPosition;
    };
    // The records of one master in insertion order, and the same sorted by position
    // as long as neither the list nor any position changed since.
    struct DetailList
    {
        RecordList records;
        RecordList sorted;
        quint64 sortedAt = 0;
    };

    // What an insert of rows of one layout writes: the positions of the table's
    // columns, and which of them have a default only SQLite can evaluate.
    struct InsertShape
    {
        QVector<int> columns;
        QVector<bool> databaseDefaults;
        bool anyDatabaseDefault = false;
        bool schemaLayout = true;
    };

    void readRows();
    const InsertShape &insertShape(VYNRecord *record);
    VYNStatement *insertStatement(VYNRecord *record, const QVector<int> &indexes);
    bool runInsert(VYNRecord *record, VYNStatement *query, const QVector<int> &indexes);
    bool insertRowOfQt(VYNRecord *record, bool &needsReread);
    void readRowsThroughQt();
    const VYNRowLayout *loadedLayout();
    static int detailKey(const RecordPtr &record, IVYNFieldSchema *field, bool &isNull);

    bool isRecording() const;
    bool hasKey() const;
    int recnoIndex() const;
    void setPosition(const RecordPtr &record, int position);
    void restorePositions(const QList<PositionChange> &changes);
    QList<PositionChange> shiftPositions(int from, int to, bool up, bool &ok);
    QString quotedTable() const;
    QString quoted(const QString &name) const;
    VYNStatement *cachedQuery(const QString &sql);
    VYNStatement *insertQuery(VYNRecord *record, const QVector<int> &indexes);
    VYNStatement *updateQuery(IVYNFieldSchema *field);
    VYNStatement *deleteQuery();
    bool insertRow(VYNRecord *record, bool &needsReread);
    bool rereadRow(VYNRecord *record);
    void restoreRowValues(VYNRecord *target, const QSqlRecord &row);
    bool removeRecordDirect(const RecordPtr &record);
    // A record removed alone, without cascade; `together` is the list the handlers
    // are told of, the record alone when null.
    bool removeLone(const RecordPtr &record, const RecordList *together);
    void keepRemoved(const RecordPtr &record, int id);
    // Whether the record is the one this table holds under its key.
    bool holds(const RecordPtr &record) const;
    // As removeRecordFromIndexes, with the record's id read already (0 without a key).
    void removeFromIndexes(const RecordPtr &record, int id);
    // Remembers the pending removed records that someone else still holds, and lets the others go.
    void settleRemoved();
    bool doRemoveDetailRecords_Cascade(RecordList records);
    // Whether a table other than this one refers to its key.
    bool hasDetailTables() const;
    RecordList pruneRecordList(const RecordList &records) const;
    RecordList appendTreeDescendants(const RecordList &records) const;
    bool placeCopiedRecord(const RecordPtr &record, int sourcePosition);

    VYNSQLiteModel *m_model;
    VYNTableSchema *m_schema;
    VYNTable *m_table;
    QHash<int, RecordPtr> m_records;
    // The records in the iteration order of m_records, for position lookups of
    // tables without positions; made again after a change.
    mutable RecordList m_indexOrder;
    mutable bool m_indexOrderValid = false;
    // Keys of the records of a table without primary key; such rows can only be read and inserted.
    QHash<const IVYNRecord *, int> m_keylessKeys;
    int m_nextKeylessKey = 1;
    mutable QMap<IVYNFieldSchema *, QHash<int, DetailList>> m_detailIndex;
    // Counts changes of positions, which invalidate the sorted detail lists.
    quint64 m_positionsGeneration = 1;
    // Keyed by the field's schema, which lives as long as the table: no name compares per read.
    QHash<IVYNFieldSchema *, QHash<int, QVariant>> m_valueCache;
    QHash<QString, VYNStatement *> m_queries;
    // Prepared per layout of the inserted fields and per updated field, so that
    // rows written one after another reuse one statement without building SQL text.
    QHash<QVector<int>, VYNStatement *> m_insertQueries;
    QHash<IVYNFieldSchema *, VYNStatement *> m_updateQueries;
    VYNStatement *m_deleteQuery = nullptr;
    QHash<const VYNRowLayout *, InsertShape> m_insertShapes;
    // Kept only while someone else holds them, so that a rollback brings the same
    // objects back; records nobody holds are freed within a few dozen removals.
    // By id, the object of the last removal of that id; looked up only on a rollback.
    QHash<int, std::weak_ptr<IVYNRecord>> m_removedInTransaction;
    // The last few removed records, held here so that they are freed a batch at a time:
    // freed one by one between two statements, they cost the allocator and SQLite more.
    std::vector<std::pair<int, RecordPtr>> m_removedPending;
    // The record whose lone removal the handlers have approved, while it is removed.
    const IVYNRecord *m_askedAlone = nullptr;
    VYNRowLayout *m_loadedLayout = nullptr;
    mutable bool m_loaded = false;

    friend class VYNTable;
};
