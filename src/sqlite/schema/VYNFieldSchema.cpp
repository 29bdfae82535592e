#include "VYNFieldSchema.h"

#include "IVYNFieldCalculator.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNTableSchema.h"

namespace {
const QString &emptyText()
{
    static const QString empty;
    return empty;
}
}

VYNFieldSchema::VYNFieldSchema(VYNTableSchema *owner)
    : m_owner(owner)
{
}

VYNFieldSchema::~VYNFieldSchema()
{
    delete m_calculator;
}

const QString &VYNFieldSchema::getFieldName() const
{
    return m_name;
}

IVYNTableSchema *VYNFieldSchema::getTableSchema() const
{
    return m_owner;
}

int VYNFieldSchema::getFieldIndex() const
{
    return m_index;
}

VYNFieldType VYNFieldSchema::getFieldType() const
{
    return static_cast<VYNFieldType>(m_fieldType);
}

VYNFieldAttrType VYNFieldSchema::getFieldAttrType() const
{
    return static_cast<VYNFieldAttrType>(m_attrType);
}

VYNFieldDataType VYNFieldSchema::getFieldDataType() const
{
    return m_dataType;
}

const QString &VYNFieldSchema::getForeignTableName() const
{
    return m_foreignTableName.isEmpty() ? emptyText() : m_foreignTableName;
}

IVYNTable *VYNFieldSchema::getForeignTable() const
{
    if (m_foreignTableName.isEmpty() || !m_owner || !m_owner->getTable())
        return nullptr;
    IVYNSQLiteModel *model = m_owner->getTable()->model();
    return model ? model->findTable(m_foreignTableName) : nullptr;
}

const QString &VYNFieldSchema::getForeignFieldName() const
{
    return m_foreignFieldName;
}

IVYNFieldSchema *VYNFieldSchema::getForeignFieldSchema() const
{
    if (m_foreignFieldName.isEmpty())
        return nullptr;
    IVYNTable *table = getForeignTable();
    if (!table || !table->getTableSchema())
        return nullptr;
    return table->getTableSchema()->findFieldSchema(m_foreignFieldName);
}

int VYNFieldSchema::getDeleteRule() const
{
    return m_deleteRule;
}

bool VYNFieldSchema::isNullable() const
{
    return m_nullable;
}

bool VYNFieldSchema::hasDefaultValue() const
{
    return m_hasDefault;
}

QVariant VYNFieldSchema::getDefaultValue() const
{
    return m_defaultValue;
}

void VYNFieldSchema::setCalculator(IVYNFieldCalculator *calculator, VYNFieldAttrType attrType)
{
    replaceCalculator(calculator);
    m_fieldType = ftCalc;
    m_attrType = attrType;
    if (m_owner)
        m_owner->fieldKindChanged();
}

void VYNFieldSchema::setNullCalculator(IVYNFieldCalculator *calculator, VYNFieldAttrType attrType)
{
    replaceCalculator(calculator);
    m_fieldType = ftNullCalc;
    m_attrType = attrType;
    if (m_owner)
        m_owner->fieldKindChanged();
}

IVYNFieldCalculator *VYNFieldSchema::getCalculator() const
{
    return m_calculator;
}

void VYNFieldSchema::replaceCalculator(IVYNFieldCalculator *calculator)
{
    // One calculator per field: a second one replaces (and frees) the first.
    if (m_calculator != calculator)
        delete m_calculator;
    m_calculator = calculator;
}

void VYNFieldSchema::setFieldName(const QString &name)
{
    m_name = name;
}

void VYNFieldSchema::setFieldIndex(int index)
{
    m_index = index;
}

void VYNFieldSchema::setFieldDataType(int dataType)
{
    m_dataType = dataType;
}

void VYNFieldSchema::setFieldAttrType(int attrType)
{
    m_attrType = attrType;
}

void VYNFieldSchema::setFieldType(int fieldType)
{
    m_fieldType = fieldType;
    if (m_owner)
        m_owner->fieldKindChanged();
}

void VYNFieldSchema::setNullable(bool nullable)
{
    m_nullable = nullable;
}

void VYNFieldSchema::setDefaultValue(const QVariant &value)
{
    m_defaultValue = value;
    m_hasDefault = true;
}

void VYNFieldSchema::setForeignKey(IVYNTable *table, IVYNFieldSchema *field)
{
    m_foreignTableName = table ? table->getTableName() : QString();
    m_foreignFieldName = field ? field->getFieldName() : QString();
    m_fieldType = ftForeignKey;
    if (m_owner)
        m_owner->fieldKindChanged();
}

void VYNFieldSchema::setDeleteRule(int rule)
{
    m_deleteRule = rule;
}
