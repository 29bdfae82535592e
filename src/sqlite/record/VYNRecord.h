#pragma once

#include "vynsqlite_global.h"

#include "IVYNRecord.h"

#include <QSqlRecord>

class VYNTable;
class VYNRowLayout;
class VYNRowCopy;
namespace vynrowblock {
struct Block;
}

// A row of a VYNTable. The record keeps its values by position, the positions
// being the field schemas' indexes, but every read and write goes to its table.
// The values live in a compact block; record() hands out a QSqlRecord of them,
// which from then on is where the values are kept. Records are made only by
// their table.
class VYNSQLITE_EXPORT VYNRecord : public IVYNRecord
{
public:
    // An empty record for a new row (alone until inserted).
    explicit VYNRecord(IVYNTable *table);
    // A record holding a copy of a row read from the database.
    VYNRecord(IVYNTable *table, const QSqlRecord &row);
    ~VYNRecord() override;

    int id() const override;
    int recno() const override;
    int asInteger(IVYNFieldSchema *schema, bool nullAsZero) const override;
    int asInteger(const QString &name, bool nullAsZero) const override;
    void setAsInteger(IVYNFieldSchema *schema, int value) override;
    void setAsInteger(const QString &name, int value) override;
    double asDouble(IVYNFieldSchema *schema) const override;
    double asDouble(const QString &name) const override;
    void setAsDouble(IVYNFieldSchema *schema, double value) override;
    void setAsDouble(const QString &name, double value) override;
    bool asBool(IVYNFieldSchema *schema) const override;
    bool asBool(const QString &name) const override;
    void setAsBool(IVYNFieldSchema *schema, bool value) override;
    void setAsBool(const QString &name, bool value) override;
    QString asString(IVYNFieldSchema *schema) override;
    QString asString(const QString &name) override;
    void setAsString(IVYNFieldSchema *schema, const QString &value) override;
    void setAsString(const QString &name, const QString &value) override;
    QDateTime asDateTime(IVYNFieldSchema *schema) override;
    QDateTime asDateTime(const QString &name) override;
    QDateTime asFormatDateTime(const QString &name) override;
    void setAsDateTime(IVYNFieldSchema *schema, const QDateTime &value) override;
    void setAsDateTime(const QString &name, const QDateTime &value) override;
    void setAsFormatDateTime(const QString &name, const QDateTime &value) override;
    QVariant asVariant(IVYNFieldSchema *schema) override;
    QVariant asVariant(const QString &name) override;
    void setAsVariant(IVYNFieldSchema *schema, const QVariant &value) override;
    void setAsVariant(const QString &name, const QVariant &value) override;
    bool isNull(IVYNFieldSchema *schema) override;
    bool isNull(const QString &name) override;
    void setIsNull(IVYNFieldSchema *schema) override;
    void setIsNull(const QString &name) override;
    bool dataIsNull(IVYNFieldSchema *schema) override;
    bool dataIsNull(const QString &name) override;
    bool isValueCached(IVYNFieldSchema *schema) override;
    bool isValueCached(const QString &name) override;
    void recalcFieldData(IVYNFieldSchema *schema) override;
    void recalcFieldData(const QString &name) override;
    IVYNFieldPtr findField(const QString &name) override;
    bool hasField(const QString &name) override;
    int fieldCount() const override;
    IVYNFieldPtr getField(int index) override;
    IVYNRecordPtr masterRecord(IVYNFieldSchema *schema) override;
    IVYNRecordPtr masterRecord(const QString &name) override;
    int getLevel(const QString &name) override;
    bool isLeaf(const QString &name) override;
    bool isRoot(const QString &name) override;
    QString getForeignKeyNameToSelf() override;
    IVYNRecordList getDetailRecords(IVYNFieldSchema *detailField, IVYNTable *detailTable,
                                    bool directChildren, bool sort) override;
    IVYNRecordList getDetailRecords(const QString &detailFieldName, const QString &detailTableName,
                                    bool directChildren, bool sort) override;
    IVYNTable *table() const override;
    bool isAlone() const override;
    void assign(const IVYNRecordPtr &source, bool withForeignKeys, bool withCalcFields) override;
    void assign(const IVYNRecordPtr &source, bool withForeignKeys) override;
    QSqlRecord &record() const override;

    QVariant asVariant(int index);
    QVariant asVariantEx(int index);
    QVariant asVariantEx(const QString &name);
    QVariant asVariantEx(IVYNFieldSchema *schema);
    // What asVariant gives, but a finite double as the double its text would read back as.
    QVariant typedValue(IVYNFieldSchema *schema);
    void setAlone(const bool &alone);

    // The row by position, for the table and its store: no field schema, no
    // calculated value, no event.
    QVariant storedValue(int index) const;
    bool storedIsNull(int index) const;
    // The stored value in place; null once record() handed the values out.
    const QVariant *storedValueAt(int index) const;
    void setStoredValue(int index, const QVariant &value);
    // As QSqlRecord::setNull: a null of the field's type.
    void setStoredNull(int index);
    int storedCount() const;
    QString storedName(int index) const;
    int storedIndexOf(const QString &name) const;
    // A copy of the row as Qt's SQL classes lay it out; the record keeps its own storage.
    QSqlRecord rowCopy() const;
    // The same row as an undo step keeps it, copied without building the QSqlRecord.
    VYNRowCopy storedCopy() const;
    bool storedGenerated(int index) const;
    // The layout of the compact values; null once record() handed them out.
    const VYNRowLayout *rowLayout() const;
    // Takes the values of a row read by the table's store.
    void adoptRow(vynrowblock::Block *row);

    // While one lives on this thread, records made for a table start without
    // values, since the store fills them from the database at once.
    class LoadScope
    {
    public:
        LoadScope();
        ~LoadScope();
        LoadScope(const LoadScope &) = delete;
        LoadScope &operator=(const LoadScope &) = delete;

    private:
        bool m_previous;
    };

protected:
    void doSetFieldValue(IVYNFieldSchema *schema, const QVariant &value);
    bool checkFieldType(const QString &name, VYNFieldDataType type) const;
    // Throws VYNModelException when the field is missing, of another type, or "recno".
    void assertFieldType(const QString &name, VYNFieldDataType type) const;
    IVYNFieldPtr createField(const QString &name);

private:
    void assignFields(const IVYNRecordPtr &source, bool withForeignKeys, bool checkCalcFields,
                      bool withCalcFields);
    bool isStandardFloat(const QString &text) const;
    // A stored or calculated value as the record shows it: a double that is not a
    // plain int in its text form shows as its fixed-point text.
    QVariant presented(const QVariant &raw) const;
    // The field of that name; a name the table lacks is logged as an error.
    IVYNFieldSchema *fieldschema(const QString &name) const;
    // The same without the log, for callers that ask whether the field exists.
    IVYNFieldSchema *probeFieldSchema(const QString &name) const;

    QSqlRecord &buffer() const;
    // What asVariantEx gives, in place when the table has it at hand (else copied into spare).
    const QVariant &rawValue(IVYNFieldSchema *schema, QVariant &spare) const;

    mutable vynrowblock::Block *m_row = nullptr;
    // Set once record() was asked for; then it holds the values and m_row is gone.
    mutable QSqlRecord *m_buffer = nullptr;
    IVYNTable *m_table;
    VYNTable *m_vynTable;
    bool m_alone;
};
