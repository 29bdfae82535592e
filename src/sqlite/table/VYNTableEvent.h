#pragma once

#include "vynsqlite_global.h"

#include "IVYNTable.h"
#include "VYNEventHandlerType.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class IVYNRecord;
class VYNSQLiteModel;

// The event part of a table: per event kind the ordered list of attached
// handlers, the before-events that may veto, the after-events by handler kind,
// and the deferral of user-interface updates while events are paused.
class VYNSQLITE_EXPORT VYNTableEvent : public IVYNTable
{
public:
    enum EventType {
        BeforeInsertEvent = 0,
        AfterInsertEvent = 1,
        BeforeDeleteEvent = 2,
        AfterDeleteEvent = 3,
        BeforeMoveEvent = 4,
        AfterMoveEvent = 5,
        BeforeUpdateEvent = 6,
        AfterUpdateEvent = 7
    };

    explicit VYNTableEvent(VYNSQLiteModel *model);
    ~VYNTableEvent() override;

    void attachBeforeInsertRecordEvent(IVYNTableEventHandler *handler) override;
    void detachBeforeInsertRecordEvent(IVYNTableEventHandler *handler) override;
    void attachAfterInsertRecordEvent(IVYNTableEventHandler *handler) override;
    void detachAfterInsertRecordEvent(IVYNTableEventHandler *handler) override;
    void attachBeforeDeleteRecordEvent(IVYNTableEventHandler *handler) override;
    void detachBeforeDeleteRecordEvent(IVYNTableEventHandler *handler) override;
    void attachAfterDeleteRecordEvent(IVYNTableEventHandler *handler) override;
    void detachAfterDeleteRecordEvent(IVYNTableEventHandler *handler) override;
    void attachBeforeMoveRecordEvent(IVYNTableEventHandler *handler) override;
    void detachBeforeMoveRecordEvent(IVYNTableEventHandler *handler) override;
    void attachAfterMoveRecordEvent(IVYNTableEventHandler *handler) override;
    void detachAfterMoveRecordEvent(IVYNTableEventHandler *handler) override;
    void attachBeforeUpdateFieldEvent(IVYNFieldEventHandler *handler) override;
    void detachBeforeUpdateFieldEvent(IVYNFieldEventHandler *handler) override;
    void attachAfterUpdateFieldEvent(IVYNFieldEventHandler *handler) override;
    void detachAfterUpdateFieldEvent(IVYNFieldEventHandler *handler) override;
    QMap<QString, QString> getEventHandlerInfo() override;
    void beginPauseEvent() override;
    void endPauseEvent() override;
    bool inPauseEvent() override;

    void notifyAfterInsertRecord(std::shared_ptr<IVYNRecord> record);
    void notifyAfterDeleteRecord(std::shared_ptr<IVYNRecord> record);
    void notifyAfterMoveRecord(const IVYNTable *table, int from, int to);
    void notifyAfterUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    void notifyAfterUpdateField_Ui(const std::shared_ptr<IVYNRecord> &record, const QStringList &fieldNames);
    // Delivers the update notifications the model collected during a pause.
    void modelFlushUiEvents();

    VYNSQLiteModel *sqliteModel() const { return m_model; }

protected:
    void doAttachEvent(void *handler, EventType kind);
    void doDetachEvent(void *handler, EventType kind);
    bool isEventExists(void *handler, EventType kind) const;
    // The handler's most derived class name; kind tells which interface it was attached as.
    QString getClassInfo(void *handler, EventType kind) const;

    // The before-events: true means go ahead.
    bool askBeforeInsert(const std::shared_ptr<IVYNRecord> &record);
    bool askBeforeDelete(const std::shared_ptr<IVYNRecord> &record,
                         const QList<std::shared_ptr<IVYNRecord>> &removedTogether);
    bool askBeforeMove(const IVYNTable *table, int from, int to);
    bool askBeforeUpdate(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                         const QVariant &newValue);

    // Whether any handler is attached for the event, so that callers can skip making its arguments.
    bool hasHandlers(EventType kind) const;

    VYNSQLiteModel *m_model;

private:
    // Whether an after-event skips this handler now.
    bool skipsAfterEvent(VYNEventHandlerType kind) const;
    QVector<void *> handlers(EventType kind) const;

    int m_pauseCount = 0;
    QMap<EventType, QVector<void *>> m_handlers;
};
