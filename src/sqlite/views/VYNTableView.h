#pragma once

#include "vynsqlite_global.h"

#include "IVYNFieldEventHandler.h"
#include "IVYNTableEventHandler.h"
#include "IVYNTableView.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <map>
#include <memory>

class VYNSqlCondition;
class VYNTableEvent;
class IVYNViewFilter;

// The live view of a table: the records that meet an optional condition and an
// optional filter, kept current through the table's events and told to the
// view's observers. Writes go through to the table.
class VYNSQLITE_EXPORT VYNTableView : public IVYNTableView, public IVYNTableEventHandler, public IVYNFieldEventHandler
{
public:
    explicit VYNTableView(IVYNTable *table);
    VYNTableView(IVYNTable *table, IVYNViewFilter *filter, bool ownsFilter);
    VYNTableView(IVYNTable *table, const VYNSqlCondition &condition, IVYNViewFilter *filter, bool ownsFilter);
    VYNTableView(const VYNTableView &) = delete;
    VYNTableView &operator=(const VYNTableView &) = delete;
    ~VYNTableView() override;

    IVYNTable *getTable() override;
    std::shared_ptr<IVYNRecord> newRecord() override;
    void appendRecord(std::shared_ptr<IVYNRecord> record) override;
    bool insertRecord(int index, std::shared_ptr<IVYNRecord> record) override;
    QList<std::shared_ptr<IVYNRecord>> findRecordsByCondition(const VYNSqlCondition &condition) override;
    QList<std::shared_ptr<IVYNRecord>> findRecords(const QString &fieldName, int value) override;
    QList<std::shared_ptr<IVYNRecord>> getDetailRecords(std::shared_ptr<IVYNRecord> master, const QString &fieldName,
                                                        bool directOnly) override;
    std::shared_ptr<IVYNRecord> findByID(int id) override;
    std::shared_ptr<IVYNRecord> findByCondition(const VYNSqlCondition &condition) override;
    bool contains(int id) override;
    bool contains(std::shared_ptr<IVYNRecord> record) override;
    void removeRecord(std::shared_ptr<IVYNRecord> record) override;
    bool deleteRecord(int id) override;
    void clear() override;
    int recordsCount() override;
    std::shared_ptr<IVYNRecord> getRecord(int index) override;
    bool move(int from, int to) override;
    void addObserver(IVYNTableViewObserver *observer) override;
    void removeObserver(IVYNTableViewObserver *observer) override;
    bool acceptRecord(std::shared_ptr<IVYNRecord> record) override;
    void clearAcceptCache() override;
    void setCacheAccept(bool on) override;
    void addRecord(const std::shared_ptr<IVYNRecord> &record, bool notify) override;

    // Called by the model's paused event list at the end of a pause.
    void notifyAfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record, const QStringList &fieldNames);

protected:
    VYNEventHandlerType GetHandlerType() override { return AlwaysHandler; }
    void AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void AfterMoveRecordEvent(const IVYNTable *table, int from, int to) override;
    void AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

private:
    void load();
    bool acceptTest(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    void putRecord(const std::shared_ptr<IVYNRecord> &record, bool notify);
    void takeRecord(const std::shared_ptr<IVYNRecord> &record);
    // Collected field updates reach the observers before an insert, removal or move.
    void flushBeforeChange();

    IVYNTable *m_table;
    VYNTableEvent *m_tableEvent;
    IVYNViewFilter *m_filter = nullptr;
    bool m_ownsFilter = false;
    VYNSqlCondition *m_condition = nullptr;
    QVector<IVYNTableViewObserver *> m_observers;
    QList<std::shared_ptr<IVYNRecord>> m_records;
    QMap<int, std::shared_ptr<IVYNRecord>> m_recordsById;
    std::map<std::shared_ptr<IVYNRecord>, bool> m_acceptCache;
    bool m_cacheAccept = false;
    bool m_hasRecno = false;
    QHash<int, int> m_positionsById;
};
