#pragma once

#include "vynsqlite_global.h"

#include "IVYNFieldEventHandler.h"
#include "IVYNTableEventHandler.h"
#include "IVYNTableStaticView.h"

#include <QList>
#include <QMap>
#include <QVector>

#include <memory>

// A snapshot of records chosen once. Deleted records drop out, and every field
// update of the table is passed on to the observers.
class VYNSQLITE_EXPORT VYNTableStaticView : public IVYNTableStaticView,
                                           public IVYNTableEventHandler,
                                           public IVYNFieldEventHandler
{
public:
    explicit VYNTableStaticView(IVYNTable *table);
    VYNTableStaticView(IVYNTable *table, const QList<std::shared_ptr<IVYNRecord>> &records);
    VYNTableStaticView(const VYNTableStaticView &) = delete;
    VYNTableStaticView &operator=(const VYNTableStaticView &) = delete;
    ~VYNTableStaticView() override;

    IVYNTable *getTable() override;
    void addRecords(QList<std::shared_ptr<IVYNRecord>> records) override;
    void addRecord(std::shared_ptr<IVYNRecord> record) override;
    bool contains(int id) override;
    bool contains(std::shared_ptr<IVYNRecord> record) override;
    int recordsCount() override;
    std::shared_ptr<IVYNRecord> getRecord(int index) override;
    void addObserver(IVYNTableViewObserver *observer) override;
    void removeObserver(IVYNTableViewObserver *observer) override;

protected:
    void AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

private:
    bool hasRecno() const;

    IVYNTable *m_table;
    QVector<IVYNTableViewObserver *> m_observers;
    QList<std::shared_ptr<IVYNRecord>> m_records;
    QMap<int, std::shared_ptr<IVYNRecord>> m_recordsById;
    int m_largestRecno = 0;
};
