#pragma once

#include "vynsqlite_global.h"

#include "VYNSqlConditionPrivate.h"

#include <QString>
#include <QVariant>

#include <memory>

class IVYNRecord;
class IVYNTableSchema;
class QSqlDriver;

// A query condition over the fields of one table's records: field tests joined
// by and, or and not. Rendered as an SQLite expression for a WHERE clause, or
// evaluated in memory on a loaded record; both give the same answer.
class VYNSQLITE_EXPORT VYNSqlCondition
{
public:
    VYNSqlCondition();
    VYNSqlCondition(const QString &fieldName, const QVariant &value);
    VYNSqlCondition(const VYNSqlCondition &other);
    VYNSqlCondition &operator=(const VYNSqlCondition &other);
    ~VYNSqlCondition();

    VYNSqlCondition operator!() const;
    VYNSqlCondition operator|(const VYNSqlCondition &other) const;
    VYNSqlCondition operator&(const VYNSqlCondition &other) const;

    bool acceptRecord(std::shared_ptr<IVYNRecord> record) const;

    // Field names are quoted as identifiers; values are SQL string literals.
    QString toSql() const;
    // As toSql(), with every field name checked against the table schema. A field
    // the table lacks reads as null, as it does in memory (and is logged).
    QString toSql(IVYNTableSchema *schema, const QSqlDriver *driver) const;

    VYNSqlConditionPrivate *getImpl() const;
    bool isHasConition() const;

private:
    QString render(IVYNTableSchema *schema, const QSqlDriver *driver, bool checked) const;
    static QString valueText(const QVariant &value);

    VYNSqlConditionPrivate *d;
};
