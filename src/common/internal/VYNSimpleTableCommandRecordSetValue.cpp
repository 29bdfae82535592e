#include "VYNSimpleTableCommandRecordSetValue.h"

#include "IVYNSimpleRecordImpl.h"

VYNSimpleTableCommandRecordSetValue::VYNSimpleTableCommandRecordSetValue(IVYNSimpleRecordImpl *record,
                                                                         const QString &fieldName,
                                                                         const QVariant &oldValue,
                                                                         const QVariant &newValue)
    : VYNSimpleTableCommand(SetValue)
    , m_record(record)
    , m_fieldName(fieldName)
    , m_oldValue(oldValue)
    , m_newValue(newValue)
{
}

VYNSimpleTableCommandRecordSetValue::~VYNSimpleTableCommandRecordSetValue() = default;

void VYNSimpleTableCommandRecordSetValue::undo()
{
    m_record->setValue(m_fieldName, m_oldValue);
}
