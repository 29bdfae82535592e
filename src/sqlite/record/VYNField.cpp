#include "VYNField.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNLog.h"
#include "VYNRecord.h"

VYNField::VYNField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
    : m_record(record)
{
    IVYNTable *table = m_record ? m_record->table() : nullptr;
    if (!table || !table->getTableSchema())
        return;
    m_schema = table->getTableSchema()->findFieldSchema(fieldName);
    if (!m_schema)
        VYN_LOG_ERROR(QStringLiteral("Table [%1] has no field [%2].").arg(table->getTableName(), fieldName));
}

VYNField::VYNField(const std::shared_ptr<IVYNRecord> &record, IVYNFieldSchema *schema)
    : m_record(record)
    , m_schema(schema)
{
}

bool VYNField::operator==(const VYNField &other) const
{
    return m_schema == other.m_schema && m_record == other.m_record;
}

int VYNField::asInteger() const
{
    return m_record->asInteger(m_schema, true);
}

void VYNField::setAsInteger(int value)
{
    m_record->setAsInteger(m_schema, value);
}

double VYNField::asDouble() const
{
    return m_record->asDouble(m_schema);
}

void VYNField::setAsDouble(double value)
{
    m_record->setAsDouble(m_schema, value);
}

QString VYNField::asString()
{
    return m_record->asString(m_schema);
}

void VYNField::setAsString(const QString &value)
{
    m_record->setAsString(m_schema, value);
}

int VYNField::asBool() const
{
    return m_record->asBool(m_schema) ? 1 : 0;
}

void VYNField::setAsBool(bool value)
{
    m_record->setAsBool(m_schema, value);
}

QVariant VYNField::asVariant()
{
    return m_record->asVariant(m_schema);
}

QVariant VYNField::typedValue()
{
    if (auto *record = dynamic_cast<VYNRecord *>(m_record.get()))
        return record->typedValue(m_schema);
    return asVariant();
}

void VYNField::setAsVariant(const QVariant &value)
{
    m_record->setAsVariant(m_schema, value);
}

bool VYNField::isNull()
{
    return m_record->isNull(m_schema);
}

void VYNField::setIsNull()
{
    m_record->setIsNull(m_schema);
}

bool VYNField::dataIsNull()
{
    return m_record->dataIsNull(m_schema);
}

bool VYNField::isValueCached()
{
    return m_record->isValueCached(m_schema);
}

void VYNField::recalcData()
{
    m_record->recalcFieldData(m_schema);
}

void VYNField::assign(const IVYNField *other)
{
    if (!other)
        return;
    m_schema = other->getFieldSchema();
    m_record = const_cast<IVYNField *>(other)->record();
}

std::shared_ptr<IVYNRecord> VYNField::record()
{
    return m_record;
}

IVYNFieldSchema *VYNField::getFieldSchema() const
{
    return m_schema;
}

VYNFieldDataType VYNField::getFieldDataType()
{
    return m_schema ? m_schema->getFieldDataType() : VYNFieldDataType(QVariant::Invalid);
}

VYNFieldAttrType VYNField::getFieldAttrType()
{
    return m_schema ? m_schema->getFieldAttrType() : faNormal;
}

const QString &VYNField::getFieldName() const
{
    static const QString empty;
    return m_schema ? m_schema->getFieldName() : empty;
}

bool VYNField::isCalcOrNullCalcField() const
{
    return m_schema && (m_schema->getFieldType() == ftCalc || m_schema->getFieldType() == ftNullCalc);
}

bool VYNField::isCalculatorField() const
{
    return m_schema && m_schema->getFieldType() == ftCalc;
}
