#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNFieldEventHandler.h"
#include "IVYNTableEventHandler.h"
#include "VYNEventTypeFlag.h"

#include <QPair>
#include <QSet>
#include <QString>

class IVYNSQLiteModel;
class IVYNTableObserver;

// Registers itself with a set of tables of one model for chosen event kinds and
// forwards each event, unchanged and synchronously, to one observer.
class VYNDBEVENTSERVICE_EXPORT VYNDBEventHandler : public IVYNTableEventHandler, public IVYNFieldEventHandler
{
public:
    using Subscription = QPair<QString, VYNEventTypeFlags>;

    // One subscription with these events for every table name; attached at once.
    VYNDBEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNEventTypeFlags events,
                      VYNEventHandlerType kind, QSet<QString> tables);
    // The subscriptions as given; attached at once.
    VYNDBEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNEventHandlerType kind,
                      QSet<Subscription> subscriptions);
    VYNDBEventHandler(const VYNDBEventHandler &) = delete;
    VYNDBEventHandler &operator=(const VYNDBEventHandler &) = delete;
    ~VYNDBEventHandler() override;

    VYNEventHandlerType GetHandlerType() override;

    // Detaches from every table; onResume attaches again. Callers alternate them:
    // each attach registers once more.
    void onPause();
    void onResume();

protected:
    void attach();
    void detach();

    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept) override;
    void AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void BeforeDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept,
                                 const QList<std::shared_ptr<IVYNRecord>> &records) override;
    void AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void BeforeMoveRecordEvent(const IVYNTable *table, int from, int to, bool &accept) override;
    void AfterMoveRecordEvent(const IVYNTable *table, int from, int to) override;
    void BeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                QVariant newValue, bool &accept) override;
    void AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void AfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                     const QStringList &fieldNames) override;

private:
    void subscribe(bool on);

    IVYNSQLiteModel *m_model;
    IVYNTableObserver *m_observer;
    VYNEventHandlerType m_kind;
    QSet<Subscription> m_subscriptions;
};
