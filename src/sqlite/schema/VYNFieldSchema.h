#pragma once

#include "vynsqlite_global.h"

#include "IVYNFieldSchema.h"

#include <QString>
#include <QVariant>

class VYNTableSchema;

// The only implementation of IVYNFieldSchema, made and owned by a table schema.
// A foreign key keeps the names of the table and field it refers to and finds
// them through the model on each call, so reloading a table never leaves a
// dangling reference behind.
class VYNSQLITE_EXPORT VYNFieldSchema : public IVYNFieldSchema
{
public:
    explicit VYNFieldSchema(VYNTableSchema *owner);
    ~VYNFieldSchema() override;

    const QString &getFieldName() const override;
    IVYNTableSchema *getTableSchema() const override;
    int getFieldIndex() const override;
    VYNFieldType getFieldType() const override;
    VYNFieldAttrType getFieldAttrType() const override;
    VYNFieldDataType getFieldDataType() const override;
    const QString &getForeignTableName() const override;
    IVYNTable *getForeignTable() const override;
    const QString &getForeignFieldName() const override;
    IVYNFieldSchema *getForeignFieldSchema() const override;
    int getDeleteRule() const override;
    bool isNullable() const override;
    bool hasDefaultValue() const override;
    QVariant getDefaultValue() const override;
    void setCalculator(IVYNFieldCalculator *calculator, VYNFieldAttrType attrType) override;
    void setNullCalculator(IVYNFieldCalculator *calculator, VYNFieldAttrType attrType) override;
    IVYNFieldCalculator *getCalculator() const override;

    void setFieldName(const QString &name);
    void setFieldIndex(int index);
    void setFieldDataType(int dataType);
    void setFieldAttrType(int attrType);
    void setFieldType(int fieldType);
    void setNullable(bool nullable);
    void setDefaultValue(const QVariant &value);
    // Makes the field a foreign key to that table and field.
    void setForeignKey(IVYNTable *table, IVYNFieldSchema *field);
    void setDeleteRule(int rule);

    // Whether the field is a column of the database table (calculated fields added
    // by code are not).
    bool isDatabaseColumn() const { return m_databaseColumn; }
    void setDatabaseColumn(bool column) { m_databaseColumn = column; }
    // The column has a DEFAULT that only SQLite can evaluate (an expression): a new
    // record leaves such a column out of its INSERT while its value is null.
    bool hasDatabaseDefault() const { return m_databaseDefault; }
    void setDatabaseDefault(bool on) { m_databaseDefault = on; }

private:
    void replaceCalculator(IVYNFieldCalculator *calculator);

    VYNTableSchema *m_owner;
    QString m_name;
    int m_fieldType = ftNormal;
    int m_attrType = faNormal;
    int m_dataType = QVariant::String;
    int m_index = -1;
    QString m_foreignTableName;
    QString m_foreignFieldName;
    int m_deleteRule = 1;
    bool m_nullable = true;
    bool m_hasDefault = false;
    QVariant m_defaultValue;
    IVYNFieldCalculator *m_calculator = nullptr;
    bool m_databaseColumn = false;
    bool m_databaseDefault = false;
};
