#include "VYNTableEvent.h"

#include "IVYNFieldEventHandler.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTableEventHandler.h"
#include "VYNModelEventList.h"
#include "VYNSQLiteModel.h"

#include "kvdcommon.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace {

const char *const EventDisplayNames[] = {"BeforeInsert", "AfterInsert", "BeforeDelete", "AfterDelete",
                                         "BeforeMove",   "AfterMove",   "BeforeUpdate", "AfterUpdate"};

bool isFieldKind(VYNTableEvent::EventType kind)
{
    return kind == VYNTableEvent::BeforeUpdateEvent || kind == VYNTableEvent::AfterUpdateEvent;
}

IVYNTableEventHandler *asTableHandler(void *handler)
{
    return static_cast<IVYNTableEventHandler *>(handler);
}

IVYNFieldEventHandler *asFieldHandler(void *handler)
{
    return static_cast<IVYNFieldEventHandler *>(handler);
}

QString demangle(const char *name)
{
    int status = 0;
    char *plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString result = QString::fromUtf8(status == 0 && plain ? plain : name);
    std::free(plain);
    return result;
}

} // namespace

VYNTableEvent::VYNTableEvent(VYNSQLiteModel *model)
    : m_model(model)
{
}

VYNTableEvent::~VYNTableEvent() = default;

void VYNTableEvent::attachBeforeInsertRecordEvent(IVYNTableEventHandler *handler) { doAttachEvent(handler, BeforeInsertEvent); }
void VYNTableEvent::detachBeforeInsertRecordEvent(IVYNTableEventHandler *handler) { doDetachEvent(handler, BeforeInsertEvent); }
void VYNTableEvent::attachAfterInsertRecordEvent(IVYNTableEventHandler *handler) { doAttachEvent(handler, AfterInsertEvent); }
void VYNTableEvent::detachAfterInsertRecordEvent(IVYNTableEventHandler *handler) { doDetachEvent(handler, AfterInsertEvent); }
void VYNTableEvent::attachBeforeDeleteRecordEvent(IVYNTableEventHandler *handler) { doAttachEvent(handler, BeforeDeleteEvent); }
void VYNTableEvent::detachBeforeDeleteRecordEvent(IVYNTableEventHandler *handler) { doDetachEvent(handler, BeforeDeleteEvent); }
void VYNTableEvent::attachAfterDeleteRecordEvent(IVYNTableEventHandler *handler) { doAttachEvent(handler, AfterDeleteEvent); }
void VYNTableEvent::detachAfterDeleteRecordEvent(IVYNTableEventHandler *handler) { doDetachEvent(handler, AfterDeleteEvent); }
void VYNTableEvent::attachBeforeMoveRecordEvent(IVYNTableEventHandler *handler) { doAttachEvent(handler, BeforeMoveEvent); }
void VYNTableEvent::detachBeforeMoveRecordEvent(IVYNTableEventHandler *handler) { doDetachEvent(handler, BeforeMoveEvent); }
void VYNTableEvent::attachAfterMoveRecordEvent(IVYNTableEventHandler *handler) { doAttachEvent(handler, AfterMoveEvent); }
void VYNTableEvent::detachAfterMoveRecordEvent(IVYNTableEventHandler *handler) { doDetachEvent(handler, AfterMoveEvent); }
void VYNTableEvent::attachBeforeUpdateFieldEvent(IVYNFieldEventHandler *handler) { doAttachEvent(handler, BeforeUpdateEvent); }
void VYNTableEvent::detachBeforeUpdateFieldEvent(IVYNFieldEventHandler *handler) { doDetachEvent(handler, BeforeUpdateEvent); }
void VYNTableEvent::attachAfterUpdateFieldEvent(IVYNFieldEventHandler *handler) { doAttachEvent(handler, AfterUpdateEvent); }
void VYNTableEvent::detachAfterUpdateFieldEvent(IVYNFieldEventHandler *handler) { doDetachEvent(handler, AfterUpdateEvent); }

