#include "VYNBillItemFieldCalCulator.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"

VYNBillItemFieldCalCulator::VYNBillItemFieldCalCulator(IVYNProjectDelegates *projectDelegates,
                                                       const QString &fieldName)
    : m_fieldName(fieldName)
    , m_projectDelegates(projectDelegates)
{
}

VYNBillItemFieldCalCulator::~VYNBillItemFieldCalCulator() = default;

QVariant VYNBillItemFieldCalCulator::calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(table)
    if (!record || !m_projectDelegates)
        return QVariant();
    IVYNBillItemDelegate *delegate = m_projectDelegates->billItemDelegate();
    const IVYNFieldPtr field = record->findField(m_fieldName);
    if (!delegate || !field)
        return QVariant();
    return delegate->calculateFieldValue(field);
}
