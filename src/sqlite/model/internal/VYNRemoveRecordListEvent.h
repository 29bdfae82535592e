#pragma once

#include "vynsqlite_global.h"

#include <QEvent>
#include <QList>

#include <memory>

class IVYNTable;
class IVYNRecord;

// A removal requested on another thread, run by the model's task executor.
class VYNSQLITE_EXPORT VYNRemoveRecordListEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(QEvent::User + 2);

    VYNRemoveRecordListEvent(IVYNTable *table, QList<std::shared_ptr<IVYNRecord>> records)
        : QEvent(EventType)
        , m_table(table)
        , m_records(std::move(records))
    {
    }
    ~VYNRemoveRecordListEvent() override = default;

    IVYNTable *table() const { return m_table; }
    QList<std::shared_ptr<IVYNRecord>> records() const { return m_records; }

private:
    IVYNTable *m_table;
    QList<std::shared_ptr<IVYNRecord>> m_records;
};
