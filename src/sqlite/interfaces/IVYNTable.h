#pragma once

#include "vynsqlite_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class IVYNTableSchema;
class IVYNTableEventHandler;
class IVYNFieldEventHandler;
class IVYNViewFilter;
class IVYNTableView;
class IVYNTableStaticView;
class VYNSqlCondition;

// One table of a record model: every row held in memory as shared records,
// every change asked of the before-handlers, written to SQLite, recorded as an
// undoable command and told to the after-handlers.
class VYNSQLITE_EXPORT IVYNTable
{
public:
    using RecordPtr = std::shared_ptr<IVYNRecord>;
    using RecordList = QList<std::shared_ptr<IVYNRecord>>;

    IVYNTable() = default;
    IVYNTable(const IVYNTable &) = default;
    IVYNTable &operator=(const IVYNTable &) = default;
    virtual ~IVYNTable() = default;

    virtual RecordPtr newRecord() = 0;
    virtual bool appendRecord(RecordPtr record) = 0;
    virtual bool insertRecord(int position, RecordPtr record, bool commandFlag) = 0;
    virtual bool insertRecordEx(int position, RecordPtr record) = 0;
    virtual bool batchAppendRecords(const RecordList &records) = 0;
    virtual bool copyRecord(const RecordPtr &source) = 0;
    virtual RecordPtr findByID(int id) = 0;
    virtual int getRangeMaxID(int low, int high) = 0;
    virtual int getMaxID() = 0;
    virtual RecordPtr findByCondition(const VYNSqlCondition &condition) = 0;
    virtual RecordList findRecordsByCondition(const VYNSqlCondition &condition) = 0;
    virtual bool removeRecord(RecordPtr record) = 0;
    virtual bool removeRecords(const RecordList &records) = 0;
    virtual bool deleteRecord(int id) = 0;
    virtual void clear() = 0;
    virtual int recordsCount() = 0;
    virtual RecordPtr getRecord(int position) = 0;
    virtual RecordPtr firstRecord() = 0;
    virtual bool move(int from, int to) = 0;
    virtual IVYNSQLiteModel *model() = 0;
    virtual const QString &getTableName() const = 0;
    virtual IVYNTableSchema *getTableSchema() = 0;
    virtual std::shared_ptr<IVYNTableView> createView(const VYNSqlCondition &condition,
                                                      IVYNViewFilter *filter, bool ownsFilter) = 0;
    virtual std::shared_ptr<IVYNTableView> createView(IVYNViewFilter *filter, bool ownsFilter) = 0;
    virtual std::shared_ptr<IVYNTableView> createView() = 0;
    virtual RecordList createRecordList(const QString &fieldName, int value, bool sorted) = 0;
    virtual RecordList createRecordList(const VYNSqlCondition &condition, bool sorted) = 0;
    virtual std::shared_ptr<IVYNTableStaticView> createStaticView(IVYNViewFilter *filter) = 0;
    virtual std::shared_ptr<IVYNTableStaticView> createStaticView(RecordList records) = 0;
    virtual std::shared_ptr<IVYNTableStaticView> createStaticView(bool empty) = 0;

    virtual void attachBeforeInsertRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void detachBeforeInsertRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void attachAfterInsertRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void detachAfterInsertRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void attachBeforeDeleteRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void detachBeforeDeleteRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void attachAfterDeleteRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void detachAfterDeleteRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void attachBeforeMoveRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void detachBeforeMoveRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void attachAfterMoveRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void detachAfterMoveRecordEvent(IVYNTableEventHandler *handler) = 0;
    virtual void attachBeforeUpdateFieldEvent(IVYNFieldEventHandler *handler) = 0;
    virtual void detachBeforeUpdateFieldEvent(IVYNFieldEventHandler *handler) = 0;
    virtual void attachAfterUpdateFieldEvent(IVYNFieldEventHandler *handler) = 0;
    virtual void detachAfterUpdateFieldEvent(IVYNFieldEventHandler *handler) = 0;
    virtual QMap<QString, QString> getEventHandlerInfo() = 0;
    virtual void beginPauseEvent() = 0;
    virtual void endPauseEvent() = 0;
    virtual bool inPauseEvent() = 0;

    virtual void resetCalculatorFieldData(const QStringList &fieldNames, const RecordList &records) = 0;
    virtual void resetCalculatorFieldData(const QStringList &fieldNames) = 0;
    virtual void resetCalculatorFieldData(const QString &fieldName) = 0;
    virtual RecordPtr getfirstRecordInSQLModel() = 0;
    virtual void updateRecordInSQLModel(const QString &fieldName, QVariant value) = 0;
};
