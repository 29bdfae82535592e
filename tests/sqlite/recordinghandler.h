#pragma once

#include "IVYNFieldEventHandler.h"
#include "IVYNRecord.h"
#include "IVYNTableEventHandler.h"

#include <QStringList>

#include <functional>
#include <memory>

// A table and field handler that writes what it hears into a shared log and
// refuses the changes its veto test names.
class RecordingHandler : public IVYNTableEventHandler, public IVYNFieldEventHandler
{
public:
    RecordingHandler(QString name, QStringList *log, VYNEventHandlerType kind = NormalHandler)
        : m_name(std::move(name))
        , m_log(log)
        , m_kind(kind)
    {
    }

    std::function<bool(const QString &event, const IVYNRecordPtr &record)> veto;

    VYNEventHandlerType GetHandlerType() override { return m_kind; }
    void BeforeInsertRecordEvent(const IVYNRecordPtr &record, bool &accept) override { before("BeforeInsert", record, accept); }
    void AfterInsertRecordEvent(const IVYNRecordPtr &record) override { note("AfterInsert", record); }
    void BeforeDeleteRecordEvent(const IVYNRecordPtr &record, bool &accept, const QList<IVYNRecordPtr> &) override
    {
        before("BeforeDelete", record, accept);
    }
    void AfterDeleteRecordEvent(const IVYNRecordPtr &record) override { note("AfterDelete", record); }
    void BeforeMoveRecordEvent(const IVYNTable *, int from, int to, bool &accept) override
    {
        add(QStringLiteral("BeforeMove %1>%2").arg(from).arg(to));
        if (veto && veto(QStringLiteral("BeforeMove"), nullptr))
            accept = false;
    }
    void AfterMoveRecordEvent(const IVYNTable *, int from, int to) override
    {
        add(QStringLiteral("AfterMove %1>%2").arg(from).arg(to));
    }
    void BeforeUpdateFieldEvent(const IVYNRecordPtr &record, const QString &field, QVariant value, bool &accept) override
    {
        before(QStringLiteral("BeforeUpdate ") + field + QLatin1Char('=') + value.toString(), record, accept);
    }
    void AfterUpdateFieldEvent(const IVYNRecordPtr &record, const QString &field) override
    {
        note(QStringLiteral("AfterUpdate ") + field, record);
    }
    void AfterUpdateFieldEvent_Batch(const IVYNRecordPtr &record, const QStringList &fields) override
    {
        note(QStringLiteral("Batch ") + fields.join(QLatin1Char('+')), record);
    }

private:
    void add(const QString &text) { m_log->append(m_name + QLatin1Char(':') + text); }
    void note(const QString &event, const IVYNRecordPtr &record)
    {
        add(event + QLatin1Char(' ') + (record ? QString::number(record->id()) : QStringLiteral("-")));
    }
    void before(const QString &event, const IVYNRecordPtr &record, bool &accept)
    {
        note(event, record);
        if (veto && veto(event, record))
            accept = false;
    }

    QString m_name;
    QStringList *m_log;
    VYNEventHandlerType m_kind;
};
