#pragma once

#include "vynsqlite_global.h"

#include "IVYNTableSchema.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

class IVYNTable;
class IVYNFieldSchema;
class VYNFieldSchema;
class VYNTable;

// The schema of one table, read from its database: the columns and their types
// from the driver, the primary key from the primary index, the column "recno"
// as the record's position, and NOT NULL, DEFAULT and REFERENCES (with the
// delete rule) from what SQLite reports for the table's definition.
class VYNSQLITE_EXPORT VYNTableSchema : public IVYNTableSchema
{
public:
    explicit VYNTableSchema(IVYNTable *table);
    ~VYNTableSchema() override;

    // Finds the key and recno fields and reads the column definitions; called
    // once, after the table is registered in its model.
    void initialize();
    // Every foreign-key field of any table of the model that refers to this
    // table's key, with the table that owns it. Built on first request and
    // built again after the model has dropped table objects.
    const QMap<IVYNFieldSchema *, IVYNTable *> &getDetailLinks();

    const QString &getTableName() const override;
    IVYNTable *getTable() const override;
    int fieldCount(bool onlyAttrZero = false) const override;
    IVYNFieldSchema *getFieldSchema(int index) const override;
    IVYNFieldSchema *findFieldSchema(const QString &name) const override;
    IVYNFieldSchema *addCalcField(const QString &name, int dataType) override;
    const QString &getKeyFieldName() const override;
    int getKeyFieldIndex() const override;
    int getSequence() override;
    const QString &getSelfForeignKeyName() override;
    bool hasRecnoField() const override;
    int getRecnoFieldIndex() const override;
    IVYNFieldSchema *getRecnoFieldSchema() const override;

    // The number of fields that are columns of the database table; they come first.
    int columnCount() const { return m_columnCount; }
    VYNFieldSchema *fieldAt(int index) const;
    // A field's kind changed: what was derived from the kinds is worked out again.
    void fieldKindChanged() { m_selfForeignKeyKnown = false; }
    // Whether some column has a DEFAULT that only SQLite can evaluate.
    bool hasDatabaseDefaults() const { return m_hasDatabaseDefaults; }

private:
    void readColumnDefinitions();
    void readForeignKeys();
    IVYNTable *resolveTable(const QString &name) const;

    IVYNTable *m_table;
    VYNTable *m_vynTable;
    QVector<VYNFieldSchema *> m_fields;
    QHash<QString, int> m_positions;
    QMap<IVYNFieldSchema *, IVYNTable *> *m_detailLinks = nullptr;
    int m_detailLinksGeneration = -1;
    VYNFieldSchema *m_keyField = nullptr;
    VYNFieldSchema *m_recnoField = nullptr;
    QString m_selfForeignKeyName;
    bool m_initialized = false;
    bool m_selfForeignKeyKnown = false;
    int m_columnCount = 0;
    bool m_hasDatabaseDefaults = false;
};
