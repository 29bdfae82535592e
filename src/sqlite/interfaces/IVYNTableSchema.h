#pragma once

#include "vynsqlite_global.h"

#include <QString>

class IVYNTable;
class IVYNFieldSchema;

// The columns of one table as field schemas, read from the database itself,
// plus the calculated fields that code adds.
class VYNSQLITE_EXPORT IVYNTableSchema
{
public:
    IVYNTableSchema() = default;
    IVYNTableSchema(const IVYNTableSchema &) = default;
    IVYNTableSchema &operator=(const IVYNTableSchema &) = default;
    virtual ~IVYNTableSchema() = default;

    virtual const QString &getTableName() const = 0;
    virtual IVYNTable *getTable() const = 0;
    // false: every field schema; true: only those of attribute faNormal.
    virtual int fieldCount(bool onlyAttrZero = false) const = 0;
    // Null for an index out of range.
    virtual IVYNFieldSchema *getFieldSchema(int index) const = 0;
    virtual IVYNFieldSchema *findFieldSchema(const QString &name) const = 0;
    // Null when the name exists.
    virtual IVYNFieldSchema *addCalcField(const QString &name, int dataType) = 0;
    virtual const QString &getKeyFieldName() const = 0;
    virtual int getKeyFieldIndex() const = 0;
    // The table's current AUTOINCREMENT value, -1 when it has none.
    virtual int getSequence() = 0;
    // The link field of a tree of records inside this table, empty when none.
    virtual const QString &getSelfForeignKeyName() = 0;
    virtual bool hasRecnoField() const = 0;
    virtual int getRecnoFieldIndex() const = 0;
    virtual IVYNFieldSchema *getRecnoFieldSchema() const = 0;
};
