#pragma once

#include "vynsqlite_global.h"

#include "VYNTableEvent.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVector>

class IVYNFieldSchema;
class VYNRecord;
class VYNTableSchema;
class VYNTableRecordStore;
class VYNSQLiteModel;
class VYNRowLayout;
namespace vynrowblock {
struct Block;
}

// A table of the record model. Holds every row in memory (through its record
// store), asks the before-handlers, writes to SQLite, records undoable commands
// and tells the after-handlers. Other libraries may derive their own tables.
class VYNSQLITE_EXPORT VYNTable : public VYNTableEvent
{
public:
    VYNTable(VYNSQLiteModel *model, const QString &name);
    ~VYNTable() override;

    RecordPtr newRecord() override;
    bool appendRecord(RecordPtr record) override;
    bool insertRecord(int position, RecordPtr record, bool commandFlag) override;
    bool insertRecordEx(int position, RecordPtr record) override;
    bool batchAppendRecords(const RecordList &records) override;
    bool copyRecord(const RecordPtr &source) override;
    RecordPtr findByID(int id) override;
    int getRangeMaxID(int low, int high) override;
    int getMaxID() override;
    RecordPtr findByCondition(const VYNSqlCondition &condition) override;
    RecordList findRecordsByCondition(const VYNSqlCondition &condition) override;
    bool removeRecord(RecordPtr record) override;
    bool removeRecords(const RecordList &records) override;
    bool deleteRecord(int id) override;
    void clear() override;
    int recordsCount() override;
    RecordPtr getRecord(int position) override;
    RecordPtr firstRecord() override;
    bool move(int from, int to) override;
    IVYNSQLiteModel *model() override;
    const QString &getTableName() const override;
    IVYNTableSchema *getTableSchema() override;
    std::shared_ptr<IVYNTableView> createView(const VYNSqlCondition &condition, IVYNViewFilter *filter,
                                              bool ownsFilter) override;
    std::shared_ptr<IVYNTableView> createView(IVYNViewFilter *filter, bool ownsFilter) override;
    std::shared_ptr<IVYNTableView> createView() override;
    RecordList createRecordList(const QString &fieldName, int value, bool sorted) override;
    RecordList createRecordList(const VYNSqlCondition &condition, bool sorted) override;
    std::shared_ptr<IVYNTableStaticView> createStaticView(IVYNViewFilter *filter) override;
    std::shared_ptr<IVYNTableStaticView> createStaticView(RecordList records) override;
    std::shared_ptr<IVYNTableStaticView> createStaticView(bool empty) override;
    void resetCalculatorFieldData(const QStringList &fieldNames, const RecordList &records) override;
    void resetCalculatorFieldData(const QStringList &fieldNames) override;
    void resetCalculatorFieldData(const QString &fieldName) override;
    RecordPtr getfirstRecordInSQLModel() override;
    void updateRecordInSQLModel(const QString &fieldName, QVariant value) override;

    QSqlDatabase getDatabase() const;
    bool batchRemoveRecords_Direct(const RecordList &records);
    RecordList getRecordDetailRecords(int id, IVYNTable *detailTable, IVYNFieldSchema *foreignKey, bool directOnly,
                                      bool sorted);
    RecordList getRecordDetailRecords(VYNRecord *record, const QString &detailTableName,
                                      const QString &foreignKeyName, bool directOnly, bool sorted);
    int getFieldIndex(const QString &fieldName);
    bool batchSetRecordsRecno(const QMap<int, int> &positions);
    void batchMoveRecordsRecno(int from, int to, bool up);
    bool doBatchInsertRecordsToTable(const RecordList &records);
    bool doCopyRecord2Table(const RecordPtr &source, RecordPtr &out);
    void doResetCalculatorFieldData(IVYNFieldSchema *field);
    void doResetCalculatorFieldData(IVYNFieldSchema *field, const RecordList &records);

    // Puts the values of a stored row into a record by field name (commands that
    // bring rows back use it).
    void restoreRecordRow(const RecordPtr &record, const QSqlRecord &row);
    // The buffer of a new record: every non-virtual field with its default value.
    QSqlRecord newRecordBuffer();
    // The same as the values of a new record.
    vynrowblock::Block *newRow();
    VYNTableRecordStore *recordStore() const { return m_store; }
    // The records whose rows meet the condition (all without one), in position order when
    // asked and the table has "recno", else in the order SQLite gives them.
    RecordList recordQuery(const VYNSqlCondition *condition, bool inPositionOrder = true);

protected:
    // Called once by the model right after it registered the table.
    virtual void initializeTable();
    bool canInsertRecord(RecordPtr record);
    bool canDeleteRecord(RecordPtr record, const RecordList &removedTogether);
    bool canMoveRecord(const IVYNTable *table, int from, int to);
    bool canUpdateField(const RecordPtr &record, IVYNFieldSchema *field, QVariant newValue);
    bool doInsertRecordToTable(int position, const RecordPtr &record, bool exact, bool commandFlag);
    void doClear();
    bool doMoveRecordInTable(int from, int to);

    QVariant doGetFieldValue(VYNRecord *record, IVYNFieldSchema *field);
    QVariant doGetFieldValue(VYNRecord *record, int fieldIndex);
    bool isValueCached(VYNRecord *record, IVYNFieldSchema *field);
    QVariant doGetFieldCacheValue(VYNRecord *record, IVYNFieldSchema *field);
    // The value doGetFieldValue gives, in place, when it is already at hand: a stored value or a
    // derived value already cached. Null when only doGetFieldValue can give it.
    const QVariant *fieldValueAtHand(VYNRecord *record, IVYNFieldSchema *field);
    bool doSetFieldValue(VYNRecord *record, IVYNFieldSchema *field, const QVariant &value);
    void doRecalcFieldValue(VYNRecord *record, IVYNFieldSchema *field);

    // Hooks for derived tables that make their own record classes.
    virtual IVYNRecord *doCreateRecord(const QSqlRecord &row);
    virtual IVYNRecord *doCreateRecord();

private:
    RecordPtr createRecord();
    RecordPtr createRecord(const QSqlRecord &row);
    bool onForeignThread() const;
    bool isRecording() const;
    RecordList indexedRecords(const VYNSqlCondition &equality, bool sorted, bool &usedIndex);
    QString quoted(const QString &name) const;

    QString m_name;
    VYNTableSchema *m_schema;
    VYNTableRecordStore *m_store;
    // New records may be made on other threads before their insert is handed over.
    QMutex m_bufferMutex;
    VYNRowLayout *m_newLayout = nullptr;
    QVector<QPair<int, QVariant>> m_newDefaults;
    QVector<int> m_bufferSignature;

    friend class VYNSQLiteModel;
    friend class VYNRecord;
    friend class VYNTableRecordStore;
};
