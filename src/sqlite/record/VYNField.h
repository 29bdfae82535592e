#pragma once

#include "vynsqlite_global.h"

#include "IVYNField.h"

#include <memory>

class IVYNRecord;

// One record paired with one field schema; keeps its record alive.
class VYNSQLITE_EXPORT VYNField : public IVYNField
{
public:
    // The schema is the one of that name in the record's table schema, null when none.
    VYNField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    VYNField(const std::shared_ptr<IVYNRecord> &record, IVYNFieldSchema *schema);
    VYNField(const VYNField &other) = default;
    VYNField &operator=(const VYNField &other) = default;
    ~VYNField() override = default;

    bool operator==(const VYNField &other) const;

    int asInteger() const override;
    void setAsInteger(int value) override;
    double asDouble() const override;
    void setAsDouble(double value) override;
    QString asString() override;
    void setAsString(const QString &value) override;
    int asBool() const override;
    void setAsBool(bool value) override;
    QVariant asVariant() override;
    // What asVariant gives, but a finite double as the double its text would read back as.
    QVariant typedValue();
    void setAsVariant(const QVariant &value) override;
    bool isNull() override;
    void setIsNull() override;
    bool dataIsNull() override;
    bool isValueCached() override;
    void recalcData() override;
    void assign(const IVYNField *other) override;
    std::shared_ptr<IVYNRecord> record() override;
    IVYNFieldSchema *getFieldSchema() const override;
    VYNFieldDataType getFieldDataType() override;
    VYNFieldAttrType getFieldAttrType() override;
    const QString &getFieldName() const override;
    bool isCalcOrNullCalcField() const override;
    bool isCalculatorField() const override;

private:
    std::shared_ptr<IVYNRecord> m_record;
    IVYNFieldSchema *m_schema = nullptr;
};
