#pragma once

#include "vyncommon_global.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

class IVYNSimpleTable;

// One record of a simple table: values keyed by the field names of its schema.
class VYNCOMMON_EXPORT IVYNSimpleRecord
{
public:
    // The value object for the field, changed in place by callers that want no
    // dirty mark and no undo; null when the record has no value for it.
    virtual QVariant *value(const QString &name) = 0;
    virtual void setValue(const QString &name, const QVariant &value) = 0;
    virtual QJsonObject toJson() const = 0;
    virtual bool isDirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
    virtual IVYNSimpleTable *table() const = 0;
    virtual void copy(IVYNSimpleRecord *other) = 0;

    virtual ~IVYNSimpleRecord();
};
