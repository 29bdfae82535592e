#include "VYNModelTaskExecutor.h"

#include "IVYNTable.h"
#include "VYNInsertRecordEvent.h"
#include "VYNModelException.h"
#include "VYNRemoveRecordListEvent.h"

#include "VYNLog.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <exception>

VYNModelTaskExecutor::VYNModelTaskExecutor() = default;

VYNModelTaskExecutor::~VYNModelTaskExecutor() = default;

void VYNModelTaskExecutor::postTask(QEvent *event)
{
    if (!event)
        return;
    if (event->type() <= QEvent::User) {
        delete event;
        return;
    }
    QMutexLocker locker(&m_mutex);
    QCoreApplication::postEvent(this, event, Qt::NormalEventPriority);
}

bool VYNModelTaskExecutor::event(QEvent *event)
{
    if (event->type() > QEvent::User) {
        QMutexLocker locker(&m_mutex);
        // Nobody waits for the outcome of a queued task, so a failure is logged here.
        try {
            if (event->type() == VYNInsertRecordEvent::EventType) {
                auto *insert = static_cast<VYNInsertRecordEvent *>(event);
                if (!insert->table() || !insert->table()->insertRecord(insert->index(), insert->record(), false))
                    VYN_LOG_ERROR(QStringLiteral("Queued insert into [%1] failed.")
                                      .arg(insert->table() ? insert->table()->getTableName() : QString()));
            } else if (event->type() == VYNRemoveRecordListEvent::EventType) {
                auto *remove = static_cast<VYNRemoveRecordListEvent *>(event);
                if (!remove->table() || !remove->table()->removeRecords(remove->records()))
                    VYN_LOG_ERROR(QStringLiteral("Queued removal from [%1] failed.")
                                      .arg(remove->table() ? remove->table()->getTableName() : QString()));
            }
        } catch (const VYNModelException &exception) {
            VYN_LOG_ERROR(QStringLiteral("Queued task failed: %1").arg(exception.getMessage()));
        } catch (const std::exception &exception) {
            VYN_LOG_ERROR(QStringLiteral("Queued task failed: %1").arg(QString::fromUtf8(exception.what())));
        }
    }
    return QObject::event(event);
}
