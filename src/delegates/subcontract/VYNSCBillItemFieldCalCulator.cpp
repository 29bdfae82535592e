#include "VYNSCBillItemFieldCalCulator.h"

#include "IVYNRecord.h"
#include "IVYNSubConDelegate.h"

VYNSCBillItemFieldCalCulator::VYNSCBillItemFieldCalCulator(IVYNSubConDelegate *subConDelegate,
                                                           const QString &fieldName)
    : m_subConDelegate(subConDelegate)
    , m_fieldName(fieldName)
{
}

VYNSCBillItemFieldCalCulator::~VYNSCBillItemFieldCalCulator() = default;

QVariant VYNSCBillItemFieldCalCulator::calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(table)
    if (!record || !m_subConDelegate)
        return QVariant();
    return m_subConDelegate->getSCFieldValue(record->findField(m_fieldName));
}