void VYNTableEvent::doAttachEvent(void *handler, EventType kind)
{
    // A null handler would be called by every delivery.
    if (!handler)
        return;
    m_handlers[kind].append(handler);
}

void VYNTableEvent::doDetachEvent(void *handler, EventType kind)
{
    auto it = m_handlers.find(kind);
    if (it == m_handlers.end())
        return;
    const int index = it->indexOf(handler);
    if (index >= 0)
        it->remove(index);
}

bool VYNTableEvent::isEventExists(void *handler, EventType kind) const
{
    const auto it = m_handlers.constFind(kind);
    return it != m_handlers.constEnd() && it->contains(handler);
}

bool VYNTableEvent::hasHandlers(EventType kind) const
{
    const auto it = m_handlers.constFind(kind);
    return it != m_handlers.constEnd() && !it->isEmpty();
}

QVector<void *> VYNTableEvent::handlers(EventType kind) const
{
    return m_handlers.value(kind);
}

QString VYNTableEvent::getClassInfo(void *handler, EventType kind) const
{
    if (!handler)
        return QString();
    const char *mangled = isFieldKind(kind) ? typeid(*asFieldHandler(handler)).name()
                                            : typeid(*asTableHandler(handler)).name();
    QString name = demangle(mangled);
    name.remove(QLatin1String("class"));
    name.remove(QLatin1Char(' '));
    return name;
}

QMap<QString, QString> VYNTableEvent::getEventHandlerInfo()
{
    QMap<QString, QString> result;
    for (auto it = m_handlers.constBegin(); it != m_handlers.constEnd(); ++it) {
        const QString display = QLatin1String(EventDisplayNames[it.key()]);
        QMap<QString, int> counts;
        for (void *handler : it.value()) {
            const QString className = getClassInfo(handler, it.key());
            if (className.isEmpty())
                continue;
            auto entry = result.find(className);
            if (entry == result.end()) {
                result.insert(className, display);
                counts[className] = 1;
            } else if (!entry->contains(display)) {
                entry->append(QLatin1Char(',') + display);
                counts[className] = 1;
            } else {
                counts[className] += 1;
            }
        }
        for (auto count = counts.constBegin(); count != counts.constEnd(); ++count) {
            if (count.value() > 1)
                result[count.key()].append(QLatin1Char('[') + intToStr(count.value()) + QLatin1Char(']'));
        }
    }
    return result;
}

void VYNTableEvent::beginPauseEvent()
{
    ++m_pauseCount;
}

void VYNTableEvent::endPauseEvent()
{
    --m_pauseCount;
}

bool VYNTableEvent::inPauseEvent()
{
    return (m_model && m_model->inPauseEvent()) || m_pauseCount > 0;
}

bool VYNTableEvent::skipsAfterEvent(VYNEventHandlerType kind) const
{
    return kind == NormalHandler && m_model && m_model->commandCenter()->inUndoRedo();
}

bool VYNTableEvent::askBeforeInsert(const std::shared_ptr<IVYNRecord> &record)
{
    if (m_model && !m_model->canInsertRecord(record))
        return false;
    bool accept = true;
    // The live list: a handler attached by an earlier one is asked in the same walk.
    for (int i = 0; i < m_handlers.value(BeforeInsertEvent).size(); ++i) {
        asTableHandler(m_handlers.value(BeforeInsertEvent).at(i))->BeforeInsertRecordEvent(record, accept);
        if (!accept)
            break;
    }
    return accept;
}

bool VYNTableEvent::askBeforeDelete(const std::shared_ptr<IVYNRecord> &record,
                                    const QList<std::shared_ptr<IVYNRecord>> &removedTogether)
{
    bool accept = true;
    for (int i = 0; i < m_handlers.value(BeforeDeleteEvent).size(); ++i) {
        asTableHandler(m_handlers.value(BeforeDeleteEvent).at(i))->BeforeDeleteRecordEvent(record, accept, removedTogether);
        if (!accept)
            break;
    }
    return accept;
}

