#include "VYNManualQtyFieldCalCulator.h"

#include "IVYNManualDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"

VYNManualQtyFieldCalCulator::VYNManualQtyFieldCalCulator(IVYNProjectDelegates *projectDelegates,
                                                         const QString &fieldName)
    : m_fieldName(fieldName)
    , m_projectDelegates(projectDelegates)
{
}

VYNManualQtyFieldCalCulator::~VYNManualQtyFieldCalCulator() = default;

QVariant VYNManualQtyFieldCalCulator::calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(table)
    if (!record || !m_projectDelegates)
        return QVariant();
    IVYNManualDelegate *delegate = m_projectDelegates->manualDelegate();
    const IVYNFieldPtr field = record->findField(m_fieldName);
    if (!delegate || !field)
        return QVariant();
    return delegate->calculateFieldValue(field);
}
