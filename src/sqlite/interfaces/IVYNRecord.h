#pragma once

#include "vynsqlite_global.h"

#include "IVYNField.h"
#include "IVYNFieldSchema.h"

#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

class IVYNTable;
class IVYNRecord;

using IVYNRecordPtr = std::shared_ptr<IVYNRecord>;
using IVYNRecordList = QList<IVYNRecordPtr>;

// One row of a table of the record model. Every read and write goes to the
// table, which applies the rules of calculated fields, stores, records the
// undoable command and raises the field events. Each operation by name looks
// the field schema up and calls the schema form; a name the table lacks is
// logged as an error, except by hasField, which only asks.
class VYNSQLITE_EXPORT IVYNRecord
{
public:
    IVYNRecord() = default;
    IVYNRecord(const IVYNRecord &) = default;
    IVYNRecord &operator=(const IVYNRecord &) = default;
    virtual ~IVYNRecord() = default;

    virtual int id() const = 0;
    virtual int recno() const = 0;
    virtual int asInteger(IVYNFieldSchema *schema, bool nullAsZero) const = 0;
    virtual int asInteger(const QString &name, bool nullAsZero) const = 0;
    virtual void setAsInteger(IVYNFieldSchema *schema, int value) = 0;
    virtual void setAsInteger(const QString &name, int value) = 0;
    virtual double asDouble(IVYNFieldSchema *schema) const = 0;
    virtual double asDouble(const QString &name) const = 0;
    virtual void setAsDouble(IVYNFieldSchema *schema, double value) = 0;
    virtual void setAsDouble(const QString &name, double value) = 0;
    virtual bool asBool(IVYNFieldSchema *schema) const = 0;
    virtual bool asBool(const QString &name) const = 0;
    virtual void setAsBool(IVYNFieldSchema *schema, bool value) = 0;
    virtual void setAsBool(const QString &name, bool value) = 0;
    virtual QString asString(IVYNFieldSchema *schema) = 0;
    virtual QString asString(const QString &name) = 0;
    virtual void setAsString(IVYNFieldSchema *schema, const QString &value) = 0;
    virtual void setAsString(const QString &name, const QString &value) = 0;
    virtual QDateTime asDateTime(IVYNFieldSchema *schema) = 0;
    virtual QDateTime asDateTime(const QString &name) = 0;
    virtual QDateTime asFormatDateTime(const QString &name) = 0;
    virtual void setAsDateTime(IVYNFieldSchema *schema, const QDateTime &value) = 0;
    virtual void setAsDateTime(const QString &name, const QDateTime &value) = 0;
    virtual void setAsFormatDateTime(const QString &name, const QDateTime &value) = 0;
    virtual QVariant asVariant(IVYNFieldSchema *schema) = 0;
    virtual QVariant asVariant(const QString &name) = 0;
    virtual void setAsVariant(IVYNFieldSchema *schema, const QVariant &value) = 0;
    virtual void setAsVariant(const QString &name, const QVariant &value) = 0;
    virtual bool isNull(IVYNFieldSchema *schema) = 0;
    virtual bool isNull(const QString &name) = 0;
    virtual void setIsNull(IVYNFieldSchema *schema) = 0;
    virtual void setIsNull(const QString &name) = 0;
    virtual bool dataIsNull(IVYNFieldSchema *schema) = 0;
    virtual bool dataIsNull(const QString &name) = 0;
    virtual bool isValueCached(IVYNFieldSchema *schema) = 0;
    virtual bool isValueCached(const QString &name) = 0;
    virtual void recalcFieldData(IVYNFieldSchema *schema) = 0;
    virtual void recalcFieldData(const QString &name) = 0;
    virtual IVYNFieldPtr findField(const QString &name) = 0;
    virtual bool hasField(const QString &name) = 0;
    virtual int fieldCount() const = 0;
    virtual IVYNFieldPtr getField(int index) = 0;
    virtual IVYNRecordPtr masterRecord(IVYNFieldSchema *schema) = 0;
    virtual IVYNRecordPtr masterRecord(const QString &name) = 0;
    virtual int getLevel(const QString &name) = 0;
    virtual bool isLeaf(const QString &name) = 0;
    virtual bool isRoot(const QString &name) = 0;
    virtual QString getForeignKeyNameToSelf() = 0;
    virtual IVYNRecordList getDetailRecords(IVYNFieldSchema *detailField, IVYNTable *detailTable,
                                            bool directChildren, bool sort) = 0;
    virtual IVYNRecordList getDetailRecords(const QString &detailFieldName,
                                            const QString &detailTableName, bool directChildren,
                                            bool sort) = 0;
    virtual IVYNTable *table() const = 0;
    virtual bool isAlone() const = 0;
    virtual void assign(const IVYNRecordPtr &source, bool withForeignKeys, bool withCalcFields) = 0;
    virtual void assign(const IVYNRecordPtr &source, bool withForeignKeys) = 0;
    virtual QSqlRecord &record() const = 0;

    // For each (source field, target field) pair in key order, copies the value
    // unless the target field is calculated (ftCalc).
    static void copyRecordValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                const QMap<QString, QString> &fieldMap);
};

VYNSQLITE_EXPORT QDebug operator<<(QDebug debug, const IVYNRecordPtr &record);