bool VYNTableEvent::askBeforeMove(const IVYNTable *table, int from, int to)
{
    bool accept = true;
    for (int i = 0; i < m_handlers.value(BeforeMoveEvent).size(); ++i) {
        asTableHandler(m_handlers.value(BeforeMoveEvent).at(i))->BeforeMoveRecordEvent(table, from, to, accept);
        if (!accept)
            break;
    }
    return accept;
}

bool VYNTableEvent::askBeforeUpdate(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                    const QVariant &newValue)
{
    bool accept = true;
    for (int i = 0; i < m_handlers.value(BeforeUpdateEvent).size(); ++i) {
        asFieldHandler(m_handlers.value(BeforeUpdateEvent).at(i))->BeforeUpdateFieldEvent(record, fieldName, newValue, accept);
        if (!accept)
            break;
    }
    return accept;
}

void VYNTableEvent::notifyAfterInsertRecord(std::shared_ptr<IVYNRecord> record)
{
    const QVector<void *> copy = handlers(AfterInsertEvent);
    for (void *handler : copy) {
        if (!isEventExists(handler, AfterInsertEvent))
            continue;
        IVYNTableEventHandler *h = asTableHandler(handler);
        if (skipsAfterEvent(h->GetHandlerType()))
            continue;
        h->AfterInsertRecordEvent(record);
    }
}

void VYNTableEvent::notifyAfterDeleteRecord(std::shared_ptr<IVYNRecord> record)
{
    const QVector<void *> copy = handlers(AfterDeleteEvent);
    for (void *handler : copy) {
        if (!isEventExists(handler, AfterDeleteEvent))
            continue;
        IVYNTableEventHandler *h = asTableHandler(handler);
        if (skipsAfterEvent(h->GetHandlerType()))
            continue;
        h->AfterDeleteRecordEvent(record);
    }
}

void VYNTableEvent::notifyAfterMoveRecord(const IVYNTable *table, int from, int to)
{
    const QVector<void *> copy = handlers(AfterMoveEvent);
    for (void *handler : copy) {
        if (!isEventExists(handler, AfterMoveEvent))
            continue;
        IVYNTableEventHandler *h = asTableHandler(handler);
        if (skipsAfterEvent(h->GetHandlerType()))
            continue;
        h->AfterMoveRecordEvent(table, from, to);
    }
}

void VYNTableEvent::notifyAfterUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    const QVector<void *> copy = handlers(AfterUpdateEvent);
    for (void *handler : copy) {
        if (!isEventExists(handler, AfterUpdateEvent))
            continue;
        IVYNFieldEventHandler *h = asFieldHandler(handler);
        const VYNEventHandlerType kind = h->GetHandlerType();
        if (skipsAfterEvent(kind))
            continue;
        if (kind == UiHandler && inPauseEvent() && m_model)
            m_model->pausedEventList()->addFieldUpdate(this, record, fieldName);
        else
            h->AfterUpdateFieldEvent(record, fieldName);
    }
}

void VYNTableEvent::notifyAfterUpdateField_Ui(const std::shared_ptr<IVYNRecord> &record,
                                              const QStringList &fieldNames)
{
    const QVector<void *> copy = handlers(AfterUpdateEvent);
    for (void *handler : copy) {
        if (!isEventExists(handler, AfterUpdateEvent))
            continue;
        IVYNFieldEventHandler *h = asFieldHandler(handler);
        if (h->GetHandlerType() == UiHandler)
            h->AfterUpdateFieldEvent_Batch(record, fieldNames);
    }
}

void VYNTableEvent::modelFlushUiEvents()
{
    if (m_model)
        m_model->flushUiEvents();
}
