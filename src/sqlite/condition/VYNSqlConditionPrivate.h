#pragma once

#include "vynsqlite_global.h"

#include <QString>
#include <QVariant>

class VYNSqlCondition;

enum VYNSqlConditionType {
    sctNone = 0,  // true for every record
    sctAnd = 1,
    sctOr = 2,
    sctField = 3, // fieldName equals value; the field is null when value is null or invalid
    sctNot = 4
};

// The node of a condition tree; owns its operands.
class VYNSQLITE_EXPORT VYNSqlConditionPrivate
{
public:
    VYNSqlConditionPrivate() = default;
    VYNSqlConditionPrivate(const VYNSqlConditionPrivate &) = delete;
    VYNSqlConditionPrivate &operator=(const VYNSqlConditionPrivate &) = delete;
    ~VYNSqlConditionPrivate();

    qint32 type = sctNone;
    QString fieldName;
    QVariant value;
    VYNSqlCondition *left = nullptr;
    VYNSqlCondition *right = nullptr;
};
