#pragma once

#include "vynsqlite_global.h"

#include <QString>
#include <QVariant>

class IVYNTable;
class IVYNTableSchema;
class IVYNFieldCalculator;

// The kind of a field.
enum VYNFieldType {
    ftNormal = 0,     // ordinary field
    ftPrimaryKey = 1, // holds the record id
    ftForeignKey = 2, // holds the id of a record of the table it refers to
    ftCalc = 3,       // value always from the calculator, never stored
    ftNullCalc = 4    // stored value, or the calculator's value while that is null
};

// Whether a field has a slot in the record buffer.
enum VYNFieldAttrType {
    faNormal = 0,
    faVirtual = 1 // calculated field without a database column
};

// Numbered as QVariant::Type; handed to and taken from Qt's SQL field type unchanged.
typedef int VYNFieldDataType;

// Read-only description of one field of a table, owned by its table schema.
class VYNSQLITE_EXPORT IVYNFieldSchema
{
public:
    IVYNFieldSchema() = default;
    IVYNFieldSchema(const IVYNFieldSchema &) = default;
    IVYNFieldSchema &operator=(const IVYNFieldSchema &) = default;
    virtual ~IVYNFieldSchema() = default;

    virtual const QString &getFieldName() const = 0;
    virtual IVYNTableSchema *getTableSchema() const = 0;
    virtual int getFieldIndex() const = 0;
    virtual VYNFieldType getFieldType() const = 0;
    virtual VYNFieldAttrType getFieldAttrType() const = 0;
    virtual VYNFieldDataType getFieldDataType() const = 0;
    virtual const QString &getForeignTableName() const = 0;
    virtual IVYNTable *getForeignTable() const = 0;
    virtual const QString &getForeignFieldName() const = 0;
    virtual IVYNFieldSchema *getForeignFieldSchema() const = 0;
    virtual int getDeleteRule() const = 0;
    virtual bool isNullable() const = 0;
    virtual bool hasDefaultValue() const = 0;
    virtual QVariant getDefaultValue() const = 0;
    // The field schema owns the calculator from now on.
    virtual void setCalculator(IVYNFieldCalculator *calculator, VYNFieldAttrType attrType) = 0;
    virtual void setNullCalculator(IVYNFieldCalculator *calculator, VYNFieldAttrType attrType) = 0;
    virtual IVYNFieldCalculator *getCalculator() const = 0;
};
