#include "VYNDBEventHandler.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableObserver.h"

VYNDBEventHandler::VYNDBEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNEventTypeFlags events,
                                     VYNEventHandlerType kind, QSet<QString> tables)
    : m_model(model)
    , m_observer(observer)
    , m_kind(kind)
{
    for (const QString &table : qAsConst(tables))
        m_subscriptions.insert(Subscription(table, events));
    attach();
}

VYNDBEventHandler::VYNDBEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNEventHandlerType kind,
                                     QSet<Subscription> subscriptions)
    : m_model(model)
    , m_observer(observer)
    , m_kind(kind)
    , m_subscriptions(std::move(subscriptions))
{
    attach();
}

VYNDBEventHandler::~VYNDBEventHandler()
{
    detach();
    m_subscriptions.clear();
}

VYNEventHandlerType VYNDBEventHandler::GetHandlerType()
{
    return m_kind;
}

void VYNDBEventHandler::onPause()
{
    detach();
}

void VYNDBEventHandler::onResume()
{
    attach();
}

void VYNDBEventHandler::attach()
{
    subscribe(true);
}

void VYNDBEventHandler::detach()
{
    subscribe(false);
}

void VYNDBEventHandler::subscribe(bool on)
{
    if (!m_model)
        return;
    IVYNTableEventHandler *tableHandler = this;
    IVYNFieldEventHandler *fieldHandler = this;
    for (const Subscription &subscription : qAsConst(m_subscriptions)) {
        // Tables are looked up at every attach, so a table added later is picked up;
        // a group may name tables that this database does not have.
        if (!m_model->hasTable(subscription.first))
            continue;
        IVYNTable *table = m_model->findTable(subscription.first);
        const VYNEventTypeFlags events = subscription.second;
        if (events & BeforeInsert)
            on ? table->attachBeforeInsertRecordEvent(tableHandler) : table->detachBeforeInsertRecordEvent(tableHandler);
        if (events & AfterInsert)
            on ? table->attachAfterInsertRecordEvent(tableHandler) : table->detachAfterInsertRecordEvent(tableHandler);
        if (events & BeforeDelete)
            on ? table->attachBeforeDeleteRecordEvent(tableHandler) : table->detachBeforeDeleteRecordEvent(tableHandler);
        if (events & AfterDelete)
            on ? table->attachAfterDeleteRecordEvent(tableHandler) : table->detachAfterDeleteRecordEvent(tableHandler);
        if (events & BeforeMove)
            on ? table->attachBeforeMoveRecordEvent(tableHandler) : table->detachBeforeMoveRecordEvent(tableHandler);
        if (events & AfterMove)
            on ? table->attachAfterMoveRecordEvent(tableHandler) : table->detachAfterMoveRecordEvent(tableHandler);
        if (events & BeforeUpdate)
            on ? table->attachBeforeUpdateFieldEvent(fieldHandler) : table->detachBeforeUpdateFieldEvent(fieldHandler);
        if (events & AfterUpdate)
            on ? table->attachAfterUpdateFieldEvent(fieldHandler) : table->detachAfterUpdateFieldEvent(fieldHandler);
    }
}

void VYNDBEventHandler::BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept)
{
    if (m_observer)
        m_observer->doBeforeInsertRecordEvent(record, accept);
}

void VYNDBEventHandler::AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (m_observer)
        m_observer->doAfterInsertRecordEvent(record);
}

void VYNDBEventHandler::BeforeDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept,
                                                const QList<std::shared_ptr<IVYNRecord>> &records)
{
    if (m_observer)
        m_observer->doBeforeDeleteRecordEvent(record, accept, records);
}

void VYNDBEventHandler::AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (m_observer)
        m_observer->doAfterDeleteRecordEvent(record);
}

void VYNDBEventHandler::BeforeMoveRecordEvent(const IVYNTable *table, int from, int to, bool &accept)
{
    if (m_observer)
        m_observer->doBeforeMoveRecordEvent(table, from, to, accept);
}

void VYNDBEventHandler::AfterMoveRecordEvent(const IVYNTable *table, int from, int to)
{
    if (m_observer)
        m_observer->doAfterMoveRecordEvent(table, from, to);
}

void VYNDBEventHandler::BeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                               QVariant newValue, bool &accept)
{
    if (m_observer)
        m_observer->doBeforeUpdateFieldEvent(record, fieldName, newValue, accept);
}

void VYNDBEventHandler::AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (m_observer)
        m_observer->doAfterUpdateFieldEvent(record, fieldName);
}

void VYNDBEventHandler::AfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                    const QStringList &fieldNames)
{
    if (m_observer)
        m_observer->doAfterUpdateFieldEvent_Batch(record, fieldNames);
}
