#pragma once

#include "vynsqlite_global.h"

#include "IVYNFieldSchema.h"

#include <QString>
#include <QVariant>

#include <memory>

class IVYNRecord;

// A handle pairing one record with one field schema; every access goes to the record.
class VYNSQLITE_EXPORT IVYNField
{
public:
    IVYNField() = default;
    IVYNField(const IVYNField &) = default;
    IVYNField &operator=(const IVYNField &) = default;
    virtual ~IVYNField() = default;

    virtual int asInteger() const = 0;
    virtual void setAsInteger(int value) = 0;
    virtual double asDouble() const = 0;
    virtual void setAsDouble(double value) = 0;
    virtual QString asString() = 0;
    virtual void setAsString(const QString &value) = 0;
    virtual int asBool() const = 0;
    virtual void setAsBool(bool value) = 0;
    virtual QVariant asVariant() = 0;
    virtual void setAsVariant(const QVariant &value) = 0;
    virtual bool isNull() = 0;
    virtual void setIsNull() = 0;
    virtual bool dataIsNull() = 0;
    virtual bool isValueCached() = 0;
    virtual void recalcData() = 0;
    virtual void assign(const IVYNField *other) = 0;
    virtual std::shared_ptr<IVYNRecord> record() = 0;
    virtual IVYNFieldSchema *getFieldSchema() const = 0;
    virtual VYNFieldDataType getFieldDataType() = 0;
    virtual VYNFieldAttrType getFieldAttrType() = 0;
    virtual const QString &getFieldName() const = 0;
    virtual bool isCalcOrNullCalcField() const = 0;
    virtual bool isCalculatorField() const = 0;
};

using IVYNFieldPtr = std::shared_ptr<IVYNField>;
